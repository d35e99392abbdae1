/*
 * Makes a cell's terrain sprite from the frame named by map, id and level, and keeps those three
 * so that sprites can be compared without their pictures.
 */
#include "map/view/MapTileTerrain.h"

#include <string>

#include "map/model/MapManager.h"

using namespace engine;

// Named for every cell of every floor that is shown, so put together by hand: "<map>-<id, two digits or
// more><level>.png".
std::string MapTileTerrain::frameName(const std::string& mapName, int terrainId, int level) {
    std::string name;
    name.reserve(mapName.size() + 12);
    name += mapName;
    // On map "cave", id 7 at level 2 gives "cave-072.png" and id 12 gives "cave-122.png".
    name += terrainId >= 0 && terrainId < 10 ? "-0" : "-";
    name += std::to_string(terrainId);
    name += std::to_string(level);
    name += ".png";
    return name;
}

MapTileTerrain* MapTileTerrain::create(const std::string& mapName, int terrainId, int level) {
    SpriteFrame* frame = SpriteFrameCache::find(frameName(mapName, terrainId, level));
    if (!frame) return nullptr;
    auto* terrain = make<MapTileTerrain>(frame);
    terrain->name = frame->getName();
    terrain->mapName = mapName;
    terrain->terrainId = terrainId;
    terrain->level = level;
    return terrain;
}

void MapTileTerrain::setCoordinate(Vec2 coord) {
    coordinate = coord;
    setPosition(MapManager::getInstance()->convertCoordToPosition(coord));
}

// The coordinate is left out; updateTerrain compares only pictures meant for the same cell.
bool MapTileTerrain::equal(const MapTileTerrain* other) const {
    return mapName == other->mapName && terrainId == other->terrainId && level == other->level;
}
