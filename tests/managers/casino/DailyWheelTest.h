#pragma once

#include "engine/core/Table.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/casino/DailyWheel.h"
#include "managers/casino/SignDataManage.h"
#include "managers/casino/SpinnerRecord.h"
#include "managers/tasks/NewTaskManager.h"
#include "tests/data/InventoryTest.h"

/// A day's wheel whose area a carries kind a, the goods of the fourth zone being potions.
class DailyWheelTest : public InventoryTest {
protected:
    DailyWheelTest() {
        // A spin lights a lamp of the ring, and its stop counts in the tasks.
        EXPECT_TRUE(SignDataManage::getInstance()->initTable());
        EXPECT_TRUE(NewTaskManager::getInstance()->initTable());
        EXPECT_TRUE(SpinnerRecord::initTable());
        for (int area = 1; area <= SpinnerRecord::kAreas; ++area)
            EXPECT_TRUE(SpinnerRecord::setArea(area, area, area == REWARD_ZONE4_GOODS ? sample::kPotion : 0));
        EXPECT_TRUE(SpinnerRecord::setCanRotate(true));
    }

    /// A roll of 0 to 99 that draws the kind.
    static std::uint32_t rollFor(int kind) {
        const int rolls[] = {0, 2, 10, 13, 21, 29, 36, 46, 64, 82};
        return static_cast<std::uint32_t>(rolls[kind - 1]);
    }

    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }

    /// A pass whose one task counts the spins of the wheel, loaded as in town.
    static void loadPassThatCountsSpins() {
        engine::Table::provide("battlePass.plist", mapOf({{"1", mapOf({{"battlePassExp", 100},
                                                                       {"ordinaryReward", listOf({"93001;10"})},
                                                                       {"advancedRewards", listOf({"93001;5"})}})}}));
        engine::Table::provide(
            "battlePassTask.plist",
            mapOf({{kSpinsTask, mapOf({{"type", 5}, {"num", 9}, {"battlePassExp", 10}, {"des", "5214001"}})}}));
        DataController::setNetWorkTime(1714996800);
        pass().initData();
        EXPECT_TRUE(pass().initTable());
        EXPECT_TRUE(pass().updateTable());
        pass().readSqlData(TOLM_MODE_NORMAL);
        pass().updateAdventureData();
        pass().checkResetAdventureData(false);
    }

    /// The spins that the pass's task has counted, as the save holds them.
    static int spinsCounted() {
        pass().readSqlData(TOLM_MODE_NORMAL);
        pass().updateAdventureData();
        const AdventureLicenseTaskData* task = pass().findTask(kSpinsTask);
        return task ? task->degreeOfCompletion : -1;
    }

private:
    static constexpr char kSpinsTask[] = "11";
    static AdventureLicenseManager& pass() { return *AdventureLicenseManager::getInstance(); }
};
