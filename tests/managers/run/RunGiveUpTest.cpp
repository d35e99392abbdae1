#include "managers/run/RunGiveUp.h"

#include "Layer/shell/LoadingSteps.h"
#include "engine/io/Files.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/RunHandover.h"
#include "roles/hero/HeroManager.h"
#include "state/StoredManager.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/AgreeingPlayer.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/LockedSave.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WholeSave.h"
#include "tests/support/WriteKills.h"

using namespace engine;

namespace {

using Save = WholeSave;

class RunGiveUp : public DungeonTest {
protected:
    /// A run of `mode` that drank a boost and hired the explorer, saved on its floor and killed; the next start
    /// comes to the town, which finds it waiting to be continued.
    void cutOffRun(TOLM_MODE mode) {
        enterDungeon(3, mode);
        EquipmentManager& bag = *EquipmentManager::getInstance();
        bag.drinkItem(bag.createEquipmentOrItem(mode, sample::kGoldBoost));
        HeroManager& hero = *HeroManager::getInstance();
        hero.wasExplorer = true;
        hero.explorerLevel = 2;
        {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(hero.updateExplorerData(mode, true));
        }
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::NextFloor));
        forgetAsAKillWould();
        for (int step = 0; step <= kLastLoadingStep; ++step) runLoadingStep(LOADING_TYPE::TitleToTown, step);
        ASSERT_TRUE(DataController::getIsCrash());
    }

    /// The save as a give-up leaves it, played in a process of its own; the save is then put back.
    static Save givenUp() {
        const std::string path = DataController::databasePath();
        DBUtil::releaseFiles();
        const std::string bytes = files::read(path).value_or("");
        inAnotherProcess([] { return run_give_up::giveUp(run_give_up::From::Town) == run_give_up::GiveUp::Given; });
        DBUtil::releaseFiles();
        const Save after = wholeSave();
        DBUtil::releaseFiles();
        files::write(path, bytes);
        files::remove(path + "-journal");
        return after;
    }
};

}  // namespace

TEST_F(RunGiveUp, ACutOffRunGivenUpAtAKillOfAnyWriteStillWaitsWholeOrIsLetGoWhole) {
    for (const TOLM_MODE mode : {TOLM_MODE_NORMAL, TOLM_MODE_ENDLESS}) {
        cutOffRun(mode);
        const Save before = wholeSave();
        const Save after = givenUp();
        ASSERT_NE(before, after);
        const int kills = killAtEveryWrite([] { (void)run_give_up::giveUp(run_give_up::From::Town); },
                                           [&] {
                                               const Save now = wholeSave();
                                               return now == before || now == after;
                                           });
        EXPECT_GE(kills, 2) << mode;

        EXPECT_EQ(run_give_up::giveUp(run_give_up::From::Town), run_give_up::GiveUp::Given);
        EXPECT_EQ(wholeSave(), after) << mode;
        EXPECT_FALSE(DataController::getIsCrash());
        EXPECT_TRUE(isRunCopySpent()) << "a flag that outlived the give-up counts for nothing";
        EXPECT_EQ(game().getChooseTolmMode(), TOLM_MODE_NORMAL);
        EXPECT_EQ(GameController::getNeedShowEndlessModeGameOver(), mode == TOLM_MODE_ENDLESS);
        EXPECT_TRUE(EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::ItemPlus).empty());
        HeroManager& hero = *HeroManager::getInstance();
        hero.readTempExplorerData(TOLM_MODE_NORMAL, true);
        EXPECT_FALSE(hero.wasExplorer);
    }
}

TEST_F(RunGiveUp, ADreamOrDailyRunGivenUpOnTheWayHomeAtAKillOfAnyWriteIsLetGoWithItsBoardOrStillWaits) {
    for (const TOLM_MODE mode : {TOLM_MODE_DREAM, TOLM_MODE_ENDLESS}) {
        enterDungeon(mode == TOLM_MODE_DREAM ? 2001 : 1, mode);
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::NextFloor));
        run().destroyHero();
        run().clearAll();
        const auto boardQueued = [mode] {
            return mode == TOLM_MODE_DREAM ? GameController::getNeedShowDreamModeGameOver()
                                           : GameController::getNeedShowEndlessModeGameOver();
        };
        ASSERT_FALSE(boardQueued());
        const int kills = killAtEveryWrite(
            [] {
                // The loading's steps that give the run up, before the town is loaded.
                for (int step = 1; step <= 3; ++step) runLoadingStep(LOADING_TYPE::GiveUpRun, step);
            },
            [&] {
                const bool letGo = isRunCopySpent();
                EXPECT_EQ(boardQueued(), letGo) << mode;
                return boardQueued() == letGo;
            });
        EXPECT_GE(kills, 1) << mode;
        for (int step = 0; step <= kLastLoadingStep; ++step) runLoadingStep(LOADING_TYPE::GiveUpRun, step);
        EXPECT_TRUE(boardQueued());
        EXPECT_TRUE(isRunCopySpent());
    }
}

TEST_F(RunGiveUp, AGiveUpThatTheSaveRefusesLeavesTheRunWaiting) {
    cutOffRun(TOLM_MODE_ENDLESS);
    DataController::setNextTolmRewardIDs("93001,5;93002,1");
    const Save before = wholeSave();
    {
        const RefusedWrites full;
        EXPECT_EQ(run_give_up::giveUp(run_give_up::From::Town), run_give_up::GiveUp::NotSaved);
    }
    EXPECT_EQ(wholeSave(), before);
    EXPECT_TRUE(DataController::getIsCrash());
    EXPECT_FALSE(isRunCopySpent());
    EXPECT_EQ(game().getChooseTolmMode(), TOLM_MODE_ENDLESS) << "what the town holds is read again";
    EXPECT_EQ(DataController::getNextTolmRewardIDs(), "93001,5;93002,1") << "the stairs' cards wait with the run";

    EXPECT_EQ(run_give_up::giveUp(run_give_up::From::Town), run_give_up::GiveUp::Given);
    EXPECT_EQ(DataController::getNextTolmRewardIDs(), "");
}

// While another program holds the save locked, the give-up reads nothing to let go, changes nothing and tells once:
// the run waits with its boost, to be given up once the lock has gone.
TEST_F(RunGiveUp, AGiveUpWhileTheSaveIsLockedLetsNothingGoAndTellsOnce) {
    cutOffRun(TOLM_MODE_ENDLESS);
    const Save before = wholeSave();
    AgreeingPlayer player;
    serveNotices(&player);
    {
        const LockedSave locked;
        EXPECT_EQ(run_give_up::giveUp(run_give_up::From::Town), run_give_up::GiveUp::Unreadable);
    }
    serveNotices(nullptr);
    EXPECT_EQ(player.told, std::vector{localText(kUnreadableText)});
    EXPECT_EQ(wholeSave(), before);
    EXPECT_TRUE(DataController::getIsCrash());
    EXPECT_EQ(game().getChooseTolmMode(), TOLM_MODE_ENDLESS);
    EXPECT_FALSE(EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::ItemPlus).empty()) << "the boost drunk";

    EXPECT_EQ(run_give_up::giveUp(run_give_up::From::Town), run_give_up::GiveUp::Given);
    EXPECT_TRUE(isRunCopySpent());
}

// A run given up on its way home while another program holds the save, locked, writing, or reading through the
// give-up's commit: the loading's first step lets nothing go and answers that the loading must wait, told once that
// the save is held, and the same step gives the run up once the hold has gone. Going on would read the town from a
// save that refuses it, or leave the run waiting in a town reached.
TEST_F(RunGiveUp, TheLoadingsGiveUpUnderAnotherProgramsHoldWaitsAndLetsTheRunGoOnceItHasGone) {
    for (const LockedSave::Kind kind : {LockedSave::Exclusive, LockedSave::Writing, LockedSave::Reading}) {
        SCOPED_TRACE(kind == LockedSave::Writing   ? "a write under way"
                     : kind == LockedSave::Reading ? "a read"
                                                   : "a lock");
        enterDungeon(3, TOLM_MODE_NORMAL);
        EquipmentManager& bag = *EquipmentManager::getInstance();
        bag.drinkItem(bag.createEquipmentOrItem(TOLM_MODE_NORMAL, sample::kGoldBoost));
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::NextFloor));
        run().destroyHero();
        run().clearAll();
        const Save before = wholeSave();
        AgreeingPlayer player;
        serveNotices(&player);
        {
            const LockedSave locked(kind);
            EXPECT_TRUE(runLoadingStep(LOADING_TYPE::GiveUpRun, 0));
            EXPECT_FALSE(runLoadingStep(LOADING_TYPE::GiveUpRun, 1)) << "the loading waits";
        }
        serveNotices(nullptr);
        EXPECT_EQ(player.told, std::vector{localText(kUnreadableText)});
        EXPECT_EQ(wholeSave(), before);
        EXPECT_FALSE(isRunCopySpent());
        EXPECT_FALSE(bag.getGoodsVec(GOODS_TYPE::ItemPlus).empty()) << "the boost drunk";

        EXPECT_TRUE(runLoadingStep(LOADING_TYPE::GiveUpRun, 1));
        EXPECT_TRUE(isRunCopySpent());
        EXPECT_TRUE(bag.getGoodsVec(GOODS_TYPE::ItemPlus).empty());
    }
}
