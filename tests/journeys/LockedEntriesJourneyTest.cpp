#include "Layer/common/TipsLayer.h"
#include "Layer/shell/MainScene.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/run/RunHandover.h"
#include "tests/support/LockedSave.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TownTest.h"

using namespace engine;

namespace {

/// The notice that ends a game whose save no longer takes its writes.
constexpr int kSaveLostText = 700170;
constexpr const char* kCreationHeading = "Who goes down into Tolm?";

/// The ways into a run and the title's start, while another program holds the save locked.
class LockedEntries : public TownTest {
protected:
    /// The run that the next start would offer to continue, by its floor; 0 when none.
    static int runOffered() {
        return DataController::getIsCrash() && !isRunCopySpent() ? GameController::DB_getCurrentFloor(true) : 0;
    }

    /// Opens the daily dungeon's cards with one entry left, and the normal trial's stages up to `floorReached`.
    void openDailyCards(int floorReached) {
        reachFloor(floorReached);
        {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(DataController::setDailyDuplicateSwitch(true));
            EXPECT_TRUE(GameController::addEndlessScore(1 - GameController::getEndlessScore()));
        }
        turnTo(TOWNS_BUILDING::Crack);
        tapBox("bound_1");
        tapBox("toucharea_left");
    }
    void openDailyStages(int floorReached) {
        openDailyCards(floorReached);
        ASSERT_TRUE(driver.tap("Normal Trial"));
        driver.wait(0.5f);
    }

    /// Taps the third stage of the daily dungeon and takes the lock once `lockWhen` holds on the way down: the way
    /// waits with the player told once, and once the lock has gone leads into the run that was asked for, made of what
    /// the save holds and paid once.
    void lockTheWayDown(const std::function<bool()>& lockWhen, LockedSave::Kind kind) {
        openDailyStages(30);
        const LogCapture log;
        ASSERT_TRUE(driver.tap("Stage 3"));
        ASSERT_TRUE(driver.until("LoadingLayer"));
        ASSERT_TRUE(driver.until(lockWhen));
        {
            const LockedSave locked(kind);
            ASSERT_TRUE(driver.until(localText(kUnreadableText), 4)) << driver.tree();
            driver.wait(2);
            EXPECT_FALSE(driver.sees("GameLayer"));
            EXPECT_FALSE(driver.sees(localText(kSaveLostText)));
        }
        answer(true);
        ASSERT_TRUE(driver.until("GameLayer"));
        driver.wait(0.5f);
        EXPECT_FALSE(driver.sees("TipsLayer"));
        EXPECT_EQ(game().getChooseTolmMode(), TOLM_MODE_ENDLESS);
        EXPECT_EQ(game().getCurrentFloor(), 1);
        EXPECT_EQ(DataController::getEndlessDifficulty(), 3);
        EXPECT_EQ(GameController::getEndlessScore(), 0) << "paid once";
        EXPECT_EQ(log.count("COL_NAME_ENDLESS_DIFFICULTY from"), 0) << "read while the save was locked";
        EXPECT_EQ(log.count("is missing"), 0);
    }

    /// One box says that the save cannot be read just now, and the game goes on after it, which nothing else ends.
    void expectToldOnceUnreadable() {
        ASSERT_TRUE(driver.until(localText(kUnreadableText), 4)) << driver.tree();
        driver.wait(1);
        EXPECT_FALSE(driver.sees(localText(kSaveLostText)));
        EXPECT_FALSE(driver.sees(localText(kUnreadableText) + "#2"));
        answer(true);
        EXPECT_FALSE(driver.sees("TipsLayer")) << "told once";
        EXPECT_FALSE(driver.getExitStatus());
    }

    /// Taps the entry `tap` while another program holds the save as `kind` says: the player is told once and stays in
    /// the town, with no run made or paid for.
    void refusedUnderLock(const std::function<void()>& tap, LockedSave::Kind kind) {
        SCOPED_TRACE(kind == LockedSave::Writing   ? "a write under way"
                     : kind == LockedSave::Reading ? "a read under way"
                                                   : "a lock");
        const int entries = GameController::getEndlessScore();
        const int diamonds = GameController::DB_getDiamond(DataController::DB_NAME);
        {
            const LockedSave locked(kind);
            tap();
            expectToldOnceUnreadable();
            EXPECT_TRUE(driver.sees("TownsRootLayer"));
            EXPECT_FALSE(driver.sees("LoadingLayer"));
        }
        EXPECT_EQ(runOffered(), 0);
        EXPECT_EQ(GameController::getEndlessScore(), entries);
        EXPECT_EQ(GameController::DB_getDiamond(DataController::DB_NAME), diamonds);
    }

    /// Taps the entry `tap` under each kind of lock, another program's read under way among them, which would let the
    /// run be made and keep it out of the save; and once the lock has gone: the same entry then leads into the run.
    void enterUnderLock(const std::function<void()>& tap, TOLM_MODE mode, int floor) {
        for (const LockedSave::Kind kind : {LockedSave::Exclusive, LockedSave::Writing, LockedSave::Reading}) {
            refusedUnderLock(tap, kind);
            EXPECT_EQ(GameController::DB_getChooseTolmMode(), mode == TOLM_MODE_DREAM ? mode : TOLM_MODE_NORMAL);
        }

        tap();
        ASSERT_TRUE(driver.until("GameLayer"));
        driver.wait(0.5f);
        EXPECT_EQ(game().getChooseTolmMode(), mode);
        EXPECT_EQ(game().getCurrentFloor(), floor);
        EXPECT_EQ(runOffered(), floor);
    }
};

}  // namespace

TEST_F(LockedEntries, TheGateUnderALockIsToldOnceAndLeadsDownOnceTheLockHasGone) {
    enterUnderLock([this] { tapBox("bound_1"); }, TOLM_MODE_NORMAL, 2001);
}

TEST_F(LockedEntries, TheDreamEntryUnderALockIsToldOnceAndPaysOnlyOnceTheLockHasGone) {
    reachFloor(5, 2);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(250 - GameController::getDiamond(DataController::DB_NAME)));
    }
    tapBox("bound_5");
    ASSERT_TRUE(driver.until([this] { return !driver.sees("fx_translate"); }));
    driver.wait(0.6f);
    tapBox("bound_1");
    enterUnderLock([this] { ASSERT_TRUE(driver.tap("ui_dream_stageselect_btn_start.png")); }, TOLM_MODE_DREAM, 2001);
    EXPECT_EQ(GameController::DB_getDiamond(DataController::DB_NAME), 150) << "paid once";
}

TEST_F(LockedEntries, TheDailyEntryUnderALockIsToldOnceAndPaysOnlyOnceTheLockHasGone) {
    openDailyCards(10);
    {
        const LockedSave locked;
        ASSERT_TRUE(driver.tap("Normal Trial"));
        expectToldOnceUnreadable();
        EXPECT_FALSE(driver.sees("You have no entries left"));
        EXPECT_FALSE(driver.sees("Stage 1"));
    }
    ASSERT_TRUE(driver.tap("Normal Trial"));
    driver.wait(0.5f);
    enterUnderLock([this] { ASSERT_TRUE(driver.tap("Stage 1")); }, TOLM_MODE_ENDLESS, 1);
    EXPECT_EQ(GameController::getEndlessScore(), 0);
    EXPECT_EQ(DataController::getEndlessDifficulty(), 1);
}

/// The way down, locked by another program's lock, by its write under way, or by its read under way, which would let
/// the run be made and read into memory and keep out the commit of what its steps wrote.
class LockedWayDown : public LockedEntries, public testing::WithParamInterface<LockedSave::Kind> {};

TEST_P(LockedWayDown, ADailyRunLockedBeforeItIsMadeWaitsAndIsMadeOfTheStageChosen) {
    lockTheWayDown([] { return true; }, GetParam());
}

TEST_P(LockedWayDown, ADailyRunLockedOnceItIsMadeWaitsAndBuildsItsFloorOfTheStageChosen) {
    lockTheWayDown([] { return runOffered() != 0; }, GetParam());
}

static std::string kindName(const testing::TestParamInfo<LockedSave::Kind>& kind) {
    switch (kind.param) {
        case LockedSave::Exclusive: return "Exclusive";
        case LockedSave::Writing: return "Writing";
        case LockedSave::Reading: return "Reading";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(Kinds, LockedWayDown,
                         testing::Values(LockedSave::Exclusive, LockedSave::Writing, LockedSave::Reading), kindName);

TEST_F(LockedEntries, TheTitlesStartUnderALockOffersNoCreationAndLeadsIntoTheTownOnceTheLockHasGone) {
    driver.show(MainScene::createScene());
    driver.wait(1);
    closeAnnouncementBoard();
    {
        const LockedSave locked;
        ASSERT_TRUE(driver.tap("ui_main_btn_startgame2.png"));
        EXPECT_FALSE(driver.sees(kCreationHeading));
        EXPECT_FALSE(driver.sees("LoadingLayer"));
        expectToldOnceUnreadable();
    }
    EXPECT_FALSE(driver.sees(kCreationHeading));
    ASSERT_TRUE(driver.tap("ui_main_btn_startgame2.png"));
    ASSERT_TRUE(driver.until("TownsRootLayer"));
    EXPECT_FALSE(driver.sees(kCreationHeading));
}
