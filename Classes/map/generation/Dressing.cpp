/*
 * Decorates a carved floor with lights and ornaments. makeLights sends the walls through
 * lightWalls twice, first for lights that hang on walls and then for lights that take the place of
 * pillars; the second pass keeps away from the lights of the first. makeMapObjects then has its
 * own rules for giving bare wall and floor cells an ornament from the config. Both write straight
 * into the tiles, so earlier choices limit later ones: a lit cell, for one, is no longer bare and
 * gets no ornament.
 */
#include <algorithm>

#include "foundation/Percent.h"
#include "map/model/CellMath.h"
#include "map/model/MapManager.h"
#include "map/model/RandomOrder.h"

using namespace engine;

namespace {

constexpr Size kLitArea{7, 7};
constexpr int kWallsPerWallLight = 10;
constexpr int kPillarsPerStandingLight = 2;
constexpr int kFloorsAroundPillar = 5;

bool hasMapObject(const TileData* tile) { return tile && !tile->mapObjectID.empty(); }

bool isBare(const TileData& tile) {
    return tile.occupyType == OccupyType::None && tile.triggerObjectID.empty() && tile.mapObjectID.empty();
}

/// An ornament on a wall is only seen from the cell below it.
bool canBeSeen(const MapData& floor, const TileData& tile) {
    // A wall with no cell below it counts as visible, and so does everything that is not a wall.
    const TileData* below = floor.tileAt(tile.x, tile.y - 1);
    return tile.type != TileType::Wall || !below || below->isReachableTile();
}

/// Ornaments are placed from the bottom left, so that is where the neighbours to keep away from are.
bool isCrowded(const MapData& floor, const TileData& tile) {
    // For a tile at (5, 5) the block covers columns and rows 3 to 5, its own cell included; (6, 5)
    // and (5, 6) are checked separately.
    const Rect block{static_cast<int>(tile.x - 1.5), static_cast<int>(tile.y - 1.5), 3, 3};
    bool crowded = hasMapObject(floor.tileAt(tile.x + 1, tile.y)) || hasMapObject(floor.tileAt(tile.x, tile.y + 1));
    forEachCell(block, [&](int x, int y) { crowded = crowded || hasMapObject(floor.tileAt(x, y)); });
    return crowded;
}

bool fits(const MapData& floor, const TileData& corner, Size size) {
    // The caller has already found the corner bare, so only larger objects need the scan.
    if (size.width <= 1 && size.height <= 1) return true;
    bool free = true;
    forEachCell({corner.coord(), size}, [&](int x, int y) {
        const TileData* tile = floor.tileAt(x, y);
        free = free && tile && tile->isWalkable() && isBare(*tile) && tile->triggerObjectDatas.empty();
    });
    return free;
}

}  // namespace

void MapManager::makeLights() {
    lightWalls(kWallsPerWallLight, TileType::Wall, [this](Vec2 wall) {
        return getTileTypeAtCoord(wall - Vec2{0, 1}) == TileType::Floor;
    });
    lightWalls(kPillarsPerStandingLight, TileType::Floor, [this](Vec2 wall) {
        return getAroundTypeCount(wall, {3, 3}, TileType::Floor) >= kFloorsAroundPillar;
    });
}

/// Puts a light on one in `oneIn` of the suitable walls, as far as they are out of each other's light.
void MapManager::lightWalls(int oneIn, TileType ground, const std::function<bool(Vec2)>& isSuitable) {
    // Filtering works on a copy, so the floor's own list stays whole.
    TileDatas walls = mapData->usedTileDatas;
    std::erase_if(walls, [&](const TileData* tile) {
        return tile->type != TileType::Wall || tile->occupyType != OccupyType::None ||
               tile->backRoomType == BackRoomType::Entrance || !isSuitable(tile->coord());
    });
    const auto isDark = [this](const TileData& tile) {
        return getAroundTypeCount(tile.coord(), kLitArea, TileType::None, OccupyType::Light) == 0;
    };
    // The division rounds down: 25 suitable walls at one in 10 allow 2 lights, and fewer than 10
    // allow none.
    RandomOrder(walls).pick(static_cast<int>(walls.size()) / oneIn, isDark, [ground](TileData& tile) {
        // A wall light leaves its wall standing, while a pillar turns into floor that holds a
        // light.
        tile.type = ground;
        tile.occupyType = OccupyType::Light;
    });
}

void MapManager::makeMapObjects() {
    std::map<TileType, std::vector<const MapObjectData*>> choices;
    const auto offer = [&](const MapConfig::MapObjects& objects) {
        for (const auto& [ground, ids] : objects)
            for (const int id : ids)
                if (const MapObjectData* object = getCachedMapObjectData(id)) choices[ground].push_back(object);
    };
    // The lists of a mode add to the common ones. An id offered by both is entered twice, which
    // makes it twice as likely to be drawn as an id offered once.
    offer(config_.mapObjectsByTileType);
    if (getGameMode() == TOLM_MODE_ENDLESS) offer(config_.endlessMapObjectsByTileType);
    if (getGameMode() == TOLM_MODE_DREAM) offer(config_.dreamMapObjectsByTileType);

    const MapData& floor = *mapData;
    for (TileData* tile : floor.usedTileDatas) {
        if (tile->type != TileType::Wall && tile->type != TileType::Floor) continue;
        if (choices[tile->type].empty() || !isBare(*tile) || tile->backRoomType != BackRoomType::None) continue;
        if (!canBeSeen(floor, *tile) || isBesideStairs(tile->coord()) || isCrowded(floor, *tile)) continue;

        const MapObjectData* object = anyOf(choices[tile->type]);
        // After a failed roll or for lack of room the cell stays empty; no second object is tried.
        if (rollPercent(object->probability) && fits(floor, *tile, object->size))
            tile->mapObjectID.push_back(object->id);
    }
}
