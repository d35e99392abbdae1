#include <algorithm>

#include "engine/scene/Director.h"
#include "map/model/FloorRun.h"
#include "map/model/MapManager.h"
#include "state/GameController.h"

using namespace engine;

namespace {

constexpr int kStairsObjectID = -1;
constexpr Vec2 kNeighbourOrder[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, -1}, {1, 1}, {1, -1}, {-1, 1}};

OccupyType occupantOfNpc(int objectID) {
    switch (objectID) {
        case NpcId::kGoldenTouch: return OccupyType::GoldenTouch;
        case NpcId::kEnchantment: return OccupyType::Enchantment;
        case NpcId::kExplorer: return OccupyType::Explorer;
        case NpcId::kFishPond: return OccupyType::FishPond;
        default: break;
    }
    return objectID >= kEventIDBase && objectID <= kLastEventID ? OccupyType::EventDialogue : OccupyType::None;
}

/// A clean record for the same cell that keeps its look.
TileData successorOf(const TileData& old, TileType type, OccupyType occupant, int objectID) {
    TileData tile(old.x, old.y);
    tile.type = type;
    tile.occupy(occupant, objectID);
    tile.category = old.category;
    tile.mapObjectDatas = old.mapObjectDatas;
    return tile;
}

/// A pond that comes back after an event must not forget how much has been fished from it.
void keepFishing(const TileData& old, TileData& tile) {
    tile.fishingNumber = old.fishingNumber;
    tile.fishPondRefreshNumber = old.fishPondRefreshNumber;
}

}  // namespace

void MapManager::showPlacedObject(TileData* tile) {
    floorRun().showOccupants({tile}, false, 0);
    updateMinimapAtCoord(tile->coord());
}

void MapManager::makeEventTreasure(Vec2 coord, int objectID) {
    if (const TileData* old = getTileDataAtCoord(coord))
        showPlacedObject(mapData->replace(successorOf(*old, TileType::Floor, OccupyType::Chest, objectID)));
}

void MapManager::makeRelicTreasureObject(Vec2 coord, const std::string& relicKey) {
    const TileData* old = getTileDataAtCoord(coord);
    if (!old) return;
    TileData relic(old->x, old->y);
    relic.type = TileType::Floor;
    relic.occupy(OccupyType::Relic, NpcId::kRelic);
    relic.expandField = relicKey;
    if (TileData* companion = mapData->tileAt(old->x + 1, old->y)) relic.extendOnto(*companion, OccupyType::RelicPart);
    showPlacedObject(mapData->replace(std::move(relic)));
}

bool MapManager::relicTreasureBought() const {
    return !mapData || std::ranges::none_of(mapData->tileDatas, [](const TileData* tile) {
        return tile->occupyType == OccupyType::Relic && !tile->isTriggered;
    });
}

void MapManager::makeEventMonsterTransmitNPCObject(Vec2 coord, int objectID) {
    const TileType type = objectID == kStairsObjectID ? TileType::Exit : TileType::Floor;
    placeTransmitted(coord, type, occupantOfNpc(objectID), objectID);
}

void MapManager::makeEventMonsterTransmitEventObject(Vec2 coord, int objectID) {
    placeTransmitted(coord, TileType::Floor, OccupyType::EventDialogue, objectID);
}

/// What a beaten event monster leaves behind only appears once the monster has finished dying.
void MapManager::placeTransmitted(Vec2 coord, TileType type, OccupyType occupant, int objectID) {
    const TileData* old = getTileDataAtCoord(coord);
    if (!old) return;
    TileData* tile = mapData->replace(successorOf(*old, type, occupant, objectID));
    keepFishing(*old, *tile);

    FloorRun& run = floorRun();
    if (!run.takeTransmitPending() || !runningScene()) return showPlacedObject(tile);
    const auto appear = [this, tile, floor = std::weak_ptr(mapData)] {
        if (!isCurrent(floor)) return;
        showPlacedObject(tile);
        floorRun().coverCell(tile->coord());
    };
    runningScene()->runAction(act::after(run.takeTransmitDelay(), appear));
}

void MapManager::makeEventMonster(Vec2 coord, int objectID) {
    const TileData* old = getTileDataAtCoord(coord);
    if (!old) return;
    TileData monster = successorOf(*old, old->type, OccupyType::EventMonster, objectID);
    keepFishing(*old, monster);
    monster.triggerObjectDatas = old->triggerObjectDatas;
    monster.relatedCoordinates = old->relatedCoordinates;
    monster.needBack = old->needBack;
    monster.transmitNPCObject = old->transmitNPCObject;
    monster.transmitEventObject = old->transmitEventObject;
    monster.isElite = true;
    showPlacedObject(mapData->replace(std::move(monster)));
}

void MapManager::makeAroundEventDialogue(int objectID, Vec2 coord) {
    if (!tables_.events.has(objectID) || GameController::getInstance()->currentScene != GameScene::Dungeon) return;
    Coords candidates{coord};
    if (coord == kNoCoord) {
        candidates.clear();
        for (const Vec2 offset : kNeighbourOrder) candidates.push_back(heroCell() + offset);
    }
    for (const TileData* tile : tilesAt(candidates))
        if (tile->isReachableTile()) return makeEventMonsterTransmitEventObject(tile->coord(), objectID);
}

bool MapManager::isFreeTarget(Vec2 coord) const {
    const TileData* tile = getTileDataAtCoord(coord);
    return tile && tile->isReachableTile() && coord != heroCell();
}

Vec2 MapManager::placeAround(Vec2 point, int objectID, Placement place) {
    for (const Vec2 offset : kNeighbourOrder) {
        if (!isFreeTarget(point + offset)) continue;
        (this->*place)(point + offset, objectID);
        return point + offset;
    }
    return {};
}

Vec2 MapManager::makeTargetAroundEventTreasure(Vec2 point, int objectID) {
    return placeAround(point, objectID, &MapManager::makeEventTreasure);
}

Vec2 MapManager::makeTargetAroundEventMonster(Vec2 point, int objectID) {
    return placeAround(point, objectID, &MapManager::makeEventMonster);
}

Vec2 MapManager::makeTargetAroundEventNPCObject(Vec2 point, int objectID) {
    return placeAround(point, objectID, &MapManager::makeEventMonsterTransmitNPCObject);
}

Vec2 MapManager::makeTargetBackRoomEntranceEventMonster(int objectID) {
    const Vec2 entrance = mapData->backRoomEntrance;
    if (isFreeTarget(entrance)) makeEventMonster(entrance, objectID);
    return entrance;
}
