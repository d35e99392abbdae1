/*
 * Gives loot tests short ways to the loot manager and the luck, and builds two linked tables: a
 * pool weighs award lists, and an award list weighs goods, with ids and weights matched by
 * position. The luck lives in a shared manager, so a test sets it before the roll that needs it.
 */
#pragma once

#include "foundation/DBUtil.h"
#include "foundation/TreasureTables.h"
#include "managers/inventory/TreasureItemManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "tests/data/InventoryTest.h"

/// A new game's inventory with the loot tables, and small weighted tables of a test's own.
class LootTest : public InventoryTest {
protected:
    static TreasureItemManager& loot() { return *TreasureItemManager::getInstance(); }
    static void setLuck(int luck) { TolmBuffManager::getInstance()->luckAddition = luck; }

    static engine::Value pool(std::initializer_list<int> lists, std::initializer_list<int> weights) {
        return mapOf({{"award_pool", listOf(lists)}, {"weight", listOf(weights)}, {"extra_luck", 50}});
    }

    static engine::Value awards(std::initializer_list<int> goods, std::initializer_list<int> weights) {
        return mapOf({{"award_id", listOf(goods)}, {"weight", listOf(weights)}});
    }

    static void provideWeightedTables() {
        // List 9 has no row below and list 3 weighs 0, so pool 8000000 draws from lists 1 and 2
        // alone, 3 to 1 without luck. Neither of the other two pools can be won.
        engine::Table::provide("newAwardPoolList.plist", mapOf({{"8000000", pool({1, 9, 2, 3}, {3, 50, 1, 0})},
                                                                {"8000001", pool({1}, {0})},
                                                                {"8000002", pool({4}, {1})}}));
        engine::Table::provide("newAwardList.plist", mapOf({{"1", awards({11}, {1})},
                                                            {"2", awards({21, 22}, {2, 1})},
                                                            {"3", awards({31}, {1})},
                                                            {"4", awards({41}, {0})}}));
    }

    // Moves to the floor first, as what the box holds depends on it; the mode stays as the test
    // chose it.
    static int openWingsBoxOn(int floor, bool anotherOneIsClosed = false) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setCurrentFloor(floor));
        }
        return loot().openWingsBox(0, anotherOneIsClosed);
    }
};
