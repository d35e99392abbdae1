/*
 * Exercises the game's web requests against a loopback peer: server time, feature switches,
 * versions, role login, coupons and the word list. A test sets the peer's answers, calls
 * GameController or MultifunctionControlManager, and uses settle() to let the replies in before it
 * compares the sent requests, the stored state and the boxes on the screen. Callbacks that report
 * success or failure are collected in `results`. A parameterised fixture at the end repeats the
 * main requests under every listed kind of failure and expects the earlier state to survive.
 */
#include <gmock/gmock.h>

#include "Layer/common/LockViewLayer.h"
#include "Layer/common/TipsLayer.h"
#include "engine/core/Clock.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "foundation/CommonTexts.h"
#include "foundation/CommonUtils.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/MD5.h"
#include "foundation/SharedConstants.h"
#include "foundation/Text.h"
#include "managers/inventory/MultifunctionControlManager.h"
#include "net/NetworkManager.h"
#include "net/web/HttpRequestTimeServerListener.h"
#include "state/GameController.h"
#include "tests/net/web/WebTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Request = WebPeer::Request;

namespace {

constexpr char kSwitches[] = "/common-data/switches";
constexpr char kVersions[] = "/tolm/tolm-version/versions";
constexpr char kLogin[] = "/tolm-server-service/v1/role-login";
constexpr char kCoupons[] = "/tolm/v1/client/coupon/pk/7";
constexpr const char* kJson = kJsonType;

class WebServices : public WebTest {
protected:
    // Sets the answer of a single path, although the profile asks several services. A test thereby
    // chooses which of them replies usefully and which is left to fail.
    void askProfile(const char* path, const std::string& answer) {
        peer.answer(path, {answer});
        state.httpRequestMainProfile();
        settle();
    }
};

TEST_F(WebServices, TheServerTimeIsStoredAndToldToTheListenerThatAsked) {
    peer.answerAll({R"({"time":{"nlong":"1700000000"}})"});
    // Four requests go out, but `results` is told twice because it asked twice. `gone` is removed
    // before the answers arrive, the null request has nobody to tell, and `bystander` stands in
    // the list without having asked.
    Results gone, bystander;
    state.timeServerListeners.push_back(&bystander);
    state.httpRequestTimeServer(&results);
    state.httpRequestTimeServer(&results);
    state.httpRequestTimeServer(&gone);
    state.httpRequestTimeServer(nullptr);
    state.removeHttpRequestTimeServerListener(&gone);
    settle();

    EXPECT_EQ(peer.takeRequests(), std::vector(4, Request{"POST", "/MyTimeJSON_new/"}));
    EXPECT_EQ(DataController::getNetworkTime(), 1700000000);
    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_THAT(gone, IsEmpty());
    EXPECT_THAT(bystander, IsEmpty());
}

TEST_F(WebServices, TheLockedTimeRequestRestartsTheElapsedTime) {
    peer.answerAll({R"({"time":{"nlong":"1700000000"}})"});
    // Puts 500 seconds on the elapsed time, so the 0 expected at the end can only come from a
    // restart by the answer.
    clock::advance(500);
    // Recording the lock inside the callback shows the order: the screen is already unlocked when
    // the caller continues.
    MultifunctionControlManager::getInstance()->httpRequestTimeServer([this] { results.push_back(isLocked()); });
    EXPECT_TRUE(isLocked());
    settle();

    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(state.getLocalRunTime(), 0);
}

TEST_F(WebServices, SwitchesFollowTheAnswerAndTheReviewRule) {
    const std::string switches =
        R"({"SHARE_INFO":1,"RATE":1,"MOREGAMES":2,"LEADERBOARD":0,"SAVE_ENABLE":1,"INREVIEW_IOS":")";
    // Share, more games and video stay closed when the reviewed version is "-1" or equals the
    // game's own version, and open for other values such as "1" or "0.1". Saving is enabled in all
    // four rounds, so it does not depend on this rule.
    const std::pair<std::string, bool> cases[] = {
        {"1", true}, {"-1", false}, {"0.1", true}, {CommonUtils::getMyVersion(), false}};
    peer.answer(kVersions, {"{}"});
    for (const auto& [reviewed, open] : cases) {
        SCOPED_TRACE(reviewed);
        askProfile(kSwitches, switches + reviewed + "\"}");
        EXPECT_THAT((std::array{state.isShareOpen, state.isMoreGameOpen, state.isVideoOpen}), testing::Each(open));
        // RATE is 1 in the answer and yet the rating stays closed, while the leaderboard is 0 and
        // the gift code is not mentioned.
        EXPECT_FALSE(state.isRateOpen || state.isLeaderboardOpen || state.isGiftCodeOpen);
        EXPECT_TRUE(state.isSaveEnable);
        EXPECT_THAT(peer.takeRequests(), ElementsAre(Request{"POST", kSwitches, kJson, "", R"({"channel":"1"})"},
                                                     Request{"POST", kVersions, kJson, "", R"({"channel":"1"})"}));
    }
}

TEST_F(WebServices, AFailedSwitchRequestFallsBackOnTheOlderService) {
    // No answer is set for the newer switch service, so its request fails and the older one is
    // asked with GET.
    askProfile("/mainSwitch/", R"({"GIFTCODE":1})");
    EXPECT_THAT(peer.takeRequests(), testing::Contains(Request{"GET", "/mainSwitch/?gamename=Tolm_android_global"}));
    EXPECT_TRUE(state.isGiftCodeOpen);
}

TEST_F(WebServices, TheProfileIsLoadedOnceASwitchAnswerIsUnderstood) {
    // A usable version answer does not count as a loaded profile. The switch service has to send
    // an object, for which the array "[1]" is not enough but an empty "{}" is.
    askProfile(kVersions, R"({"v":"0.0.1"})");
    askProfile("/mainSwitch/", "[1]");
    EXPECT_FALSE(state.isProfileLoaded) << "neither switch answer was an object";
    askProfile("/mainSwitch/", "{}");
    EXPECT_TRUE(state.isProfileLoaded);
}

TEST_F(WebServices, AForcedUpdateReplacesTheOptionalOneAndKeepsComingBack) {
    askProfile(kVersions, R"({"v":"99.0.0","maze":true,"mazeUrl":"m","isCardBinding":true})");
    EXPECT_TRUE(driver.sees(localText(700070)));
    EXPECT_TRUE(DataController::getPromotedMaze() && state.isCardBinding);
    EXPECT_EQ(DataController::getUrlMaze(), "m");

    // Only the forced version is named here, and its box has to take the place of the optional one
    // that is still open.
    askProfile(kVersions, R"({"fv":"99.0.0","url":"https://example.org/new"})");
    EXPECT_FALSE(driver.sees(localText(700070)));
    ASSERT_TRUE(driver.sees(localText(700100)));
    box()->okCallback();
    EXPECT_THAT(opened, ElementsAre("https://example.org/new"));
    EXPECT_FALSE(box());

    // Accepting closed the box and opened the address, but the installed version is still too old,
    // so the next check asks again without a new request.
    state.judgeUpdateVersion(false);
    EXPECT_TRUE(driver.sees(localText(700100)));
}

TEST_F(WebServices, AnOptionalUpdateIsOfferedOnceADayAndNeverInTheDungeon) {
    state.currentScene = GameScene::Dungeon;
    askProfile(kVersions, R"({"v":"99.0.0"})");
    // The answer is kept although no box may open in the dungeon, so the check in town below can
    // offer the update without asking the service.
    EXPECT_FALSE(box());

    state.currentScene = GameScene::Town;
    state.judgeUpdateVersion(false);
    ASSERT_TRUE(box());
    box()->cancelCallback();

    state.isUpdateTipsAnswered = false;  // as after a restart
    state.judgeUpdateVersion(false);
    // The flag has just been cleared, so what holds the box back here is that the offer was
    // already made within the day.
    EXPECT_FALSE(box());

    clock::advance(24 * 3600);
    state.judgeUpdateVersion(false);
    ASSERT_TRUE(box());
    // The version answer carried no address, so accepting must neither open one nor end the game.
    box()->okCallback();
    settle();
    EXPECT_EQ(driver.getExitStatus(), 0) << "there is no address to open";
}

TEST_F(WebServices, TheSignedRoleLoginGivesTheUserIdAndFetchesTheJumpAddress) {
    {
        const DBUtil::PreparingSave preparing;
        GameController::createPlayerMarkID();
    }
    const std::string mark = GameController::DB_getPlayerMarkID();
    NetworkManager::getInstance()->getCurrentPlayer(true);
    DataController::setKTPlayUserNickName("Ann");
    peer.answer(kLogin, {R"({"status":0,"data":{"pk":1234}})"});
    // The jump address is the last entry whose url is text: "c" replaces "a", while the number 3
    // and the bare 7 are passed over.
    peer.answer("/tolm/v1/client/jump", {R"({"status":0,"data":[{"url":"a"},{"url":"c"},{"url":3},7]})"});
    state.httpRequestPlayerLogin();
    settle();

    // The signature is the MD5 of the player mark, the nickname and the signing setting joined
    // together, sent after the word Bearer.
    const std::string sign = "Bearer " + TOLM::MD5(mark + "Annsalt").toString();
    EXPECT_THAT(
        peer.takeRequests(),
        testing::IsSupersetOf({Request{"POST", kLogin, kJson, sign, R"({"account":")" + mark + R"(","name":"Ann"})"},
                               Request{"GET", "/tolm/v1/client/jump?channel=1", kJson}}));
    EXPECT_EQ(DataController::getWebUserID(), "1234");
    EXPECT_EQ(state.pubUrl, "c");

    // The profile already has a name, so it is sent as it is and not filled again.
    DataController::setKTPlayUserNickName("Bob");
    peer.answer(kLogin, {R"({"status":1,"data":{"pk":9}})"});
    state.httpRequestPlayerLogin();
    settle();
    EXPECT_EQ(DataController::getWebUserID(), "1234");
    // A refused login sends nothing further, so the jump address is not fetched a second time. The
    // signature still matches the one made with "Ann", although the nickname is "Bob" by now.
    const std::vector<Request> refused = peer.takeRequests();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].authorization, sign);
}

TEST_F(WebServices, CouponsAreCreditedWithATokenAndReadBack) {
    DataController::setWebUserID("7");
    peer.answerAll({R"({"status":0,"data":300})"});
    int announced = 0;
    runningScene()->listen(SET_COUPON_EVENT, [&] { ++announced; });

    // The call returns the number known so far, 0, and the balance arrives with the answer. The
    // user id 7 set above is the last part of the request path.
    EXPECT_EQ(state.getCoupon(), 0);
    settle();
    state.addCoupon(300, "order", results.recorder(), {});
    EXPECT_TRUE(isLocked());
    settle();

    // The token is the MD5 of the payId followed by the signing setting, here "order" and "salt".
    const std::string change = R"({"change":300,"payId":"order","token":")" + TOLM::MD5("ordersalt").toString() + "\"}";
    EXPECT_THAT(peer.takeRequests(),
                ElementsAre(Request{"GET", kCoupons, kJson}, Request{"POST", kCoupons, kJson, "", change}));
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(state.couponNumber, 300);
    EXPECT_EQ(state.knownCoupon(), 300);
    // Reading the balance and crediting the coupons each announce it once, even though both
    // answers tell 300.
    EXPECT_EQ(announced, 2);
}

TEST_F(WebServices, SpendingAsksFirstAndARefusalOffersTheStore) {
    DataController::setWebUserID("7");
    peer.answerAll({R"({"status":1,"data":5})"});
    bool declined = false;

    // A negative change first opens a box with the amount as a positive number. Cancelling runs
    // the last callback and sends nothing, so the single request below belongs to the second
    // attempt.
    state.addCoupon(-50, "", results.recorder(), [&] { declined = true; });
    ASSERT_TRUE(driver.sees(localText(700149, 50)));
    box()->cancelCallback();
    state.addCoupon(-50, "", results.recorder(), {});
    box()->okCallback();
    settle();

    EXPECT_TRUE(declined);
    // Spending without a payId sends the change alone, with neither payId nor token.
    EXPECT_THAT(peer.takeRequests(), ElementsAre(Request{"POST", kCoupons, kJson, "", R"({"change":-50})"}));
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_TRUE(driver.sees(localText(kTooFewCouponsText)));
    // The refusal carries the number 5 as data, which must not be taken for a balance.
    EXPECT_EQ(state.couponNumber, 0);
}

TEST_F(WebServices, ABalanceThatIsNoCountIsRefusedAndTheLastOneStays) {
    DataController::setWebUserID("7");
    state.couponNumber = 300;
    int announced = 0;
    runningScene()->listen(SET_COUPON_EVENT, [&](const Event& event) { announced = event.value<int>(); });
    // The rows build on each other, as a refused balance leaves the last accepted one. 5000000000
    // is too large for a 32-bit int, 0 is a valid count, and the -1 after it therefore leaves 0
    // instead of 300. Six of the eight are refused, which is the number of log lines expected
    // below.
    const std::pair<const char*, int> answers[] = {
        {R"({"status":0,"data":-5000})", 300}, {R"({"status":0,"data":"5000"})", 300},
        {R"({"status":0,"data":12.5})", 300},  {R"({"status":0,"data":5000000000})", 300},
        {R"({"status":0,"data":{}})", 300},    {R"({"status":0,"data":0})", 0},
        {R"({"status":0,"data":-1})", 0},      {R"({"status":0,"data":40})", 40},
    };
    for (const auto& [answer, balance] : answers) {
        peer.answerAll({answer});
        state.getCoupon();
        settle();
        EXPECT_EQ(state.couponNumber, balance) << answer;
    }
    EXPECT_EQ(announced, 40);
    EXPECT_EQ(log.count("which is not a count"), 6);

    // A change that the service took stands, whatever balance it tells.
    peer.answerAll({R"({"status":0,"data":-4960})"});
    state.addCoupon(5, "order", results.recorder(), {});
    settle();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(state.couponNumber, 40);
}

TEST_F(WebServices, WithoutAUserIdCouponsAreLeftAlone) {
    // Without an id there is no path to ask, so reading does nothing and a change reports failure
    // at once, without a request.
    state.getCoupon();
    state.addCoupon(10, "order", results.recorder(), {});
    settle();
    EXPECT_THAT(peer.takeRequests(), IsEmpty());
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(WebServices, OnlyChineseDevicesDownloadTheWordList) {
    peer.answerAll({"a,b"});
    // German has no list to fetch, so its callback runs without a download and records false.
    // Traditional Chinese sends the only request, which keeps the screen locked until the words
    // are stored and its callback records true.
    for (const LanguageType language : {LANGUAGE_GERMAN, LANGUAGE_CHINESE_TRADITIONAL}) {
        bridge::setLanguage(language);
        state.httpRequestDravestSensitive([this] { results.push_back(state.sensitiveWords == "a,b"); });
    }
    EXPECT_TRUE(isLocked());
    settle();

    EXPECT_THAT(peer.takeRequests(), ElementsAre(Request{"GET", "/public/sensitive.txt"}));
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_EQ(files::read(dataFolder.path() + kSensitiveWordsFile), "a,b");
}

class FailingServices : public WebServices, public testing::WithParamInterface<Failure> {};

TEST_P(FailingServices, LeaveTheStateAsItWasAndTheScreenUnlocked) {
    GetParam().apply(peer);
    // The values set here differ from those in the failing answers, such as time 9, data 1 or
    // SAVE_ENABLE 0, so an answer that is taken by mistake shows up in the checks.
    DataController::setNetWorkTime(1600000000);
    DataController::setWebUserID("7");
    DataController::setPromotedMaze(true);
    state.couponNumber = 40;
    state.isSaveEnable = true;

    state.httpRequestTimeServer(&results);
    MultifunctionControlManager::getInstance()->httpRequestTimeServer([] { ADD_FAILURE() << "no time was stored"; });
    state.httpRequestMainProfile();
    state.httpRequestPlayerLogin();
    state.httpRequestPubURL();
    state.getCoupon();
    settle();
    // The lock is checked before the coupon change is sent, since that request locks the screen
    // itself.
    EXPECT_FALSE(isLocked());
    state.addCoupon(5, "order", results.recorder(), {});
    settle();

    // One false comes from the time request with a listener and one from the coupon change. The
    // locked time request must not run its callback at all.
    EXPECT_THAT(results, ElementsAre(false, false));
    EXPECT_EQ(DataController::getNetworkTime(), 1600000000);
    EXPECT_EQ(DataController::getWebUserID(), "7");
    EXPECT_EQ(state.couponNumber, 40);
    // The last number stays at 40 for display, but the failed requests leave no confirmed balance
    // behind it.
    EXPECT_EQ(state.knownCoupon(), std::nullopt) << "a balance that the service did not tell is not known";
    EXPECT_TRUE(state.isSaveEnable && DataController::getPromotedMaze());
    EXPECT_FALSE(state.isHaveNewVersion || state.isForcedUpdate || isLocked() || box());
}

INSTANTIATE_TEST_SUITE_P(, FailingServices, testing::ValuesIn([] {
                             // Most bodies would change the state if they were read despite the
                             // failure. The timed-out answer, for example, is sound but comes
                             // after 1500 milliseconds, while Failure::apply() lowers the read
                             // time-out to 0.05 seconds.
                             std::vector<Failure> failures{
                                 {"Refused"},
                                 {"TimedOut", {{R"({"status":0,"data":1,"time":{"nlong":"9"}})", 200, 1500}}},
                                 {"ServerError", {{R"({"time":{"nlong":"9"},"fv":"99","SAVE_ENABLE":0})", 500}}},
                                 {"EmptyBody", {{""}}},
                                 {"BrokenJson", {{R"({"status":0,"da)"}}},
                                 {"TimeWithoutDigits", {{R"({"time":{"nlong":"x"}})"}}},
                                 {"WrongTypes", {{R"({"status":"0","data":[],"time":{"nlong":9},"v":99,"fv":{},"url":1,
                              "maze":0,"mazeUrl":[],"SAVE_ENABLE":"0","INREVIEW_IOS":1})"}}},
                             };
                             // Adds the eight breaches of the protocol to the seven failures
                             // above, so the test runs fifteen times. The body is sound, so only
                             // the broken transfer can be the reason for ignoring it.
                             std::ranges::copy(
                                 breachesOf(R"({"status":0,"data":1,"time":{"nlong":"9"},"fv":"99","SAVE_ENABLE":0})"),
                                 std::back_inserter(failures));
                             return failures;
                         }()),
                         [](const auto& failure) { return failure.param.name; });

TEST_F(WebServices, AFailedDownloadKeepsTheEarlierWordList) {
    // The language has to be Chinese here, as other devices would not start the download that is
    // meant to fail.
    bridge::setLanguage(LANGUAGE_CHINESE);
    files::write(dataFolder.path() + kSensitiveWordsFile, "old");
    peer.answerAll({"error page", 500});
    state.httpRequestDravestSensitive([] { ADD_FAILURE() << "nothing was downloaded"; });
    settle();

    // The body of an error answer must not replace the stored words, and the screen has to be
    // unlocked even though the callback does not run.
    EXPECT_EQ(files::read(dataFolder.path() + kSensitiveWordsFile), "old");
    EXPECT_FALSE(isLocked());
}

}  // namespace
