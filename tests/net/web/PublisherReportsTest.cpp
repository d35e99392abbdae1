/*
 * Checks the form reports sent to the publisher and what their answers change in the game. The
 * fixture fixes the user id, the clock and a signing setting, so each body and signature can be
 * computed in the test and compared as a whole. Answers are set on the peer first, then a request
 * is sent and settle() lets the reply arrive before the state is read.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "foundation/DataController.h"
#include "foundation/MD5.h"
#include "tests/net/web/WebTest.h"

using namespace engine;
using Request = WebPeer::Request;

namespace {

constexpr char kForm[] = "application/x-www-form-urlencoded";
/// 2020-03-01 08:05:09 UTC.
constexpr std::int64_t kReportTime = 1583049909;
constexpr char kTime[] = "2020-03-01 08:05:09";

class PublisherReports : public WebTest {
protected:
    PublisherReports() {
        DataController::setWebUserID("88");
        clock::useVirtualTime(kReportTime);
        bridge::setSetting("phoneBindingSigningString", "binding-secret!");
    }
    static std::string md5(const std::string& text) { return TOLM::MD5(text).toString(); }
};

TEST_F(PublisherReports, AreSignedFormsInUniversalTime) {
    // In POSIX notation CST-8 lies eight hours ahead of UTC, so a report written in local time
    // would say 16:05:09 and fail the comparison with 08:05:09.
    setenv("TZ", "CST-8", 1);
    tzset();
    peer.answerAll({R"({"status":"success"})"});
    state.popPhoneBind(1);
    state.statisticalPhoneBind(3, 2);
    state.agreeAgreement();
    state.sendIOSPhoneBindInfo();
    settle();
    const std::string device = CommonUtils::getIdentifier();
    // The expected list does not follow the order of the calls: the agreement report is sent third
    // but stands first. Signatures join the values without separators, and the order differs by
    // report: time, type 5 and uid 88 for the agreement, but bind 2, time, type 3 and uid 88 for
    // the binding.
    EXPECT_THAT(
        peer.takeRequests(),
        testing::ElementsAre(
            Request{"POST", "/tolmAgreeReport", kForm, "",
                    "account=ORVANE_ANDROID_" + device + "&channel=1&uid=88&type=5&operatorTime=" + kTime +
                        "&sign=" + md5(std::string(kTime) + "588")},
            Request{"POST", "/tolmBindReport", kForm, "",
                    std::string("uid=88&type=3&bind=2&operatorTime=") + kTime +
                        "&sign=" + md5("2" + std::string(kTime) + "388")},
            Request{"POST", "/tolmPhoneBinding/getBindPhone.do", kForm, "", "uid=88&sign=" + md5("88binding-secret!")},
            Request{"POST", "/tolmShowReport", kForm, "",
                    std::string("uid=88&type=1&operatorTime=") + kTime + "&sign=" + md5(std::string(kTime) + "188")}));
    EXPECT_TRUE(DataController::getAgreeAgreement());
}

TEST_F(PublisherReports, OnlyAnExactSuccessNotesTheAgreement) {
    // The last body would count as a success, so here the status code 500 alone has to prevent the
    // note.
    for (const char* answer : {R"({"status":"Success"})", R"({})", R"({"status":"success"})"}) {
        peer.answerAll({answer, 500});
        state.agreeAgreement();
        settle();
        EXPECT_FALSE(DataController::getAgreeAgreement()) << "a server error is no answer";
    }
    for (const char* answer : {R"({"status":"Success"})", R"({})"}) {
        peer.answerAll({answer});
        state.agreeAgreement();
        settle();
        EXPECT_FALSE(DataController::getAgreeAgreement()) << answer;
    }
}

TEST_F(PublisherReports, TheBoundPhoneNumberFollowsTheAnswer) {
    // The rows build on each other, since the number is kept between answers. A numeric
    // phoneNumber leaves 555 in place, the status "fail" clears it, a missing status still accepts
    // 557, and unreadable JSON keeps that.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"data":{"phoneNumber":"555"}})", "555"},
        {R"({"status":"ok","data":{"phoneNumber":7}})", "555"},
        {R"({"status":"fail","data":{"phoneNumber":"556"}})", ""},
        {R"({"data":{"phoneNumber":"557"}})", "557"},
        {R"(broken)", "557"},
    };
    for (const auto& [answer, number] : cases) {
        peer.answerAll({answer});
        state.sendIOSPhoneBindInfo();
        settle();
        EXPECT_EQ(state.bindPhoneNumber, number) << answer;
    }
}

}  // namespace
