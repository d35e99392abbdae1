#include <string>
#include <vector>

#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Text.h"
#include "managers/profile/ShareUtil.h"
#include "state/GameController.h"
#include "tests/managers/achievements/AchievementTest.h"
#include "tests/support/LockedSave.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WriteKills.h"

namespace {

/// Serves the notices while it lives, as a player who reads every text and says yes to every question.
class ReadingPlayer : public Notices {
public:
    ReadingPlayer() { serveNotices(this); }
    ~ReadingPlayer() override { serveNotices(nullptr); }
    ReadingPlayer(const ReadingPlayer&) = delete;

    // Runs the answer before returning, so whatever hangs on the player's OK has already happened
    // when the caller goes on.
    Notice tell(std::string text, Answer onOk) override {
        told.push_back(std::move(text));
        if (onOk) onOk();
        return {};
    }
    Notice askToGo(std::string, Answer onGo, Answer) override {
        // The answer is called before it is moved away, as a moved-from function could be empty.
        // It is kept even after a yes, so a test can give the same yes later or again.
        if (answersAtOnce && onGo) onGo();
        asked = std::move(onGo);
        return {};
    }

    std::vector<std::string> told;
    bool answersAtOnce = true;
    /// What the last question's yes does.
    Answer asked;
};

class ShareRewards : public AchievementTest {
protected:
    // Two days before the start time, so that a share made at the start time has a reward due.
    static constexpr std::int64_t kLastShare = kStartTime - 2 * 24 * 3600;

    ShareRewards() {
        DataController::setNetWorkTime(kStartTime);
        EXPECT_TRUE(GameController::setShareTime(kLastShare));
        game().isShareOpen = game().isRateOpen = true;
    }

    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }
    static std::string rewardText() { return localText(700059, 30, 30); }

    ReadingPlayer player;
};

TEST_F(ShareRewards, AShareThatTheSaveRefusesIsToldOnceAndLeavesTheDaysRewardToTake) {
    const int before = diamonds();
    {
        // Writes are refused only inside this block, so the second share below meets a working
        // save.
        const RefusedWrites full;
        MyShareLibs::sharedSuccess(SHARE_TYPE::Facebook);
    }
    EXPECT_EQ(player.told, std::vector{localText(kNotSavedText)});
    EXPECT_EQ(diamonds(), before);
    // The old time must stay along with the old diamonds: a new time without its reward would cost
    // the player that day's share.
    EXPECT_EQ(GameController::getShareTime(), kLastShare);

    player.told.clear();
    MyShareLibs::sharedSuccess(SHARE_TYPE::Facebook);
    EXPECT_EQ(player.told, std::vector{rewardText()});
    EXPECT_EQ(diamonds(), before + 30);
    EXPECT_EQ(GameController::getShareTime(), kStartTime);
}

TEST_F(ShareRewards, AKillAtAnyWriteOfAShareKeepsItsRewardExactlyWithItsTime) {
    const int before = diamonds();
    const int kills = killAtEveryWrite(
        [before] {
            MyShareLibs::sharedSuccess(SHARE_TYPE::WeChat);
            EXPECT_EQ(diamonds(), before + 30) << "the trial's last process lives to keep it";
        },
        [before] {
            // The share time tells which of two whole states the kill left. With the new time the
            // diamonds must be 30 more; otherwise both the diamonds and the old time must be
            // untouched. Any mix, such as 30 more with the old time, fails.
            const bool shared = GameController::getShareTime() == kStartTime;
            return shared ? diamonds() == before + 30
                          : diamonds() == before && GameController::getShareTime() == kLastShare;
        });
    // Without at least one kill the check above would have proved nothing.
    EXPECT_GE(kills, 1);
}

TEST_F(ShareRewards, ARatingRewardThatTheSaveRefusesIsToldOnceAndStaysToTake) {
    const int before = diamonds();
    ASSERT_FALSE(GameController::getIsGotGiveCommentReward());
    // Holds the yes back, so that the prompt opens on a working save and the answer meets the
    // refusing one.
    player.answersAtOnce = false;
    ShareUtil::contentPassive();
    ASSERT_TRUE(player.asked) << "the prompt";
    {
        const RefusedWrites full;
        player.asked();
    }
    EXPECT_EQ(player.told, std::vector{localText(kNotSavedText)});
    EXPECT_EQ(diamonds(), before);
    EXPECT_FALSE(GameController::getIsGotGiveCommentReward());

    player.told.clear();
    // The same yes is given again, now with writes allowed. It pays 100 and, unlike a share, tells
    // nothing.
    player.asked();
    EXPECT_TRUE(player.told.empty());
    EXPECT_EQ(diamonds(), before + 100);
    EXPECT_TRUE(GameController::getIsGotGiveCommentReward());
}

TEST_F(ShareRewards, AKillAtAnyWriteOfTheRatingKeepsItsRewardExactlyWithItsMark) {
    const int before = diamonds();
    const int kills = killAtEveryWrite(
        [before] {
            ShareUtil::contentPassive();
            EXPECT_EQ(diamonds(), before + 100) << "the trial's last process lives to keep it";
        },
        [before] { return diamonds() == before + (GameController::getIsGotGiveCommentReward() ? 100 : 0); });
    EXPECT_GE(kills, 1);
}

// The town's own prompt is due once, and is read and marked as offered in one operation before it shows: while the
// save cannot be read it is neither offered nor marked, and the player is told once.
TEST_F(ShareRewards, TheTownsRatingPromptIsMarkedOnceWhenDueAndNeitherWhileTheSaveIsLocked) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(GameController::setIsGotGiveCommentReward(false));
        ASSERT_TRUE(GameController::setCommentTime(kLastShare));
    }
    {
        const LockedSave locked;
        EXPECT_FALSE(ShareUtil::markRatingOffered(kStartTime));
    }
    EXPECT_EQ(player.told, std::vector{localText(kUnreadableText)});
    EXPECT_FALSE(GameController::getIsGotGiveCommentReward());

    // One hour after the last time is too early, and this refusal must leave the mark unset for
    // the due call that follows.
    EXPECT_FALSE(ShareUtil::markRatingOffered(kLastShare + 3600)) << "not before the next noon";
    EXPECT_TRUE(ShareUtil::markRatingOffered(kStartTime));
    EXPECT_TRUE(GameController::getIsGotGiveCommentReward());
    EXPECT_EQ(GameController::getGiveCommentTime(), kStartTime);
    EXPECT_FALSE(ShareUtil::markRatingOffered(kStartTime + 7 * 24 * 3600)) << "offered once";
    // Still only the notice from the locked save: neither the early, the due nor the repeated call
    // tells the player anything.
    EXPECT_EQ(player.told.size(), 1u);
}

}  // namespace
