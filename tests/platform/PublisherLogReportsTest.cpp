/*
 * Checks the exact text of the reports posted to the log service, under a fixed clock, account and
 * signing setting. A test triggers a report, lets the traffic settle, then takes the one request
 * from the peer and compares its JSON. Signatures are computed here independently of the code
 * under test. The login time is remembered between reports, so the sequence of logins and logouts
 * decides the time played.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/MD5.h"
#include "platform/DravestLogmonitorUtil.h"
#include "tests/net/web/WebTest.h"

using namespace engine;

namespace {

/// The reports that a build without the publisher's kit posts to the log service itself.
class PublisherLogReports : public WebTest {
protected:
    PublisherLogReports() {
        // The reports carry a calendar date, which would otherwise depend on the machine's time
        // zone; tzset makes the change take effect.
        setenv("TZ", "UTC", 1);
        tzset();
        clock::useVirtualTime(kMoment);
        bridge::setSetting("publisherLogSigningString", "nine-char");
        EXPECT_TRUE(GameController::setAccountID("G7"));
        DataController::setWebUserID("88");
        // A login time left by an earlier test would be subtracted from the uptime.
        DravestLogmonitorUtil::m_lastLoginTime = 0;
        // The handler reads the member when it is asked, so a test can move the uptime between two
        // reports.
        bridge::define(CommonUtils::kPlatformClass, "JNI_uptime", [this](const auto&) { return Value(uptime); });
        peer.answerAll({"ignored"});
    }

    // Takes the requests away from the peer, so a following call sees just the next report. A
    // wrong count is noted without stopping, hence the early return before indexing.
    std::string onlyBody(const char* path) {
        settle();
        const auto requests = peer.takeRequests();
        EXPECT_EQ(requests.size(), 1u);
        if (requests.empty()) return {};
        EXPECT_EQ(requests[0].target, std::string("/") + path);
        EXPECT_TRUE(requests[0].body.starts_with("params={")) << requests[0].body;
        // Cuts off "params=" but keeps the opening brace, leaving plain JSON.
        return requests[0].body.substr(std::string_view("params=").size());
    }
    // Hashes the leading field, the signing setting and the date, joined without separators. The
    // leading field is the account name, or the game code where there is no account.
    static std::string sign(const std::string& first) { return TOLM::MD5(first + "nine-char20200301").toString(); }

    /// 2020-03-01 08:05:09 UTC.
    static constexpr std::int64_t kMoment = 1583049909;
    int uptime = 0;
};

TEST_F(PublisherLogReports, TheActivationIsSignedOverTheGameWithoutAnAccount) {
    DravestLogmonitorUtil::iosActivationReport();
    EXPECT_EQ(onlyBody("api/mg_log!addMgActivateLog.action"),
              R"({"gameType":"1","gameCode":"tolm","createDate":"20200301","channel":"210009","sign":")" +
                  sign("tolm") + R"(","osVer":"","terminInfo":"","mac":"","imei":""})");
}

TEST_F(PublisherLogReports, LoginsCarryTheEditionAndLogoutsTheTimePlayed) {
    // The account name joins channel, account and web user id: 210009, G7 and 88. The role id
    // below is the same without the channel.
    const std::string base =
        R"({"accountName":"210009_G7_88","gameType":"1","gameCode":"tolm","createDate":"20200301",)"
        R"("channel":"210009","sign":")" +
        sign("210009_G7_88") + R"(","osVer":"","terminInfo":"","mac":"","imei":"",)";
    const std::string role = R"("roleId":"G7_88","roleName":")" + DataController::getKTPlayUserNickName() +
                             R"(","roleLevel":"1","serverName":"Tolm","serverId":"1","diamondAmount":0)";
    const std::string version = CommonUtils::getMyVersion();

    uptime = 40;
    DravestLogmonitorUtil::iosLoginLogoutReport(false, false);
    EXPECT_EQ(onlyBody("api/mg_log!addMgLoginLog.action"),
              base + R"("loginMode":2,"loginType":1,"newAccount":2,"creditAccount":2,"timeUsed":40,)" + role + "}")
        << "without a login the whole uptime counts";

    uptime = 100;
    // The first argument makes it a login (loginMode 1), the second a new account (newAccount 1).
    // A login reports no time played, remembers the uptime of 100 and adds the extend field, which
    // is JSON packed as text inside the JSON.
    DravestLogmonitorUtil::iosLoginLogoutReport(true, true);
    EXPECT_EQ(onlyBody("api/mg_log!addMgLoginLog.action"),
              base + R"("loginMode":1,"loginType":1,"newAccount":1,"creditAccount":2,"timeUsed":0,)" + role +
                  R"(,"extend":"{\"edition\":\")" + version + R"(\",\"newid\":\"88\",\"compile\":\"release\"}"})");

    DataController::setWebUserID("");
    DravestLogmonitorUtil::iosLoginLogoutReport(true, false);
    EXPECT_THAT(onlyBody("api/mg_log!addMgLoginLog.action"),
                testing::EndsWith(R"("extend":"{\"edition\":\")" + version + R"(\"}"})"))
        << "without a web user id the edition stands alone";
    DataController::setWebUserID("88");
    // The last login was at 100, so this logout reports 175 - 100 = 75.
    uptime = 175;
    DravestLogmonitorUtil::iosLoginLogoutReport(false, false);
    EXPECT_THAT(onlyBody("api/mg_log!addMgLoginLog.action"), testing::HasSubstr(R"("timeUsed":75,)"));
}

TEST_F(PublisherLogReports, APurchaseNamesTheChannelTwice) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(300));
    }
    // The balance is already 300 when the purchase is reported, and moneyLeft repeats it: the
    // report does not add the 300 bought.
    DravestLogmonitorUtil::iosPayReport(30, 300, "order-1");
    EXPECT_THAT(onlyBody("api/mg_log!addMgChargeLog.action"),
                testing::HasSubstr(R"("imei":"","channel":"210009","type":1,"moneyType":1,"moneyChange":300,)"
                                   R"("moneyLeft":300,"price":30,"orderId":"order-1","roleId":"G7_88",)"));
    DravestLogmonitorUtil::iosRoleCreateReport();
    EXPECT_THAT(
        onlyBody("api/mg_log!addMgCreateRoleLog.action"),
        testing::EndsWith(R"("imei":"","roleId":"G7_88","roleName":")" + DataController::getKTPlayUserNickName() +
                          R"(","serverName":"Tolm","serverId":"1"})"));
}

TEST_F(PublisherLogReports, ThroughTheKitAPurchaseIsNotReported) {
    DravestLogmonitorUtil::payReport(30, 300, "order-1");
    // Without settling first, a request still on its way would be missed and the test would pass
    // wrongly.
    settle();
    EXPECT_TRUE(peer.takeRequests().empty());
}

}  // namespace
