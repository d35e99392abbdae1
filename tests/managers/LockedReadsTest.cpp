#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "foundation/Answers.h"
#include "foundation/Sql.h"
#include "foundation/TreasureTables.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/casino/SignDataManage.h"
#include "managers/casino/SpinnerRecord.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/tasks/NotesTaskManager.h"
#include "tests/state/StateTest.h"
#include "tests/support/LockedSave.h"

namespace {

using ManagersReads = StateTest;

/// Reads inside an operation that changes nothing, as one that decides on what it read would.
void inside(const std::function<void()>& read) {
    sql::Transaction operation;
    read();
    operation.abandon();
}

// The readers of a manager's own rows take a read that failed for their fallback only outside an operation: inside one
// the check build stops there, naming the caller, since the operation would decide on what the save never gave. A
// table that the save lacks is no failure: it holds nothing.
TEST_F(ManagersReads, AFailedReadTakenForItsFallbackInsideAnOperationStopsTheCheckBuild) {
#ifndef TOLM_STOP_AT_OPEN_TRANSACTION
    GTEST_SKIP() << "only the check build stops there";
#else
    const struct {
        const char* what;
        std::function<void()> read;
    } readers[] = {
        {"the daily wheel's spins", [] { EXPECT_EQ(SpinnerRecord::spins(), 0); }},
        {"the lamps lit", [] { EXPECT_EQ(SignDataManage::getInstance()->getSignLampNumber(), 0); }},
        {"the lamps' reward", [] { EXPECT_EQ(SignDataManage::getInstance()->storedReward().kind, 0); }},
        {"the wings", [] { EXPECT_FALSE(TreasureItemManager::getInstance()->DB_isCanGetWings()); }},
        {"an achievement's total", [] { EXPECT_EQ(AchievementManager::getInstance()->getMaxCoins(), 0); }},
    };
    for (const auto& [what, read] : readers) {
        SCOPED_TRACE(what);
        EXPECT_EXIT((inside(read), _exit(0)), testing::ExitedWithCode(0), "") << "a save without the table";
    }
    {
        // A new game's tables, which hold nothing yet.
        const DBUtil::PreparingSave preparing;
        notActedOn(SpinnerRecord::initTable(), "judged");
        notActedOn(SignDataManage::getInstance()->initTable(), "judged");
        notActedOn(TreasureItemManager::getInstance()->initTreasureWingsTable(), "judged");
        notActedOn(AchievementManager::getInstance()->initTable(), "judged");
        for (const char* table : {TABLE_SPINNER, TABLE_LAMP, TABLE_TREASURE_WINGS, "table_Achievement"})
            EXPECT_TRUE(DataController::tableIsExist(table)) << table;
    }
    const LockedSave locked;
    for (const auto& [what, read] : readers) {
        SCOPED_TRACE(what);
        EXPECT_EXIT((read(), _exit(0)), testing::ExitedWithCode(0), "") << "outside an operation";
        EXPECT_DEATH(inside(read),
                     "A read of the save that failed inside an operation was taken for its fallback, by "
                     ".*tests/managers/LockedReadsTest\\.cpp");
    }
#endif
}

// The block missions are drawn from the save, and their tables made again once a process when they are not whole:
// while another program holds it locked, neither happens, and the missions shown stay as they were.
TEST_F(ManagersReads, TheBlockMissionsAreNeitherDrawnNorMadeAgainWhileTheSaveCannotBeRead) {
    NotesTaskManager& missions = *NotesTaskManager::getInstance();
    missions.initTable();
    ASSERT_TRUE(missions.initLocalData());
    const auto shown = [&missions] {
        std::vector<int> ids;
        for (const auto& mission : missions.missions()) ids.push_back(mission->id);
        return ids;
    };
    const std::vector<int> before = shown();
    const sql::Rows rowsBefore = sql::query("select * from table_Task");
    {
        const LockedSave locked;
        EXPECT_FALSE(missions.initLocalData());
        EXPECT_EQ(shown(), before);
    }
    EXPECT_EQ(sql::query("select * from table_Task"), rowsBefore);
    EXPECT_TRUE(missions.initLocalData());
    EXPECT_EQ(shown(), before);
}

}  // namespace
