/*
 * Follows a run's price from the gate that asks for it to the save that pays it. Asking and
 * starting leave diamonds and daily score as they were; settleEntry takes the payment once, and a
 * refused start or forgetEntry drops the request. Around this stand the hand-over, which runs a
 * transfer and keeps or undoes it as a whole, the opening of the dream, and the figures for timed
 * cards and daily stages. The tests prepare the save inside PreparingSave scopes, and locks and
 * refused writes last for their own blocks.
 */
#include "managers/run/RunEntries.h"

#include <tuple>

#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "managers/run/RunHandover.h"
#include "tests/state/StateTest.h"
#include "tests/support/LockedSave.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WriteKills.h"

namespace {

class RunEntries : public StateTest {
protected:
    // Adds the difference to what the save holds, which is negative when the amount has to fall:
    // from 100 to 60 it adds -40.
    static void setDiamonds(int diamonds) {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(diamonds - GameController::getDiamond(DataController::DB_NAME)));
    }
    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }
    static void setDailyScore(int score) {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addEndlessScore(score - GameController::getEndlessScore()));
    }
};

TEST_F(RunEntries, AHandOverWhoseOwnCommitDidNotHoldKeepsNothingAndEndsTheGame) {
    setDiamonds(100);
    int endings = 0;
    // The ending counts into a local of this test, so it is cleared before the test returns; a
    // later call would write to a dead variable.
    setSaveLossEnding(this, [&endings] { ++endings; });
    // The transfer adds its 40 first and then answers whether its own commit held, so a false
    // answer comes after the diamonds have moved: they have to be taken back to 100.
    const auto transfer = [](bool ownCommitHeld) {
        return [ownCommitHeld] {
            EXPECT_TRUE(GameController::addDiamond(40));
            return ownCommitHeld;
        };
    };
    EXPECT_EQ(handOver(transfer(false)), HandOver::NotSaved);
    EXPECT_EQ(std::pair(diamonds(), endings), std::pair(100, 1));
    EXPECT_EQ(handOver(transfer(true)), HandOver::Kept);
    EXPECT_EQ(std::pair(diamonds(), endings), std::pair(140, 1));
    clearSaveLossEnding(this);
}

TEST_F(RunEntries, AHandOverWhileAnotherProgramHoldsTheSaveMovesNothingAndGoesOnOnceItIsFree) {
    setDiamonds(100);
    int endings = 0;
    setSaveLossEnding(this, [&endings] { ++endings; });
    // Counts the transfers run: a hand-over that is held must not start one, and 100 diamonds
    // alone could also mean one started and undone.
    int transfers = 0;
    const auto transfer = [&transfers] {
        ++transfers;
        return GameController::addDiamond(40);
    };
    // Another program's read under way, too, which would let the transfer move memory and then keep its commit out.
    for (const LockedSave::Kind kind : {LockedSave::Exclusive, LockedSave::Writing, LockedSave::Reading}) {
        {
            const LockedSave locked(kind);
            EXPECT_FALSE(handOverCanOpen()) << kind;
            EXPECT_EQ(handOver(transfer), HandOver::Held) << kind;
        }
        EXPECT_EQ(std::tuple(diamonds(), endings, transfers), std::tuple(100, 0, 0)) << kind;
    }
    EXPECT_TRUE(handOverCanOpen());
    EXPECT_EQ(handOver(transfer), HandOver::Kept);
    EXPECT_EQ(std::tuple(diamonds(), endings, transfers), std::tuple(140, 0, 1));
    clearSaveLossEnding(this);
}

// The gate asks for a dream, and the run cannot be made while another program writes the save: the dream is
// forgotten, so that the run that the gate makes next is not charged for it.
TEST_F(RunEntries, AnEntryRefusedWhileAnotherProgramHoldsTheSaveIsForgotten) {
    // Enough for the price of 100: a request that outlived the refused start would leave 150 at
    // the settling below.
    setDiamonds(250);
    ASSERT_EQ(run_entry::askForDream(), run_entry::DreamAsk::Asked);
    {
        const LockedSave writing(LockedSave::Writing);
        EXPECT_FALSE(run_entry::startAt(2001));
    }
    ASSERT_TRUE(run_entry::startAt(2001));
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(run_entry::settleEntry());
    }
    EXPECT_EQ(diamonds(), 250);
    EXPECT_EQ(GameController::DB_getCurrentFloor(false), 2001);
}

TEST_F(RunEntries, TheDreamOpensAtItsFirstDifficultyOnceTheNormalNightmareIsUnlockedAndKeepsBothOrNeither) {
    using run_entry::DreamGate;
    // The unlocked mode and the dream's difficulty are read together, so that a save with one
    // changed and not the other matches neither pair.
    const auto dream = [] {
        return std::pair(GameController::getUnlockTolmMode(), GameController::DB_getUnlockDifficulty(kDream, false));
    };
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setUnlockDifficulty(kNormal, TOLM_DIFFICULTY_NORMAL));
    }
    const auto locked = dream();
    EXPECT_EQ(run_entry::openDreamGate(), DreamGate::Locked);
    EXPECT_EQ(dream(), locked);

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setUnlockDifficulty(kNormal, TOLM_DIFFICULTY_NIGHTMARE));
    }
    {
        const RefusedWrites full;
        EXPECT_EQ(run_entry::openDreamGate(), DreamGate::NotSaved);
    }
    EXPECT_EQ(dream(), locked);
    EXPECT_EQ(game().getUnlockDifficulty(kDream), locked.second) << "what the game holds is read again";
    {
        const LockedSave reading(LockedSave::Reading);
        EXPECT_EQ(run_entry::openDreamGate(), DreamGate::Held) << "another program's read kept the commit out";
    }
    EXPECT_EQ(dream(), locked);
    EXPECT_EQ(game().getUnlockDifficulty(kDream), locked.second);
    const auto opened = std::pair(static_cast<int>(kDream), static_cast<int>(TOLM_DIFFICULTY_NORMAL));
    // Opening changes both values; wherever a write is cut off, the save must show the old pair or
    // the new one.
    EXPECT_GE(killAtEveryWrite([] { (void)run_entry::openDreamGate(); },
                               [&] { return dream() == locked || dream() == opened; }),
              1);

    EXPECT_EQ(run_entry::openDreamGate(), DreamGate::Open);
    EXPECT_EQ(dream(), opened);

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setUnlockDifficulty(kDream, TOLM_DIFFICULTY_NIGHTMARE));
    }
    EXPECT_EQ(run_entry::openDreamGate(), DreamGate::Open);
    EXPECT_EQ(game().getUnlockDifficulty(kDream), TOLM_DIFFICULTY_NIGHTMARE) << "an open dream is not opened again";
}

TEST_F(RunEntries, ADreamRunCostsAHundredDiamondsAndStartsTheDreamAfreshOnlyAsTheRunIsMade) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(TOLM_MODE_DREAM));
    }
    game().updateData(TOLM_MODE_DREAM, false);
    {
        const DBUtil::PreparingSave preparing;
        // Values a fresh dream does not have, so that the settling shows: floor 37 becomes 1, the
        // completion is cleared and 2 revivals become 0.
        EXPECT_TRUE(GameController::setReachDreamLandFloor(37));
        EXPECT_TRUE(GameController::setCompleteDreamLand(true));
        EXPECT_TRUE(GameController::setRevivalTimes(2));
    }
    // One short of the price, so the gate refuses and leaves no request behind; settling then
    // succeeds without a charge.
    setDiamonds(99);
    EXPECT_EQ(run_entry::askForDream(), run_entry::DreamAsk::TooFewDiamonds);
    EXPECT_TRUE(run_entry::settleEntry()) << "nothing was asked";
    EXPECT_EQ(diamonds(), 99);
    EXPECT_EQ(GameController::getReachDreamLandFloor(), 37) << "nothing changes";
    EXPECT_TRUE(GameController::getCompleteDreamLand());

    setDiamonds(100);
    EXPECT_EQ(run_entry::askForDream(), run_entry::DreamAsk::Asked);
    ASSERT_TRUE(run_entry::startAt(2001));
    EXPECT_EQ(diamonds(), 100) << "paid with the run";
    EXPECT_EQ(GameController::getRevivalTimes(), 2);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(run_entry::settleEntry());
    }
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(GameController::getReachDreamLandFloor(), 1);
    EXPECT_FALSE(GameController::getCompleteDreamLand());
    EXPECT_EQ(game().getChooseEquipID(TOLM_MODE_DREAM), 1);
    EXPECT_EQ(GameController::DB_getCurrentFloor(false), 2001);
    EXPECT_EQ(GameController::getRevivalTimes(), 0);

    // The settling above used up the request, so a second one succeeds and takes nothing from the
    // new 100.
    setDiamonds(100);
    EXPECT_TRUE(run_entry::settleEntry()) << "paid once";
    EXPECT_EQ(diamonds(), 100);
    EXPECT_EQ(run_entry::askForDream(), run_entry::DreamAsk::Asked);
    run_entry::forgetEntry();
    EXPECT_TRUE(run_entry::settleEntry());
    EXPECT_EQ(diamonds(), 100) << "a run taken up again pays nothing";
    EXPECT_EQ(run_entry::askForDream(), run_entry::DreamAsk::Asked);
    // The request was accepted at 100, but settling looks at the diamonds again: 60 does not cover
    // the price, so it fails and takes nothing.
    setDiamonds(60);
    EXPECT_FALSE(run_entry::settleEntry()) << "the diamonds went since the gate asked";
    EXPECT_EQ(diamonds(), 60);
}

TEST_F(RunEntries, ADailyRunCostsOnePointOfTheDailyScoreAndStartsAtItsDifficulty) {
    setDailyScore(0);
    EXPECT_FALSE(run_entry::canPayForDaily());
    setDailyScore(1);
    EXPECT_TRUE(run_entry::canPayForDaily());
    {
        const DBUtil::PreparingSave preparing;
        // Set so that the settling can be seen to clear it for the new run.
        ASSERT_TRUE(DataController::setIsKillBoss(true));
    }
    run_entry::askForDaily(41);
    ASSERT_TRUE(run_entry::startAt(1));
    EXPECT_EQ(GameController::getEndlessScore(), 1) << "paid with the run";
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(run_entry::settleEntry());
    }
    EXPECT_EQ(GameController::getEndlessScore(), 0);
    EXPECT_EQ(DataController::getEndlessDifficulty(), 41);
    EXPECT_EQ(game().getChooseTolmMode(), TOLM_MODE_ENDLESS);
    EXPECT_EQ(GameController::DB_getChooseTolmMode(), TOLM_MODE_ENDLESS);
    EXPECT_FALSE(DataController::getIsKillBoss());
    EXPECT_FALSE(run_entry::canPayForDaily());
    run_entry::askForDaily(41);
    EXPECT_FALSE(run_entry::settleEntry()) << "no point left to pay with";
}

TEST_F(RunEntries, ATimedCardStaysThreeHoursAfterItOpened) {
    constexpr long long kOpened = 1'714'996'800;
    // Seconds since the opening and seconds left: 10800 - 10799 = 1, and from 10800 on the answer
    // stays 0 rather than going negative.
    const std::pair<long long, int> cases[] = {{0, 10800}, {1, 10799}, {10799, 1}, {10800, 0}, {50000, 0}};
    for (const auto [since, left] : cases)
        EXPECT_EQ(run_entry::timedCardSecondsLeft(kOpened, kOpened + since), left) << since;
}

TEST_F(RunEntries, TheNormalListOpensTenStagesADifficultyAndOneATenFloorsAndTheHardOneFollowsTheHardestBeaten) {
    // Ten stages for each difficulty below the unlocked one and one per ten full floors:
    // difficulty 2, floor 35 gives 10 + 3 = 13. Difficulty 5, floor 100 would give 50 and stops at
    // 40.
    const struct {
        int difficulty, floor, stages;
    } normal[] = {{1, 0, 0}, {1, 9, 0}, {1, 10, 1}, {1, 100, 10}, {2, 35, 13}, {4, 100, 40}, {5, 100, 40}};
    for (const auto& c : normal) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setUnlockDifficulty(TOLM_MODE_NORMAL, c.difficulty));
            EXPECT_TRUE(game().setMaxFloor(TOLM_MODE_NORMAL, c.floor, c.difficulty));
        }
        EXPECT_EQ(run_entry::openDailyStages(false), c.stages) << c.difficulty << ", floor " << c.floor;
    }
    // The first hard stage opens at 40 beaten, then one for each further difficulty: 55 gives 55 -
    // 39 = 16. The count stops at 40, reached at 79.
    const std::pair<int, int> hard[] = {{0, 0}, {39, 0}, {40, 1}, {55, 16}, {79, 40}, {120, 40}};
    for (const auto [beaten, stages] : hard) {
        {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(DataController::setEndlessAchievementsDifficulty(beaten));
        }
        EXPECT_EQ(run_entry::openDailyStages(true), stages) << beaten;
    }
}

}  // namespace
