/*
 * Converts between a floor's cells and positions and finds the cells and walls around the hero's
 * window. The conversions rest on tileSize(), which comes from the loaded floor or, before there
 * is one, from the config. The window queries start from windowCells(), widen that rectangle by
 * one cell, each on a different side, and filter what getTileDatas() returns.
 */
#include <cmath>

#include "engine/scene/Director.h"
#include "foundation/XqUtils.h"
#include "map/model/MapManager.h"

using namespace engine;

Size MapManager::tileSize() const {
    return mapData ? mapData->tileSize() : Size{config_.tileWidth, config_.tileHeight};
}

Vec2 MapManager::convertCoordToPosition(Vec2 coord) const {
    return XqUtils::convertCoordinateToPosition(coord, tileSize());
}

Vec2 MapManager::convertPositionToCoord(Vec2 position) const {
    // The cast cuts toward zero: with cells 64 wide, 130 gives 2, but -10 gives 0 and not -1.
    // windowCells() uses floor for that reason.
    return {static_cast<int>(position.x / tileSize().width), static_cast<int>(position.y / tileSize().height)};
}

Vec2 MapManager::convertCoordToMapPosition(Vec2 coord) const { return windowCentre() - convertCoordToPosition(coord); }

Vec2 MapManager::convertMapPositionToCoord(Vec2 offset) const {
    // Undoes convertCoordToMapPosition(): centre - (centre - position) is the position again.
    return convertPositionToCoord(windowCentre() - offset);
}

/// The cells that a window centred on the hero touches.
Rect MapManager::windowCells() const {
    const Size tile = tileSize();
    const Vec2 low = convertCoordToPosition(heroCoord) - windowCentre();
    const Vec2 high = convertCoordToPosition(heroCoord) + windowCentre();
    const Vec2 first{std::floor(low.x / tile.width), std::floor(low.y / tile.height)};
    // The size is the rounded-up far edge less the first cell. With cells 64 wide and a window
    // from 100 to 740, first is 1, the far edge 12 and the width 11.
    return {first, {std::ceil(high.x / tile.width) - first.x, std::ceil(high.y / tile.height) - first.y}};
}

Rect MapManager::getScreenCoordinateRect() const {
    const Rect cells = windowCells();
    // Moving the origin back by one uses up the added width, so only the near sides gain a cell:
    // origin 1 and width 11 become 0 and 12, still ending at 12.
    return {cells.minX() - 1, cells.minY() - 1, cells.size.width + 1, cells.size.height + 1};
}

TileDatas MapManager::getOccupiedTileDatas() const {
    TileDatas tiles = getTileDatas(getScreenCoordinateRect());
    std::erase_if(tiles, [](const TileData* tile) {
        return tile->occupyType == OccupyType::None || tile->occupyType == OccupyType::Light;
    });
    return tiles;
}

std::vector<Rect> MapManager::getWallRectsOnScreen() const {
    const Size size = tileSize();
    const Rect cells = windowCells();
    std::vector<Rect> walls;
    // Here the origin stays and the far edge moves out by one cell.
    for (const TileData* tile : getTileDatas({cells.origin, {cells.size.width + 1, cells.size.height + 1}}))
        if (tile->type == TileType::Wall)
            walls.emplace_back(convertCoordToPosition(tile->coord()) - size.centre(), size);
    return walls;
}
