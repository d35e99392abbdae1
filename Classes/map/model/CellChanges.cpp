#include <algorithm>

#include "map/model/CellMath.h"
#include "map/model/MapManager.h"

using namespace engine;

namespace {

/// These leave the floor when they are used up; everything else stays and shows that it was triggered.
constexpr OccupantSet kGoneOnceUsed{{OccupyType::Monster},
                                    {OccupyType::Boss},
                                    {OccupyType::Decoration, OccupyType::DecorationPart},
                                    {OccupyType::TavernKeeper},
                                    {OccupyType::FishPond, OccupyType::EventMonster},
                                    {OccupyType::StoryPage},
                                    {OccupyType::RebirthPool}};

/// Makes the cell part of every area that lists it.
void restoreAreaMark(const MapData& floor, TileData& tile, const CoordMap<Coords>& areas, OccupyType mark) {
    for (const auto& [owner, area] : areas) {
        if (!holds(area, tile.coord())) continue;
        tile.occupyType = mark;
        tile.relatedCoordinates.push_back(owner);
        const Cell cell = owner;
        if (TileData* ownerTile = floor.tileAt(cell.x, cell.y)) ownerTile->relatedCoordinates.push_back(tile.coord());
    }
}

void restoreAreaMarks(const MapData& floor, TileData& tile) {
    restoreAreaMark(floor, tile, floor.triggerMonsterEventCoords, OccupyType::MonsterArea);
    restoreAreaMark(floor, tile, floor.trapEventCoords, OccupyType::TrapArea);
}

}  // namespace

TileData* MapManager::changeableTile(Vec2 coord) const {
    return isCoordInBound(coord, 1) ? getTileDataAtCoord(coord) : nullptr;
}

void MapManager::setTileDataAtCoord(TileData* tile, Vec2 coord) {
    const Cell cell = coord;
    mapData->tileDataMap.set(cell.x, cell.y, tile);
}

void MapManager::updateTile(Vec2 coord, OccupyType occupant, bool notify) {
    TileData* tile = changeableTile(coord);
    if (!tile) return;
    if (std::exchange(tile->occupyType, occupant) == OccupyType::Light) refreshMiniTerrain(blockAround(coord));
    if (occupant == OccupyType::None) {
        tile->objectID = 0;
        removeTriggerMonsterEventCoords(coord);
        removeTrapEventCoords(coord);
        restoreAreaMarks(*mapData, *tile);
    }
    if (!notify) return;
    for (const char* name : {kTileOccupyUpdate, kMapUpdate, kAtlasMapUpdate}) announce(name, {tile});
}

void MapManager::updateTile(Vec2 coord, TileType type, bool notify) {
    TileData* tile = changeableTile(coord);
    if (!tile) return;
    tile->type = type;
    parseTerrainOfTileDatasAroundCoord(coord);
    refreshMiniTerrain(blockAround(coord));
    restoreAreaMarks(*mapData, *tile);
    if (!notify) return;
    announce(kTileOccupyUpdate, {tile});
    for (const char* name : {kMapUpdate, kAtlasMapUpdate}) announce(name, getTileDatasAroundCoord(coord));
}

void MapManager::triggerTile(Vec2 coord, bool notify) {
    TileData* tile = changeableTile(coord);
    if (!tile) return;
    if (kGoneOnceUsed.contains(tile->occupyType)) return cleanOccupyOfTile(coord, true);
    tile->isTriggered = true;
    if (!notify) return;
    for (const char* name : {kTileOccupyUpdate, kAtlasMapUpdate}) announce(name, {tile});
}

void MapManager::cleanOccupyOfTile(Vec2 coord, bool notify) {
    TileData* tile = getTileDataAtCoord(coord);
    if (!tile) return;
    const Coords related = std::exchange(tile->relatedCoordinates, {});
    if (tile->occupyType == OccupyType::Boss) {
        for (const Vec2 partCoord : related) {
            TileData* part = getTileDataAtCoord(partCoord);
            if (!part) continue;
            part->type = TileType::Floor;
            part->occupyType = OccupyType::None;
            part->relatedCoordinates.clear();
        }
        mapData->isBossDead = true;
    }
    updateTile(coord, OccupyType::None, notify);
}

void MapManager::cleanEventObject(Vec2 coord, bool) {
    if (TileData* tile = getTileDataAtCoord(coord)) tile->occupyType = OccupyType::None;
}

void MapManager::cleanTriggerObject(Vec2 coord, TriggerObjectType trapType, bool) {
    TileData* tile = getTileDataAtCoord(coord);
    if (!tile) return;
    auto& traps = tile->triggerObjectDatas;
    const auto found = std::ranges::find_if(traps, [trapType](const auto& trap) { return trap->type == trapType; });
    if (found == traps.end()) return;
    eraseFirst(tile->triggerObjectID, (*found)->id);
    traps.erase(found);
}

bool MapManager::destroyBlockedOfTile(Vec2 coord) {
    TileData* tile = changeableTile(coord);
    if (!tile || getAdjacentReachableCount(coord) == 0 || tile->backRoomType == BackRoomType::Entrance) return false;
    if (tile->type != TileType::Wall && tile->occupyType != OccupyType::Light) return false;

    tile->mapObjectID.clear();
    tile->mapObjectDatas.clear();
    if (tile->type == TileType::Wall) {
        tile->occupyType = OccupyType::None;
        tile->triggerObjectID.clear();
        updateTile(coord, TileType::Floor, true);
    } else {
        updateTile(coord, OccupyType::None, true);
    }
    return true;
}

void MapManager::addTriggerObjectAreaCoords(Vec2 owner, const Coords& coords) {
    mapData->triggerObjectAreaCoords[owner] = coords;
}

Coords MapManager::getTriggerObjectAreaCoords(Vec2 owner) const {
    const auto found = mapData->triggerObjectAreaCoords.find(owner);
    return found == mapData->triggerObjectAreaCoords.end() ? Coords{} : found->second;
}

Coords MapManager::getTriggerObjectOwnerCoords(Vec2 coord) const {
    Coords owners;
    for (const auto& [owner, area] : mapData->triggerObjectAreaCoords)
        if (holds(area, coord)) owners.push_back(owner);
    return owners;
}

void MapManager::removeTriggerObjectAreaCoords(Vec2 owner) { mapData->triggerObjectAreaCoords.erase(owner); }

void MapManager::removeTriggerMonsterEventCoords(Vec2 owner) { mapData->triggerMonsterEventCoords.erase(owner); }

void MapManager::removeTrapEventCoords(Vec2 owner) { mapData->trapEventCoords.erase(owner); }
