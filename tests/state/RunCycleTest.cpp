/*
 * Follows the game state through whole runs: entering, gaining, committing, and then returning
 * alive, dying or crashing. While a run lasts, its gains are in memory and, after a commit, in the
 * run's own table; the save gets them on a return alive. Tests therefore compare three places: the
 * state in memory, the run's row and the save's row. Values written in town or inside a
 * PreparingSave follow other rules, which the later tests set apart.
 */
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "tests/state/StateTest.h"

namespace {

class RunCycle : public StateTest {
protected:
    using Counters = std::array<int, 9>;

    // The positions follow the order in counters(), and the gains are 1 to 9 in that order, so two
    // counters swapped on the way home would be noticed. Gold starts at 100 and therefore ends at
    // 101.
    static constexpr Counters kNewGame{100, 0, 0, 0, 0, 0, 0, 0, 0};
    static constexpr Counters kAfterGains{101, 2, 3, 4, 5, 6, 7, 8, 9};

    static void gainOfEverything(TOLM_MODE mode) {
        EXPECT_TRUE(game().addGold(mode, 1));
        EXPECT_TRUE(game().addErmn(mode, 2));
        EXPECT_TRUE(game().addErms(mode, 3));
        EXPECT_TRUE(game().addRunesScore(mode, 4));
        EXPECT_TRUE(game().addPetBook(mode, 5));
        EXPECT_TRUE(game().addSlotMachine(mode, 6));
        EXPECT_TRUE(game().addHugeGoldCoin(mode, 7));
        EXPECT_TRUE(game().addStrengtheningStone(mode, 8));
        EXPECT_TRUE(game().addModificationHammer(mode, 9));
    }

    static Counters counters(TOLM_MODE mode) {
        const GameController& state = game();
        return {state.getGold(mode),
                state.getErmn(mode),
                state.getErms(mode),
                state.getRunesScore(mode),
                state.getPetBook(mode),
                state.getSlotMachine(mode),
                state.getHugeGoldCoin(mode),
                state.getStrengtheningStone(mode),
                state.getModificationHammer(mode)};
    }
};

/// The two modes whose gains can be brought home.
class WakingRun : public RunCycle, public testing::WithParamInterface<TOLM_MODE> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Modes, WakingRun, testing::Values(TOLM_MODE_NORMAL, TOLM_MODE_ENDLESS));

TEST_P(WakingRun, AllGainsSurviveAReturnAlive) {
    enterRun(GetParam());
    gainOfEverything(GetParam());
    // Passing false reads the save's row, which must still hold the starting gold while the run
    // goes on.
    EXPECT_EQ(GameController::getGold(GetParam(), false), 100);
    returnAlive();
    EXPECT_EQ(counters(kNormal), kAfterGains);
}

TEST_P(WakingRun, ACrashResumesFromTheLastCommitAndADeathDropsIt) {
    enterRun(GetParam());
    gainOfEverything(GetParam());
    EXPECT_TRUE(game().setCurrentFloor(7));
    EXPECT_TRUE(game().commitDataToDB(GetParam()));
    // Comes after the commit, so the crash loses it: gold resumes at 101, not 601.
    EXPECT_TRUE(game().addGold(GetParam(), 500));

    crashAndResume();
    EXPECT_EQ(game().getChooseTolmMode(), GetParam());
    EXPECT_EQ(counters(GetParam()), kAfterGains);
    EXPECT_EQ(game().getCurrentFloor(), 7);

    die();
    EXPECT_EQ(counters(kNormal), kNewGame);
    EXPECT_EQ(game().getCurrentFloor(), 2001);

    // This run crashes before committing anything of its own. Whatever it resumes from must be the
    // state it entered with, not the row committed by the run that ended in death.
    enterRun(GetParam());
    crashAndResume();
    EXPECT_EQ(counters(GetParam()), kNewGame) << "the dead run must not come back";
}

TEST_F(RunCycle, ACommitAfterAnotherWriteOrARollbackStillStoresEverything) {
    enterRun(kNormal);
    const std::string runRow = DataController::makeTableName(TABLE_GAMECONTROLLER_NAME, true);
    // What happens between two commits: nothing, a foreign write to the run's row, or a commit
    // that is rolled back. In the last two the row no longer holds what the state last sent, so a
    // commit that sends only changes would leave it wrong.
    const std::function<void()> meddlers[] = {
        [] {},
        [&runRow] {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(sql::run(sql::update(runRow, {{"_gold", 7}, {"_currentFloor", 8}})));
        },
        [] {
            sql::Transaction abandoned;
            // The rollback undoes the row but not the memory, so these 5 gold are still in the
            // state and the next commit has to store them.
            EXPECT_TRUE(game().addGold(kNormal, 5));
            EXPECT_TRUE(game().commitDataToDB(kNormal));
            abandoned.abandon();
        },
    };
    for (std::size_t round = 0; round < std::size(meddlers); ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(game().addGold(kNormal, 1));
        EXPECT_TRUE(game().setCurrentFloor(static_cast<int>(round) + 20));
        EXPECT_TRUE(game().commitDataToDB(kNormal));
        meddlers[round]();
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().commitDataToDB(kNormal));
        }
        // Compares the row with memory rather than with fixed numbers, because the gold carries
        // over from round to round.
        EXPECT_EQ(GameController::getGold(kNormal, true), game().getGold(kNormal));
        EXPECT_EQ(GameController::DB_getCurrentFloor(true), game().getCurrentFloor());
    }
}

TEST_F(RunCycle, OfADreamOnlyTheBestFloorIsBroughtHome) {
    enterRun(kDream);
    gainOfEverything(kDream);
    EXPECT_TRUE(game().setMaxFloor(kDream, 12, 2));
    EXPECT_TRUE(game().commitDataToDB(kDream));

    crashAndResume();
    // A dream has gold of its own that starts at 300, so one more makes 301; on the return it goes
    // back to 300.
    EXPECT_EQ(counters(kDream), (Counters{301, 2, 3, 4, 5, 6, 7, 8, 9}));

    returnAlive();
    EXPECT_EQ(counters(kNormal), kNewGame);
    EXPECT_EQ(game().getGold(kDream), 300);
    EXPECT_EQ(game().getMaxFloor(kDream, 2), 12);
    EXPECT_EQ(game().getMaxFloor(kNormal, 2), 0);
}

TEST_F(RunCycle, BestFloorsNeedAReturnButVisitsAndSingleValuesOutliveADeath) {
    // The death has to come first: after a return alive the best floor 35 would already be in the
    // save, and the 0 expected after a death could not be seen.
    for (const bool survives : {false, true}) {
        enterRun(kNormal);
        EXPECT_TRUE(game().setMaxFloor(kNormal, 35, 4));
        EXPECT_TRUE(game().setCheckPoint(kNormal, 4, 3));
        EXPECT_TRUE(game().setVisitMaxFloor(kNormal, 4, 36));
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setChooseEquipID(kNormal, 2));
            EXPECT_TRUE(GameController::setRevivalTimes(3));
        }
        EXPECT_TRUE(game().commitDataToDB(kNormal));
        survives ? returnAlive() : die();

        EXPECT_EQ(game().getMaxFloor(kNormal, 4), survives ? 35 : 0);
        EXPECT_EQ(game().getCheckPoint(kNormal, 4), survives ? 3 : 0);
        // The visit was set for difficulty 4 and is read through 3, so these two share a value,
        // while 2 still has its starting 1.
        EXPECT_EQ(game().getVisitMaxFloor(kNormal, 3), 36);
        EXPECT_EQ(game().getVisitMaxFloor(kNormal, 2), 1);
        // Set for kNormal and read for kEndless: the two modes share the chosen set.
        EXPECT_EQ(game().getChooseEquipID(kEndless), 2);
        EXPECT_EQ(GameController::getRevivalTimes(), 3);
    }
}

TEST_F(RunCycle, ARunOfAnotherModeKeepsDifficultiesWonInTown) {
    {
        const DBUtil::PreparingSave preparing;
        // Won before the run starts, so they are in the save already. The return of a run in a
        // third mode must not write older values over them.
        EXPECT_TRUE(game().setFinishDiffculty(kNormal, 1));
        EXPECT_TRUE(game().setFinishDiffculty(kDream, 2));
    }
    enterRun(kEndless);
    returnAlive();
    EXPECT_EQ(game().getFinishDiffculty(kNormal), 1);
    EXPECT_EQ(game().getFinishDiffculty(kDream), 2);
}

TEST_F(RunCycle, ADifficultyWonBeforeACrashIsStillWon) {
    enterRun(kNormal);
    EXPECT_TRUE(game().setFinishDiffculty(kNormal, 1));
    EXPECT_TRUE(game().setUnlockDifficulty(kNormal, 2));
    // The commit is what carries the win across the crash; the return alive then takes it from the
    // run into the save.
    EXPECT_TRUE(game().commitDataToDB(kNormal));
    crashAndResume();
    returnAlive();
    EXPECT_TRUE(game().getIsFinishDiffculty(kNormal, 1));
    EXPECT_EQ(game().getUnlockDifficulty(kNormal), 2);
}

TEST_F(RunCycle, LoadingAnotherSaveForgetsTheChosenSets) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseEquipID(kNormal, 2));
        // Both modes are moved off the starting value 1, so a choice left in memory from the
        // dropped save would show up as 2.
        EXPECT_TRUE(game().setChooseEquipID(kDream, 2));
        GameController::dropTable();
    }
    EXPECT_TRUE(GameController::initTable());
    game().updateData(kNormal, false);
    EXPECT_EQ(game().getChooseEquipID(kNormal), 1);
    EXPECT_EQ(game().getChooseEquipID(kDream), 1);
}

TEST_F(RunCycle, ASaveThatLostItsRunTableGetsOneThatBringsTheRunHome) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(kNormal, 4000));
        ASSERT_TRUE(sql::run("drop table " + DataController::makeTableName(TABLE_GAMECONTROLLER_NAME, true)));
    }
    EXPECT_TRUE(GameController::initTable());
    // Called a second time because it must not add another row to the table it has just made, as
    // the row count at the end confirms.
    EXPECT_TRUE(GameController::initTable());

    enterRun(kNormal);
    EXPECT_TRUE(game().addGold(kNormal, 5));
    EXPECT_TRUE(game().setCurrentFloor(2003));
    returnAlive();

    // 100 to start with, 4000 added in town and 5 in the run make 4105: the rebuilt run table took
    // over the save's gold instead of starting from a new game.
    EXPECT_EQ(game().getGold(kNormal), 4105);
    EXPECT_EQ(game().getCurrentFloor(), 2003);
    EXPECT_EQ(sql::query(sql::select(DataController::makeTableName(TABLE_GAMECONTROLLER_NAME, true))).size(), 1u);
}
