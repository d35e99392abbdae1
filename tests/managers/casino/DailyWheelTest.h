#pragma once

#include "managers/casino/DailyWheel.h"
#include "managers/casino/SpinnerRecord.h"
#include "tests/data/InventoryTest.h"

/// A day's wheel whose area a carries kind a, the goods of the fourth zone being potions.
class DailyWheelTest : public InventoryTest {
protected:
    DailyWheelTest() {
        SpinnerRecord::initTable();
        for (int area = 1; area <= SpinnerRecord::kAreas; ++area)
            SpinnerRecord::setArea(area, area, area == REWARD_ZONE4_GOODS ? sample::kPotion : 0);
        SpinnerRecord::setCanRotate(true);
    }

    static std::vector<int> kinds() {
        std::vector<int> all;
        for (int kind = 1; kind <= SpinnerRecord::kAreas; ++kind) all.push_back(kind);
        return all;
    }

    /// A roll of 0 to 99 that draws the kind.
    static std::uint32_t rollFor(int kind) {
        const int rolls[] = {0, 2, 10, 13, 21, 29, 36, 46, 64, 82};
        return static_cast<std::uint32_t>(rolls[kind - 1]);
    }

    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }
};
