/*
 * Passes the three ways of making treasure on, arguments unchanged, to the object that
 * floorObjects() returns, and settles by chance whether a wall hides loot.
 */
#include "foundation/XqUtils.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/run/FloorObjects.h"
#include "map/model/MapManager.h"

TreasureItem* TreasureItemManager::createTreasureItem(TOLM_MODE mode, int difficulty, int floorCode, int objectId,
                                                      OccupyType kind, bool opened) {
    return floorObjects().makeChest(mode, difficulty, floorCode, objectId, kind, opened);
}

TreasureItem* TreasureItemManager::createMonsterTreasureItem(TOLM_MODE mode, int difficulty, int floorCode,
                                                             int monsterId, int dropIndex) {
    return floorObjects().makeMonsterDrop(mode, difficulty, floorCode, monsterId, dropIndex);
}

TreasureItem* TreasureItemManager::createEventTreasureItem(int eventAwardId) {
    return floorObjects().makeEventChest(eventAwardId);
}

// The level type is tested first, so a floor that is not Ordinary answers false without using up a
// random number. A roll equal to kWallLootPercent already misses.
bool TreasureItemManager::wallHidesLoot(int floorCode) {
    return MapManager::getInstance()->getLevelType(floorCode) == LevelType::Ordinary &&
           XqUtils::getRandomInt(0, 99) < kWallLootPercent;
}
