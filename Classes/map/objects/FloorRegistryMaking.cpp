/*
 * Builds chests, drops and story pages from the treasure tables, without placing or listing them.
 * Loot that comes from a prize pool needs just its kind and pool, while chests that stand on the
 * floor also get their looks through initShow.
 */
#include "foundation/TreasureTables.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/story/DramaManager.h"
#include "map/objects/DramaObject.h"
#include "map/objects/FloorRegistry.h"
#include "map/objects/TreasureItem.h"

using namespace engine;

namespace {

TreasureItem* lootFromPool(OccupyType kind, int poolId) {
    TreasureItem* loot = TreasureItem::create();
    loot->kind = kind;
    loot->setPrizePoolPlistID(poolId);
    return loot;
}

const TreasureItemManager& tables() { return *TreasureItemManager::getInstance(); }

}  // namespace

TreasureItem* FloorRegistry::makeChest(TOLM_MODE mode, int difficulty, int floorCode, int objectId, OccupyType kind,
                                       bool opened) {
    // A monster's drop carries the monster's id as objectId, and this way always asks for its
    // first pool.
    if (kind == TreasureItem::kMonsterDrop) return makeMonsterDrop(mode, difficulty, floorCode, objectId, 0);

    const Table floor = tables().getFloorTreasure(mode, difficulty, floorCode);
    if (kind == TreasureItem::kWallLoot) {
        const Table pool = floor[KEY_WALL][KEY_PROBABILITY_PLIST_ID];
        // Wall loot without a pool is still an item, whereas a monster drop without one is null.
        return pool ? lootFromPool(kind, pool.asInt()) : TreasureItem::create();
    }

    TreasureItem* chest = TreasureItem::create();
    chest->kind = kind;
    chest->objectID = objectId;
    switch (kind) {
        case OccupyType::Chest:
            // The object id doubles as the key into the floor's boxes.
            chest->setImgAnimation(floor[KEY_BOXES][objectId][KEY_IMG_ID].asInt());
            chest->setPrizePoolPlistID(floor[KEY_BOXES][objectId][KEY_PROBABILITY_PLIST_ID].asInt());
            break;
        case OccupyType::Gold:
            chest->coinMin = floor[KEY_COIN_BAG][KEY_COIN_MIN].asInt();
            chest->coinMax = floor[KEY_COIN_BAG][KEY_COIN_MAX].asInt();
            break;
        case OccupyType::Crystal:
        // These take nothing from the floor's table.
        case OccupyType::DreamEssence: break;
        // Other kinds give null, which callers must check for.
        default: return nullptr;
    }
    // Comes after the image has been set, as the look is built from here.
    chest->initShow(opened);
    return chest;
}

TreasureItem* FloorRegistry::makeMonsterDrop(TOLM_MODE mode, int difficulty, int floorCode, int monsterId,
                                             int dropIndex) {
    // All monsters of an endless floor share one list.
    const Table monsters = tables().getFloorTreasure(mode, difficulty, floorCode)[KEY_MONSTERS];
    // Outside endless mode the id picks the monster first: monster 12 with index 1 reads the
    // second pool of entry 12. In endless mode the id is ignored and index 1 reads the second pool
    // of the shared list.
    const Table pool =
        (mode == TOLM_MODE_ENDLESS ? monsters : monsters[monsterId])[KEY_PROBABILITY_PLIST_ID][dropIndex];
    return pool ? lootFromPool(TreasureItem::kMonsterDrop, pool.asInt()) : nullptr;
}

TreasureItem* FloorRegistry::makeEventChest(int eventAwardId) {
    return lootFromPool(TreasureItem::kEventChest, tables().getEventPrizePoolId(eventAwardId));
}

DramaObject* FloorRegistry::makeStoryPage(const SubDramaData* page) { return DramaObject::create(page); }

int FloorRegistry::chestObjectId(const TreasureItem* chest) const { return chest->objectID; }
