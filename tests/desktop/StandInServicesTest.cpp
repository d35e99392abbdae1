#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "Layer/account/PhoneBindingLayer.h"
#include "Layer/common/TipsLayer.h"
#include "desktop/StandInKits.h"
#include "desktop/StandInServer.h"
#include "desktop/StandInServices.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "foundation/DataController.h"
#include "foundation/Filter.h"
#include "foundation/MD5.h"
#include "managers/owed/GiftCodes.h"
#include "net/web/WebRequest.h"
#include "platform/DravestSDKUtil.h"
#include "state/GameController.h"
#include "state/WebServices.h"
#include "tests/state/StateTest.h"
#include "tests/support/LoopbackClient.h"

using namespace engine;

namespace {

// The fixture shows an empty node first, so that the driver has a scene to step while answers come
// in.
class StandIns : public StateTest {
protected:
    StandIns() { driver.show(Node::create()); }

    /// A change under an order of its own, as every change of the game is, without the player's confirmation.
    bool change(int coupons, const std::string& order) {
        // Stays false when the answer is a refusal and also when none arrives within the two
        // steps, so a false result alone does not tell the two apart.
        bool changed = false;
        webServices().changeCouponsOnce(coupons, order, [&](WebServices::CouponAnswer answer) {
            changed = answer == WebServices::CouponAnswer::Changed;
        });
        driver.step(2);
        return changed;
    }
    // Counting up gives each spend a new order, "spend-1" and then "spend-2". A repeated name
    // would be answered as the earlier spend was, without taking coupons again. The count starts
    // anew with each test, as the fixture does.
    bool spend(int coupons) { return change(-coupons, "spend-" + std::to_string(++spends)); }

    GameController& state = *GameController::getInstance();
    int spends = 0;
};

TEST_F(StandIns, LetPlayGoOnByTheVirtualClock) {
    bridge::setLanguage(LANGUAGE_CHINESE);
    state.httpRequestTimeServer(nullptr);
    state.httpRequestMainProfile();
    state.httpRequestPlayerLogin();
    state.httpRequestDravestSensitive({});
    driver.step(2);

    EXPECT_EQ(DataController::getNetworkTime(), Driver::kStartTime);
    EXPECT_EQ(DataController::getWebUserID(), "1");
    EXPECT_TRUE(state.isVideoOpen);
    EXPECT_FALSE(driver.find<TipsLayer>());
    EXPECT_TRUE(Filter::getInstance()->hasKeyword("坏蛋"));
}

TEST_F(StandIns, TellTheTimeOfTheDriversClockWhereverItIsMoved) {
    constexpr std::int64_t kThreeDays = 3 * 24 * 3600, kNewYear = 1'735'689'600;
    const auto serverTime = [this] {
        state.httpRequestTimeServer(nullptr);
        driver.step(2);
        return DataController::getNetworkTime();
    };
    driver.passTime(kThreeDays);
    EXPECT_EQ(serverTime(), Driver::kStartTime + kThreeDays);
    // passTime moves the clock by an amount while setTime places it, so the three days passed
    // before must not show in the second answer.
    driver.setTime(kNewYear);
    EXPECT_EQ(serverTime(), kNewYear);
}

TEST_F(StandIns, PointTheNoticeSignAtAForumPageOfTheirOwn) {
    state.httpRequestPlayerLogin();
    driver.step(4);
    ASSERT_THAT(state.pubUrl, testing::StartsWith("http://127.0.0.1:"));

    const std::size_t path = state.pubUrl.find('/', std::string_view("http://").size());
    httplib::Client client(state.pubUrl.substr(0, path));
    const httplib::Result page = client.Get(state.pubUrl.substr(path));
    // A failed request gives an empty result, which must not be dereferenced, so the test ends
    // here in that case.
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_THAT(page->body, testing::HasSubstr("Forum"));
}

TEST_F(StandIns, BindAPhoneNumberOnlyOnceACodeWasAskedForItAndRefuseAnUnsignedRequest) {
    constexpr char kNumber[] = "13800138000";
    bridge::setSetting("phoneBindingSigningString", "binding-secret!");
    state.httpRequestPlayerLogin();
    driver.step(4);
    auto* form = IOSPhoneBindingLayer::create();
    driver.show(form);
    const auto diamonds = [] { return GameController::getDiamond(DataController::DB_NAME); };
    const int before = diamonds();

    // The same number and code are sent twice, and the request for a code between them is the one
    // difference. Since the diamonds end at exactly one reward above the start, the refused
    // attempt paid nothing.
    form->sendPhoneBinding(kNumber, "2468");
    driver.step(4);
    EXPECT_TRUE(driver.sees("Ask for a code for this number first."));
    form->sendSMSVerification(kNumber);
    driver.step(4);
    form->sendPhoneBinding(kNumber, "2468");
    driver.step(4);
    EXPECT_EQ(diamonds(), before + PhoneBindingLayer::kReward);
    EXPECT_EQ(state.bindPhoneNumber, kNumber);

    const std::string service = bridge::getSetting("publisherAccountServiceUrl");
    httplib::Client client(service.substr(0, service.find('/', std::string_view("http://").size())));
    const httplib::Result forged = client.Post("/tolmPhoneBinding/getVerifyCode.do", "phoneNumber=139&sign=forged",
                                               "application/x-www-form-urlencoded");
    ASSERT_TRUE(forged);
    EXPECT_THAT(forged->body, testing::HasSubstr(R"("status":"fail")"));
}

TEST_F(StandIns, KeepTheCouponBalanceAndRefuseAnOverdraft) {
    const std::string timeService = bridge::getSetting("timeServiceUrl");
    DataController::setWebUserID("1");
    bridge::setSetting("startingCoupons", "30");
    for (const bool affordable : {true, false}) {
        // An empty address makes the new instance fill in its own, while the time service's
        // address, still set, is left alone. The first pass takes 20 from 30 and leaves 10. The
        // second instance still finds 10 and refuses the spend, so the balance outlives the
        // instance and the starting coupons are not handed out again.
        bridge::setSetting("functionServiceUrl", "");
        const desktop::StandInServices restarted;
        EXPECT_EQ(spend(20), affordable);
        EXPECT_EQ(state.couponNumber, 10);
    }
    EXPECT_EQ(bridge::getSetting("timeServiceUrl"), timeService) << "an address that is set must stay";
}

// In numbers: 0 + 60 = 60, the repeat leaves 60, a second order makes 120, a spend of 20 leaves
// 100, and the first order sent once more still leaves 100. A repeat is answered as changed
// although the balance stays put.
TEST_F(StandIns, CreditACouponPurchaseOnceHoweverOftenItsOrderIsSent) {
    DataController::setWebUserID("1");
    bridge::setSetting("startingCoupons", "0");
    bridge::setSetting("functionServiceUrl", "");
    const desktop::StandInServices restarted;
    const auto credit = [this](const std::string& order) { return change(60, order); };
    // A purchase handed over again after a kill that came before the game had marked it credited.
    EXPECT_TRUE(credit("desk-1-1"));
    EXPECT_TRUE(credit("desk-1-1")) << "known, so the game goes on to mark it credited";
    EXPECT_EQ(state.couponNumber, 60);
    EXPECT_TRUE(credit("desk-1-2"));
    EXPECT_EQ(state.couponNumber, 120);
    EXPECT_TRUE(spend(20));
    EXPECT_TRUE(credit("desk-1-1"));
    EXPECT_EQ(state.couponNumber, 100) << "orders are remembered past a spending";
}

// The answer belongs to the order and not to the balance of the moment. 50 - 30 leaves 20, too few
// for "spend-b"; after 100 more the balance of 120 would cover it, yet the same order is refused
// again. A new attempt therefore needs a new order.
TEST_F(StandIns, AnswerASpendSentAgainAsTheFirstTimeAndTakeItOnce) {
    DataController::setWebUserID("1");
    bridge::setSetting("startingCoupons", "50");
    bridge::setSetting("functionServiceUrl", "");
    const desktop::StandInServices restarted;
    EXPECT_TRUE(change(-30, "spend-a"));
    EXPECT_FALSE(change(-30, "spend-b")) << "too few left";
    EXPECT_TRUE(change(-30, "spend-a")) << "taken before, and not again";
    EXPECT_EQ(state.couponNumber, 20);
    EXPECT_TRUE(change(100, "order-c"));
    EXPECT_FALSE(change(-30, "spend-b")) << "refused the first time, so refused again";
    EXPECT_EQ(state.couponNumber, 120);
}

TEST_F(StandIns, RefuseACouponChangeWithoutASignedOrderOrForAnotherPlayer) {
    DataController::setWebUserID("1");
    bridge::setSetting("startingCoupons", "40");
    bridge::setSetting("functionServiceUrl", "");
    const desktop::StandInServices restarted;
    // Read after the restart, because the new instance has just put its own address here.
    const std::string service = bridge::getSetting("functionServiceUrl");
    httplib::Client client(service.substr(0, service.find('/', std::string_view("http://").size())));
    const auto signedBody = [](int change, const std::string& order) {
        return fmt::format(R"({{"change":{},"payId":"{}","token":"{}"}})", change, order, web::sign(order));
    };
    const struct {
        const char* what;
        const char* player;
        std::string body;
    } refused[] = {
        {"no order", "1", R"({"change":500})"},
        {"no token", "1", R"({"change":500,"payId":"order-1"})"},
        {"a wrong token", "1", R"({"change":500,"payId":"order-1","token":"0123456789abcdef0123456789abcdef"})"},
        {"the token of another order", "1",
         fmt::format(R"({{"change":500,"payId":"order-1","token":"{}"}})", web::sign("order-2"))},
        {"an order of two lines", "1", signedBody(500, "order-1\\n999")},
        {"another player's id", "2", signedBody(500, "order-1")},
        {"another player's spend", "2", signedBody(-40, "spend-1")},
    };
    for (const auto& [what, player, body] : refused) {
        const httplib::Result answer =
            client.Post(fmt::format("/tolm/v1/client/coupon/pk/{}", player), body, "application/json");
        ASSERT_TRUE(answer) << what;
        EXPECT_THAT(answer->body, testing::Not(testing::HasSubstr(R"("status":0)"))) << what;
    }
    const httplib::Result otherBalance = client.Get("/tolm/v1/client/coupon/pk/2");
    ASSERT_TRUE(otherBalance);
    EXPECT_THAT(otherBalance->body, testing::Not(testing::HasSubstr(R"("status":0)")));

    // This uses the id "order-1" that several refused requests carried, so a request turned down
    // for its token or player must not be remembered against its order. 40 + 500 = 540 also shows
    // that none of the refused changes of 500 or -40 was applied.
    EXPECT_TRUE(change(500, "order-1")) << "the game's own request, signed, for its own player";
    EXPECT_EQ(state.couponNumber, 540) << "nothing refused was taken or given";
}

TEST_F(StandIns, GiveAGiftCodeOnlyOnceItIsMarkedUsed) {
    DataController::setWebUserID("1");
    // Gives back the gold after the attempt, so each expectation compares a total and not a gain.
    const auto redeem = [this] {
        giftCodes::redeem("WELCOME");
        driver.step(3);
        return GameController::DB_getGold(TOLM_MODE_NORMAL, false);
    };
    // A folder in the way of the file's replacement, as a full disk would refuse it.
    const std::string blocked = files::getWritablePath() + "standin_giftcodes.txt.new";
    // The folder takes the very name that the new file would be written under, so opening that
    // file for writing fails.
    ASSERT_TRUE(files::createDirectory(blocked));
    const int before = GameController::DB_getGold(TOLM_MODE_NORMAL, false);
    EXPECT_EQ(redeem(), before);
    std::filesystem::remove(blocked);
    // The attempt that failed must not have used the code up: it still pays its 500 once the
    // folder is gone, and nothing the time after.
    EXPECT_EQ(redeem(), before + 500);
    EXPECT_EQ(redeem(), before + 500) << "used";
}

/// Posts a form or a body to the stand-ins and gives back the body of their answer.
std::string post(const std::string& path, const std::string& body, const char* type) {
    const std::string service = bridge::getSetting("publisherAccountServiceUrl");
    httplib::Client client(service.substr(0, service.find('/', std::string_view("http://").size())));
    const httplib::Result answer = client.Post(path, body, type);
    // No answer becomes an empty text, which equals none of the success bodies compared below and
    // so counts as a refusal.
    return answer ? answer->body : "";
}

// Each is tried with a folder in the way of its file's replacement, as a full disk would refuse it, then without.
TEST_F(StandIns, RefuseWhatTheirFilesDidNotKeepAndTakeItOnceTheyDo) {
    constexpr char kNumber[] = "13800138000", kForm[] = "application/x-www-form-urlencoded";
    bridge::setSetting("phoneBindingSigningString", "binding-secret!");
    // The signature is the MD5 of the signed values followed by the secret set above, and the two
    // must stay the same text. For the binding the values are joined by percent signs, so
    // "7%13800138000%2468binding-secret!" is hashed, while the form itself carries them as
    // ordinary fields.
    const auto signedForm = [](const std::string& fields, const std::string& signedPieces) {
        return fields + "&sign=" + TOLM::MD5(signedPieces + "binding-secret!").toString();
    };
    const auto succeeded = [](const std::string& answer) { return answer == R"({"status":"success"})"; };
    // The order of the cases matters: binding the phone needs a code to have been asked for the
    // number, which the first case has done by the time it ends.
    const struct {
        const char* file;
        std::function<bool()> take;
    } cases[] = {
        {"standin_phone_asked.txt",
         [&] {
             return succeeded(post("/tolmPhoneBinding/getVerifyCode.do",
                                   signedForm(std::string("phoneNumber=") + kNumber, kNumber), kForm));
         }},
        {"standin_phone.txt",
         [&] {
             const std::string fields = std::string("uid=7&phoneNumber=") + kNumber + "&code=2468";
             return succeeded(post("/tolmPhoneBinding/bindPhone.do",
                                   signedForm(fields, std::string("7%") + kNumber + "%2468"), kForm));
         }},
        {"standin_mail.txt",
         [&] {
             // The mail received, written past the folder in the way.
             std::ofstream(files::getWritablePath() + "standin_mail.txt") << "1";
             return post("/tolm/v1/client/messagedel/pk/1", R"({"id":[1]})", "application/json") ==
                    R"({"status":0,"data":null})";
         }},
        {"publisher-phone.txt",
         [&] {
             DravestSDKUtil::sendPhoneBinding(kNumber, "2468");
             driver.step(2);
             const bool bound = DravestSDKUtil::getIsPhoneBinding() == 1;
             // Defining the kit anew makes it answer as after a restart. The state must be the
             // same before and after, so a binding that could not be written must not look bound
             // until the next start.
             desktop::definePublisherKit();
             EXPECT_EQ(DravestSDKUtil::getIsPhoneBinding() == 1, bound) << "as the next start finds it";
             return bound;
         }},
    };
    // The refusal comes first and the success second, on the same request, so a refusal must leave
    // nothing behind that spoils the retry.
    for (const auto& [file, take] : cases) {
        const std::string blocked = files::getWritablePath() + file + ".new";
        ASSERT_TRUE(files::createDirectory(blocked));
        EXPECT_FALSE(take()) << file << " not kept";
        std::filesystem::remove(blocked);
        EXPECT_TRUE(take()) << file << " kept";
    }
}

std::uint16_t standInPort() {
    const std::string url = bridge::getSetting("timeServiceUrl");
    return static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
}

/// Sends `head` to the stand-ins over a bare connection and gives back the first line of their reply, or "" when none
/// comes within two seconds.
std::string replyToHead(const std::string& head) {
    LoopbackClient client(standInPort());
    if (!client.send(head)) return "";
    return LoopbackClient::firstLine(client.readUntilClosed(std::chrono::seconds(2)));
}

TEST_F(StandIns, RefuseABodyTooLargeOrWithoutALengthBeforeReadingItAndGoOnServing) {
    const struct {
        const char* header;
        const char* status;
    } cases[] = {
        {"Content-Length: 1073741824", "HTTP/1.1 413 Payload Too Large"},
        {"Transfer-Encoding: chunked", "HTTP/1.1 411 Length Required"},
    };
    // Just the head is sent and no byte of a body follows. A server that waited for the announced
    // 1073741824 bytes would give no status line within the two seconds, and the comparison would
    // fail on an empty text.
    for (const auto& [header, status] : cases) {
        EXPECT_EQ(replyToHead(fmt::format("POST /MyTimeJSON_new/ HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n\r\n", header)),
                  status)
            << header;
    }
    EXPECT_EQ(replyToHead("GET /forum HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"), "HTTP/1.1 200 OK");
}

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
// Taken from the server's own defaults, so the waits below follow when the deadline is changed
// there.
constexpr milliseconds kDeadline = desktop::StandInServer::Limits().deadline;
/// Room for a loaded machine beyond each wait that is being measured.
constexpr milliseconds kSlack{2000};

TEST_F(StandIns, ServeTheGameWhileClientsTrickleOrSayNothingAndCutThemAtTheDeadline) {
    // Taken before a client connects, so the times measured from it include connecting and are
    // never shorter than what the server itself has counted.
    const Clock::time_point start = Clock::now();
    LoopbackClient silent(standInPort());
    LoopbackClient halfHead(standInPort());
    ASSERT_TRUE(silent.connected() && halfHead.send("POST /MyTimeJSON_new/ HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    // A byte each tenth of a second, for no longer than the deadline and the slack; a cut shows as a failed send.
    std::optional<milliseconds> trickleCut;
    // The head is over a thousand bytes, enough for more than 100 seconds at this pace, and lacks
    // the blank line that would end it. Until the join below use EXPECT and not ASSERT: an early
    // return would destroy a running thread, which ends the whole process.
    std::thread trickler([&] {
        LoopbackClient trickle(standInPort());
        const std::string head =
            "POST /MyTimeJSON_new/ HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: " + std::string(1000, 'a');
        for (std::size_t at = 0; at < head.size() && Clock::now() - start < kDeadline + kSlack; ++at) {
            if (!trickle.send(head.substr(at, 1))) {
                trickleCut = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
                return;
            }
            std::this_thread::sleep_for(milliseconds(100));
        }
    });

    // Gives the three bad clients time to be taken on before the game asks for anything.
    std::this_thread::sleep_for(milliseconds(200));
    for (int round = 0; round < 3; ++round) {
        const Clock::time_point asked = Clock::now();
        state.httpRequestTimeServer(nullptr);
        // Wipes the time of the round before, so the start time expected below can come from this
        // round's answer alone.
        DataController::setNetWorkTime(0);
        driver.step(2);
        EXPECT_EQ(DataController::getNetworkTime(), Driver::kStartTime) << "round " << round;
        EXPECT_LT(Clock::now() - asked, kDeadline / 2) << "the game waited for the bad clients";
    }
    // The silent client must still be connected here, which shows that the rounds above were
    // served beside it and not after it was cut.
    EXPECT_FALSE(silent.closedWithin(milliseconds(1))) << "cut before its deadline";

    for (LoopbackClient* client : {&silent, &halfHead}) {
        EXPECT_TRUE(client->closedWithin(kDeadline + kSlack));
        // The wait above starts afresh for each client, so this bounds the whole time since the
        // start as well.
        EXPECT_LT(Clock::now() - start, kDeadline + kSlack);
    }
    // The thread writes trickleCut without a lock, so it may be read only after the join.
    trickler.join();
    ASSERT_TRUE(trickleCut) << "the trickling client was never cut";
    EXPECT_LT(*trickleCut, kDeadline + kSlack);
}

TEST_F(StandIns, CutAHeadThatNeverEndsOnceItOutgrowsAnyRequestAndGoOnServing) {
    constexpr desktop::StandInServer::Limits kLimits;
    const Clock::time_point start = Clock::now();
    LoopbackClient flood(standInPort());
    ASSERT_TRUE(flood.send("POST /MyTimeJSON_new/ HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    const std::string lines = fmt::format("X-Padding: {}\r\n", std::string(1000, 'a'));
    // Counts the bytes the socket accepted, 1013 for each line, not what the server read. Sends
    // can go on succeeding into the system's buffers after the server has stopped reading, hence
    // the generous bound of 64 times the largest request.
    std::size_t sent = 0;
    while (sent < 64 * (kLimits.largestHead + kLimits.largestBody) && flood.send(lines)) sent += lines.size();

    EXPECT_LT(sent, 64 * (kLimits.largestHead + kLimits.largestBody)) << "the stand-ins took it all";
    // A cut before the deadline must come from the head's size; a later one could be the time
    // limit at work.
    EXPECT_LT(Clock::now() - start, kDeadline) << "cut only at the deadline";
    EXPECT_EQ(replyToHead("GET /forum HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"), "HTTP/1.1 200 OK");
}

TEST_F(StandIns, AnswerBusyAtOnceBeyondAFullWaitingRoomAndLetGoOfEveryoneWhenStopped) {
    bridge::setSetting("timeServiceUrl", "");
    // Held in an optional so that the test can stop the services at a moment of its choosing, with
    // the clients still connected.
    std::optional<desktop::StandInServices> services(std::in_place);
    constexpr desktop::StandInServer::Limits kLimits;
    // Every worker takes an idle client before the waiting room fills.
    std::vector<std::unique_ptr<LoopbackClient>> idle;
    for (const std::size_t count : {kLimits.workers, kLimits.waiting}) {
        for (std::size_t i = 0; i < count; ++i) {
            idle.push_back(std::make_unique<LoopbackClient>(standInPort()));
            ASSERT_TRUE(idle.back()->connected());
        }
        // After the first group the pause lets the workers take their clients out of the waiting
        // room. Without it the second group could find those still waiting and be turned away too
        // early. After the second group it lets the room fill before the extra client comes.
        std::this_thread::sleep_for(milliseconds(300));
    }

    LoopbackClient extra(standInPort());
    ASSERT_TRUE(extra.send("GET /forum HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    EXPECT_EQ(LoopbackClient::firstLine(extra.readUntilClosed(milliseconds(1000))), "HTTP/1.1 503 Service Unavailable");

    const Clock::time_point stopped = Clock::now();
    // Destroys the services while the workers still hold clients that send nothing. It must return
    // without waiting for them, and each of their connections must then be found closed.
    services.reset();
    EXPECT_LT(Clock::now() - stopped, kSlack) << "stopping waited for the idle clients";
    for (const auto& client : idle) EXPECT_TRUE(client->closedWithin(milliseconds(500)));
}

}  // namespace
