#include "map/view/MapTileTerrain.h"

#include <fmt/format.h>

#include "map/model/MapManager.h"

using namespace engine;

std::string MapTileTerrain::frameName(const std::string& mapName, int terrainId, int level) {
    return fmt::format("{}-{:02}{}.png", mapName, terrainId, level);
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

bool MapTileTerrain::equal(const MapTileTerrain* other) const {
    return mapName == other->mapName && terrainId == other->terrainId && level == other->level;
}
