#include <algorithm>

#include "map/model/CellMath.h"
#include "map/model/Direction.h"
#include "map/model/MapManager.h"
#include "map/model/RandomOrder.h"

using namespace engine;

namespace {

int matchesOf(const TileData* tile, TileType type, OccupyType occupant, BackRoomType room) {
    if (!tile) return 0;
    const bool countsAsFloor = type == TileType::Floor && tile->type == TileType::Entrance && tile->isReachableTile();
    return (tile->type == type || countsAsFloor) + (occupant != OccupyType::None && tile->occupyType == occupant) +
           (room != BackRoomType::None && tile->backRoomType == room);
}

}  // namespace

TileData* MapManager::getTileDataAtCoord(Vec2 coord) const {
    const Cell cell = coord;
    return mapData && coord == Vec2(cell.x, cell.y) ? mapData->tileAt(cell.x, cell.y) : nullptr;
}

TileData* MapManager::getTileDataAtPosition(Vec2 position) const {
    return getTileDataAtCoord(convertPositionToCoord(position));
}

TileType MapManager::getTileTypeAtCoord(Vec2 coord) const {
    const TileData* tile = getTileDataAtCoord(coord);
    return tile ? tile->type : TileType::None;
}

OccupyType MapManager::getOccupyTypeAtCoord(Vec2 coord) const {
    const TileData* tile = getTileDataAtCoord(coord);
    return tile ? tile->occupyType : OccupyType::None;
}

TileDatas MapManager::getTileDatas(const Rect& rect) const {
    TileDatas tiles;
    forEachCell(rect, [&](int x, int y) {
        if (TileData* tile = getTileDataAtCoord({x, y})) tiles.push_back(tile);
    });
    return tiles;
}

TileDatas MapManager::getTileDatasAroundCoord(Vec2 coord) const { return getTileDatas(blockAround(coord)); }

/// The cells that exist at those coordinates, in their order.
TileDatas MapManager::tilesAt(const Coords& coords) const {
    TileDatas tiles;
    for (const Vec2 coord : coords)
        if (TileData* tile = getTileDataAtCoord(coord)) tiles.push_back(tile);
    return tiles;
}

TileDatas MapManager::sidesOf(const TileData& tile) const {
    Coords sides;
    for (const Direction side : kDirections) sides.push_back(neighbourCell(tile.coord(), side));
    return tilesAt(sides);
}

TileData* MapManager::findTileDataByObjectID(int objectID) const {
    const auto found = std::ranges::find(mapData->tileDatas, objectID, &TileData::objectID);
    return found == mapData->tileDatas.end() ? nullptr : *found;
}

TileData* MapManager::findStairs() const {
    const auto found = std::ranges::find(mapData->tileDatas, TileType::Exit, &TileData::type);
    return found == mapData->tileDatas.end() ? nullptr : *found;
}

TileData* MapManager::getRandomTileData() const { return getRandomTileData(mapData->tileDatas); }

TileData* MapManager::getRandomTileData(const TileDatas& tiles) { return tiles.empty() ? nullptr : anyOf(tiles); }

Direction MapManager::getRandomDirection() { return anyOf(kDirections); }

Vec2 MapManager::getRandomReachableCoordinate() const {
    const TileData* found = RandomOrder(mapData->tileDatas).find([](const TileData& tile) {
        return tile.isReachableTile() && tile.occupyType != OccupyType::Monster &&
               tile.occupyType != OccupyType::EventMonster;
    });
    return found ? found->coord() : kNoCoord;
}

bool MapManager::isCoordInBound(Vec2 coord, const Rect& rect, bool cornersAllowed, int margin) {
    const Cell low = rect.origin;
    const Cell high = Vec2{rect.maxX() - 1, rect.maxY() - 1};
    const Rect inner{low.x + margin, low.y + margin, high.x - low.x - 2 * margin, high.y - low.y - 2 * margin};
    if (!inner.contains(coord)) return false;
    const Cell cell = coord;
    return cornersAllowed || (cell.x != low.x && cell.x != high.x) || (cell.y != low.y && cell.y != high.y);
}

bool MapManager::isCoordInBound(Vec2 coord, int margin) const {
    return mapData && isCoordInBound(coord, mapData->gridRect(), true, margin);
}

Rect MapManager::adjusteRectInBound(const Rect& rect) const {
    const Cell low = Vec2{std::max(rect.minX(), 0.0f), std::max(rect.minY(), 0.0f)};
    const Cell high = Vec2{rect.maxX() - 1, rect.maxY() - 1};
    return {low.x, low.y, std::min(high.x + 1, mapData->width) - low.x, std::min(high.y + 1, mapData->height) - low.y};
}

Vec2 MapManager::getOffsetCoordtAtDirection(Vec2 coord, Direction direction, int distance) {
    return coord + neighbourCell({}, direction) * static_cast<float>(distance);
}

int MapManager::getTypeCountWithOffsets(Vec2 coord, std::initializer_list<Vec2> offsets, TileType type,
                                        OccupyType occupant, BackRoomType room) const {
    int count = 0;
    for (const Vec2 offset : offsets)
        if (offset != Vec2{}) count += matchesOf(getTileDataAtCoord(coord + offset), type, occupant, room);
    return count;
}

int MapManager::getAdjacentTypeCount(Vec2 coord, TileType type, OccupyType occupant, BackRoomType room) const {
    return getTypeCountWithOffsets(coord, {{0, -1}, {-1, 0}, {0, 1}, {1, 0}}, type, occupant, room);
}

int MapManager::getObliqueAdjacentTypeCount(Vec2 coord, TileType type, OccupyType occupant, BackRoomType room) const {
    return getTypeCountWithOffsets(coord, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}, type, occupant, room);
}

int MapManager::getAroundTypeCount(Vec2 coord, Size size, TileType type, OccupyType occupant, BackRoomType room) const {
    const Cell centre = coord;
    const int rows = static_cast<int>(size.width);
    const int columns = static_cast<int>(size.height);
    int count = 0;
    forEachCell({centre.x - (columns - 1) / 2, centre.y - (rows - 1) / 2, columns, rows}, [&](int x, int y) {
        if (x != centre.x || y != centre.y) count += matchesOf(mapData->tileAt(x, y), type, occupant, room);
    });
    return count;
}

int MapManager::getAdjacentReachableCount(Vec2 coord) const {
    return static_cast<int>(std::ranges::count_if(kDirections, [&](Direction side) {
        const TileData* tile = getTileDataAtCoord(neighbourCell(coord, side));
        return tile && tile->isReachableTile();
    }));
}

bool MapManager::isBesideBackRoom(Vec2 coord) const {
    return getAdjacentTypeCount(coord, TileType::None, OccupyType::None, BackRoomType::Entrance) > 0;
}

bool MapManager::isCoordBlockingPath(Vec2 coord) const {
    constexpr int kOpenGround = 8;
    constexpr int kDeadEnd = 1;
    const int around = getAroundTypeCount(coord, {3, 3}, TileType::Floor);
    if (around == kOpenGround) return false;
    if (around == getAdjacentTypeCount(coord, TileType::Floor)) return around != kDeadEnd;

    const auto floorsAt = [&](Vec2 a, Vec2 b) { return getTypeCountWithOffsets(coord, {a, b}, TileType::Floor); };
    const int horizontal = floorsAt({-1, 0}, {1, 0});
    const int vertical = floorsAt({0, -1}, {0, 1});
    if (std::abs(horizontal - vertical) == 2) return true;

    // A bend whose two arms meet only through this cell.
    constexpr Vec2 kCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    return std::ranges::any_of(kCorners, [&](Vec2 corner) {
        return floorsAt({corner.x, 0}, {0, corner.y}) == 2 && getTileTypeAtCoord(coord + corner) != TileType::Floor;
    });
}
