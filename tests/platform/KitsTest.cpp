/*
 * Plays the platform's part for rewarded videos, account login, the exit question and version
 * checks. Answers to the game's questions are set on the bridge, while the platform's own calls
 * are made by invoking the Java_ entry points directly. An empty scene is put up first, because
 * rewards and login answers are tied to the scene that asked for them. Frames and time pass only
 * when a test moves the driver or the clock.
 */
#include <gmock/gmock.h>

#include "Layer/common/TipsLayer.h"
#include "engine/core/Clock.h"
#include "engine/io/Bridge.h"
#include "foundation/CommonUtils.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/NativeEntryPoints.h"
#include "foundation/SharedConstants.h"
#include "foundation/SoundController.h"
#include "platform/AndroidAccountManager.h"
#include "platform/UPManager.h"
#include "platform/VideoAdManagerWrapper.h"
#include "state/GameController.h"
#include "tests/state/StateTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using testing::ElementsAre;
using testing::Pair;

namespace {

class Kits : public StateTest {
protected:
    Kits() { driver.show(Node::create()); }

    // The handler ignores its arguments and returns its own copy of the answer whenever it is
    // asked.
    static void platformAnswers(std::string_view method, Value answer) {
        bridge::define(CommonUtils::kPlatformClass, method, [answer](const auto&) { return answer; });
    }
    // The reward notes the revive counter as it stands at that moment, which reveals whether
    // counting comes before or after the reward.
    void watch(AdEventType kind) {
        UPManager::getInstance()->checkADReady(kind, "place",
                                               [this] { countsAtReward.push_back(DataController::getADRebirtNum()); });
        driver.step();
    }

    GameController& state = *GameController::getInstance();
    LogCapture log;
    std::vector<int> countsAtReward;
};

using Videos = Kits;

TEST_F(Videos, ARewardRunsOnceBeforeItIsCountedAndUpToTheCap) {
    watch(AdEventType::Revive);
    // Reports the first video a second time. Its reward has already run, so this adds no entry and
    // does not move the counter.
    Java_com_orvane_game_util_CommonUtil_DidGive();
    watch(AdEventType::Revive);
    watch(AdEventType::Revive);

    // The first reward saw 0 and the second saw 1, so the counter rises after the reward. The
    // third video adds nothing, as two reach the cap.
    EXPECT_THAT(countsAtReward, ElementsAre(0, 1));
    EXPECT_FALSE(UPManager::getInstance()->isReady(AdEventType::Revive));
    EXPECT_TRUE(UPManager::getInstance()->isReady(AdEventType::StoreGift));
    EXPECT_FALSE(UPManager::getInstance()->isReady(static_cast<AdEventType>(-1)));
}

TEST_F(Videos, CountersResetOnALaterUtcDay) {
    watch(AdEventType::SpinWheel);
    // Eleven hours on it is still the same UTC day, and one more hour passes midnight. The test
    // therefore needs a starting clock between 12:00 and 13:00 UTC.
    clock::advance(11 * 3600);
    UPManager::getInstance()->updateNum();
    EXPECT_FALSE(UPManager::getInstance()->isReady(AdEventType::SpinWheel));

    clock::advance(3600);
    UPManager::getInstance()->updateNum();
    EXPECT_TRUE(UPManager::getInstance()->isReady(AdEventType::SpinWheel));
}

TEST_F(Videos, NothingIsPaidWithoutAVideoOrAfterTheSceneHasGone) {
    platformAnswers("adIsReady", false);
    watch(AdEventType::Revive);
    // No video was ready, so there is no waiting reward for this report to pay or count.
    Java_com_orvane_game_util_CommonUtil_DidGive();
    EXPECT_EQ(DataController::getADRebirtNum(), 0);

    platformAnswers("adIronSourceIsReady", true);
    watch(AdEventType::Revive);
    // The scene that asked is replaced before the report arrives: its reward must not run, yet the
    // video is counted.
    driver.show(Node::create());
    Java_com_orvane_game_util_CommonUtil_DidGive();
    EXPECT_THAT(countsAtReward, testing::IsEmpty());
    EXPECT_EQ(DataController::getADRebirtNum(), 1) << "the fallback network's video was watched";
}

TEST_F(Videos, SkippedVideosLeaveTheSoundSettingsAsTheyWere) {
    // Here the empty braces make an empty answer, not a missing method, so the video is requested
    // but never reported as watched.
    platformAnswers("showRewardedVideo", {});
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(state.setSoundFlag(false));
    }
    watch(AdEventType::Town);
    // The second video starts while the music is still off from the first. That silence must not
    // be taken for the player's own setting, or the music would stay off afterwards.
    watch(AdEventType::Town);
    EXPECT_FALSE(state.getMusicFlag());
    // The silence is confined to the running game; the saved flag stays on.
    EXPECT_TRUE(GameController::DB_getMusicFlag());

    events::post(kAppDidEnterForeground);
    EXPECT_TRUE(state.getMusicFlag());
    // Sound was switched off before the videos, so coming back must restore the music without
    // turning sound on.
    EXPECT_EQ(SoundController::PlaySoundWithType(kTapSound), SoundController::kNoSound);
}

TEST_F(Videos, TheSecondRouteReadsItsOwnAnswerOnce) {
    std::vector<std::pair<bool, int>> results;
    const auto play = [&](std::initializer_list<const char*> answers) {
        VideoAdManagerWrapper::getInstance()->playVideo(
            [&](bool done, int reward) { results.emplace_back(done, reward); });
        for (const char* answer : answers) Java_com_orvane_game_util_RewardVideoUtil_callbackResult(answer);
    };
    const char* completed = R"({"methodName":"completeRewardVideo","result":true,"reward":50.9})";
    // Broken text and another method's name are passed over while the callback goes on waiting.
    // The first completed answer gives true and 50.9 cut to 50; the repeat finds no one waiting.
    play({"broken", R"({"methodName":"other","result":true})", completed, completed});
    // Types are not converted: a result of 1 is not true, and a reward given as text counts as 0.
    play({R"({"methodName":"completeRewardVideo","result":1,"reward":"5"})"});
    EXPECT_THAT(results, ElementsAre(Pair(true, 50), Pair(false, 0)));
}

using Account = Kits;

TEST_F(Account, TheGuestSignsOutAndInAgain) {
    AndroidAccountManager* account = AndroidAccountManager::getInstance();
    EXPECT_TRUE(account->isAccountLogin());
    account->signOut();
    EXPECT_FALSE(account->isAccountLogin());

    std::vector<bool> answers;
    account->login([&](bool succeeded) { answers.push_back(succeeded); }, SUB_CHANNEL::QQ);
    driver.step();
    EXPECT_THAT(answers, testing::IsEmpty()) << "the player is still on the channel's page";
    driver.wait(1.5f);
    EXPECT_TRUE(account->isAccountLogin());

    Java_com_orvane_game_account_AndroidAccount_loginCallback(2);
    driver.show(Node::create());
    // Arrives once the asking scene has been replaced, so it adds no third answer.
    Java_com_orvane_game_account_AndroidAccount_loginCallback(1);
    EXPECT_THAT(answers, ElementsAre(true, false)) << "the last answer came after its scene had left";

    Java_com_orvane_game_account_AndroidAccount_authCallback(0, 3);
    // The sub-channel reads Guest, although the login above asked for QQ.
    EXPECT_EQ(account->m_subChannel, SUB_CHANNEL::Guest);
}

using Bridge = Kits;

TEST_F(Bridge, TheExitQuestionTogglesAndEndsTheGame) {
    // Asking again while the question is up takes it down, so an odd number of calls leaves a
    // layer for okCallback below.
    for (const bool shown : {true, false, true}) {
        CommonUtils::triggerExitGame();
        ASSERT_EQ(driver.find<TipsLayer>() != nullptr, shown);
    }
    driver.find<TipsLayer>()->okCallback();
    driver.step();
    EXPECT_EQ(driver.getExitStatus(), 0);
}

TEST_F(Bridge, TheVersionChecksCompareWithTheApplicationsVersion) {
    platformAnswers("getVersion", "2.6.4");
    const struct {
        const char* version;
        bool newer, inReview;
    } cases[] = {
        {"2.6.4", false, false}, {"2.6.10", true, true}, {"2.6.3", false, true},
        {"1", false, true},      {"-1", false, false},   {"3", true, true},
    };
    for (const auto& [version, newer, inReview] : cases) {
        EXPECT_EQ(CommonUtils::checkNewVesion(version), newer) << version;
        EXPECT_EQ(CommonUtils::checkInReviewVesion(version), inReview) << version;
    }
    platformAnswers("getVersion", "1");
    EXPECT_TRUE(CommonUtils::checkInReviewVesion("1")) << "1 is in review even on the application's own version";
    // Removes the platform's answer, leaving an empty own version: "2.6.4" differs from it, while
    // an empty text equals it.
    bridge::reset();
    EXPECT_TRUE(CommonUtils::checkInReviewVesion("2.6.4")) << "without the method the version is empty";
    EXPECT_FALSE(CommonUtils::checkInReviewVesion(""));
}

TEST_F(Bridge, MissingMethodsGiveTheirDefaults) {
    bridge::reset();
    EXPECT_EQ(CommonUtils::getLocationDate(), "1900-1-1 00:00:00");
    EXPECT_EQ(CommonUtils::getAndroidSDKVersion(), -1);
    EXPECT_EQ(CommonUtils::getMyVersion(), "");
    EXPECT_FALSE(AndroidAccountManager::getInstance()->isAccountLogin());
}

}  // namespace
