/*
 * Creates no chests and opens none: the three factory methods return null, and openIt() returns at
 * once.
 */
#include "managers/inventory/TreasureItemManager.h"
#include "map/objects/TreasureItem.h"

// The callback is not called, so nothing that must happen may wait for it.
void TreasureItem::openIt(std::function<void(bool)>) {}

// Null comes back for any mode, position or type; callers must test it before placing the chest.
TreasureItem* TreasureItemManager::createTreasureItem(TOLM_MODE, int, int, int, OccupyType, bool) { return nullptr; }
TreasureItem* TreasureItemManager::createMonsterTreasureItem(TOLM_MODE, int, int, int, int) { return nullptr; }
TreasureItem* TreasureItemManager::createEventTreasureItem(int) { return nullptr; }
