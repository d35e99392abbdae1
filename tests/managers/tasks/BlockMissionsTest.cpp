/*
 * Checks how missions are drawn from the player's current block, completed and replaced, and how a
 * run starts from a copy of them. In table_Task a _taskStatus of -1 is an idle mission and 0 one
 * just drawn, while rows 100001 and 100002 keep the current block and the count of draws. Tests
 * change rows by SQL and then call the manager, which has to load them again before it sees the
 * change. Results are read both from the manager's working list and from the table, because the
 * two can part when a commit fails.
 */
#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "managers/tasks/NotesTaskManager.h"
#include "tests/state/StateTest.h"
#include "tests/support/LockedSave.h"

using namespace engine;

namespace {

class BlockMissions : public StateTest {
protected:
    static NotesTaskManager& missions() { return *NotesTaskManager::getInstance(); }

    // The two bookkeeping rows come first in this list, so drawn missions start at index 2.
    static std::vector<int> workingIds() {
        std::vector<int> ids;
        for (const auto& mission : missions().missions()) ids.push_back(mission->id);
        return ids;
    }

    // Reads the saved table, not the temp one. A missing row gives -99, which cannot be taken for
    // the idle status -1.
    static int stored(int id, const char* column) {
        const auto row = sql::firstRow("select * from table_Task where _taskId = " + std::to_string(id));
        return row ? row->getInt(column) : -99;
    }

    // Changes the row behind the manager's back; the working list follows with the next
    // initLocalData().
    static void setCurrentBlock(int block) {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(sql::run("update table_Task set _taskDes = " + std::to_string(block) + " where _taskId = 100001"));
    }
};

TEST_F(BlockMissions, TheTablesHoldTheMissionsByIdThenTheBookkeepingRows) {
    missions().initTable();
    const sql::Rows rows = sql::query("select * from table_Task");
    std::vector<int> ids;
    for (const sql::Row& row : rows) ids.push_back(row.getInt("_taskId"));
    EXPECT_EQ(ids, (std::vector{1, 2, 3, 4, 5, 6, 7, 100001, 100002}));
    EXPECT_EQ(stored(100001, "_taskDes"), 1) << "the current block";
    EXPECT_EQ(stored(100002, "_taskTarget"), 11) << "the highest block";
    // The temp table is created with the same number of rows, ready for a run to overwrite.
    EXPECT_EQ(sql::query("select * from table_Task_temp").size(), rows.size());
}

TEST_F(BlockMissions, TheCurrentBlockReaderTakesTheBlockRowsNumber) {
    missions().initTable();
    const auto readBlock = [](const std::string& where) {
        // -1 is no block number, so it shows whether the reader was given a row at all.
        int block = -1;
        const sql::Access access;
        DBUtil::getDataInfo("select _taskDes from table_Task where " + where, loadCurrentTaskBlockId, &block);
        return block;
    };
    EXPECT_EQ(readBlock("_taskId = 100001"), 1) << "a new table starts at the first block";
    setCurrentBlock(27);
    EXPECT_EQ(readBlock("_taskId = 100001"), 27);
    EXPECT_EQ(readBlock("_taskId = 0"), -1) << "no row leaves the number as it was";
}

TEST_F(BlockMissions, TheFirstLoadDrawsThreeMissionsOfTheCurrentBlock) {
    missions().initTable();
    const std::vector<int> ids = workingIds();
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_EQ(ids[0], 100001);
    EXPECT_EQ(ids[1], 100002);
    // A set drops duplicates, so a size of 3 proves that the three places hold different missions.
    const std::set<int> drawn(ids.begin() + 2, ids.end());
    EXPECT_EQ(drawn.size(), 3u) << "distinct missions";
    for (const int id : drawn) {
        EXPECT_LE(id, 4) << "block 1 holds missions 1 to 4";
        EXPECT_EQ(stored(id, "_taskStatus"), 0) << "drawn in the saved table";
    }
}

TEST_F(BlockMissions, ABlockWithFewerMissionsThanPlacesGivesWhatItHas) {
    missions().initTable();
    {
        // Idling the first three missions empties the places. Without this, a reload would have
        // none to fill from block 11.
        const DBUtil::PreparingSave preparing;
        for (const int id : workingIds())
            EXPECT_TRUE(sql::run("update table_Task set _taskStatus = -1 where _taskId = " + std::to_string(id)));
    }
    setCurrentBlock(11);  // one mission only
    EXPECT_TRUE(missions().initLocalData());
    int drawn = 0;
    // The comparison adds 1 for a mission of block 11 and 0 otherwise. Mission 7 is the block's
    // sole member, so two places stay empty.
    for (const auto& mission : missions().missions()) drawn += mission->blockId == 11;
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(stored(7, "_taskStatus"), 0);
}

TEST_F(BlockMissions, ACompletionIdlesTheMissionDrawsAnotherAndCountsTheDraw) {
    missions().initTable();
    const std::vector<int> working = workingIds();
    const std::vector<int> drawn(working.begin() + 2, working.end());
    const int finished = drawn[0];
    // The draw takes the first idle row of the block, which is the mission that was never drawn.
    int neverDrawn = 1;
    while (std::ranges::count(drawn, neverDrawn)) ++neverDrawn;
    // Once the mission is finished, block 1 has two idle missions, this one and the one not drawn.
    // The source steers the draw to the latter: with 1 finished and 2 not drawn it gives 1, with 4
    // finished and 2 not drawn it gives 0. Capturing by value keeps it valid after the test's
    // locals are gone.
    random::setSource([finished, neverDrawn] { return neverDrawn < finished ? 0u : 1u; });
    EXPECT_TRUE(missions().completeSingleTask(finished));
    EXPECT_EQ(stored(finished, "_taskStatus"), -1);
    EXPECT_EQ(std::ranges::count(workingIds(), finished), 0);
    EXPECT_EQ(workingIds().size(), 5u) << "a replacement came in its place";
    // _taskDes of this row counts the draws made in the current block.
    EXPECT_EQ(stored(100002, "_taskDes"), 1) << "one draw in block 1, whose threshold is 6";
}

// A completion whose commit another program's read holds off answers so, and the save keeps the mission drawn.
TEST_F(BlockMissions, ACompletionThatAnotherProgramHoldsOffAnswersHeldAndLeavesTheMissionDrawn) {
    missions().initTable();
    const int finished = workingIds()[2];
    {
        // The lock has to last through the completion and be gone before the reload, which commits
        // as well.
        const LockedSave reading(LockedSave::Reading);
        EXPECT_EQ(missions().completeSingleTask(finished), sql::Commit::Held);
    }
    EXPECT_NE(stored(finished, "_taskStatus"), -1);
    // Loading again brings the mission back into the working list, since its row was not idled.
    EXPECT_EQ(missions().initLocalData(), sql::Commit::Kept);
    EXPECT_EQ(std::ranges::count(workingIds(), finished), 1) << "drawn still";
}

TEST_F(BlockMissions, TheReachedBlockTakesOverWhenItLiesAhead) {
    missions().initTable();
    {
        const DBUtil::PreparingSave preparing;
        // A block spans ten floors, so floor 15 of the first difficulty lies in block 2, ahead of
        // the stored block 1. The completion notices this and moves on.
        EXPECT_TRUE(game().setUnlockDifficulty(kNormal, 1));
        EXPECT_TRUE(game().setMaxFloor(kNormal, 15, 1));
    }
    EXPECT_TRUE(missions().completeSingleTask(workingIds()[2]));
    EXPECT_EQ(stored(100001, "_taskDes"), 2) << "floors 11 to 20 are block 2";
    EXPECT_EQ(stored(100002, "_taskDes"), 1) << "counted from 0 again, with the draw just made";
    const auto& working = missions().missions();
    // One mission of block 2 is enough, as the others may still be from block 1.
    EXPECT_TRUE(std::ranges::any_of(working, [](const auto& mission) { return mission->blockId == 2; }));
}

TEST_F(BlockMissions, RecordsAreSortedIntoDifficultiesAndStates) {
    // Ten blocks make a difficulty, (block - 1) / 10 + 1: block 10 gives 1, 11 gives 2 and 40
    // gives 4. Anything outside 1 to 40 gives 0.
    const struct { int block, difficulty; } blocks[] = {{10, 1}, {11, 2}, {40, 4}, {41, 0}, {0, 0}, {-3, 0}};
    for (const auto& c : blocks) {
        NotesTaskEntity mission;
        mission.blockId = c.block;
        EXPECT_EQ(mission.getTaskDifficulty(), c.difficulty) << c.block;
    }

    // With countType 1 and type 1 the status is measured against maxNum: 5 of 5 gives state 1, 4
    // of 5 gives state 2. Type 3 reaches state 1 with status 1 although maxNum is 5. With
    // countType 0 a status of 0 gives state 3, and countType 2 gives state 0 whatever was counted.
    const struct {
        int countType, type, maxNum, status, state;
    } states[] = {{1, 1, 5, 5, 1}, {1, 1, 5, 4, 2}, {1, 3, 5, 0, 2}, {1, 3, 5, 1, 1},
                  {0, 2, 5, 0, 3}, {0, 2, 5, 1, 1}, {2, 1, 5, 9, 0}};
    for (const auto& c : states) {
        NotesTaskEntity mission;
        mission.countType = c.countType;
        mission.type = c.type;
        mission.maxNum = c.maxNum;
        mission.status = c.status;
        EXPECT_EQ(NotesTaskManager::taskType(&mission), c.state) << c.countType << " " << c.type << " " << c.status;
    }
}

TEST_F(BlockMissions, RandomIndexesAreDistinctAndInRange) {
    for (int round = 0; round < 20; ++round) {
        // The upper bound is inclusive: three different numbers out of 0 to 4.
        const std::vector<int> picks = NotesTaskManager::GetRandom(3, 4);
        EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), 3u);
        EXPECT_TRUE(std::ranges::all_of(picks, [](int pick) { return pick >= 0 && pick <= 4; }));
        // Asking for 0 numbers still gives one.
        const std::vector<int> one = NotesTaskManager::GetRandom(0, 4);
        ASSERT_EQ(one.size(), 1u);
        EXPECT_LE(one[0], 4);
    }
}

TEST_F(BlockMissions, ARunStartCopiesTheMissionsUnlessTheLastRunWasCut) {
    missions().initTable();
    {
        const DBUtil::PreparingSave preparing;
        // 3 is a mark that no draw or completion writes, so finding it in the temp table proves
        // that the row was copied.
        EXPECT_TRUE(sql::run("update table_Task set _taskStatus = 3 where _taskId = 4"));
    }
    // A resumed run must keep its own temp rows, so nothing is copied here. Afterwards the copy is
    // made even with the saved crash mark set, which shows that isCrashResume decides.
    game().isCrashResume = true;
    EXPECT_TRUE(missions().intoTolm());
    EXPECT_NE(sql::firstRow("select * from table_Task_temp where _taskId = 4")->getInt("_taskStatus"), 3);
    game().isCrashResume = false;
    // As the mark stands while a fresh run is made.
    DataController::setIsCrash(true);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(missions().intoTolm());
    }
    EXPECT_EQ(sql::firstRow("select * from table_Task_temp where _taskId = 4")->getInt("_taskStatus"), 3);
    // Both settings outlive the test object, so they are put back for the tests that follow.
    DataController::setIsCrash(false);
    missions().switchToWriteToTemp(false);
}

}  // namespace
