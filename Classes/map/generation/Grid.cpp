/*
 * Sets up the empty grid of a new floor, later shifts the carved cells to its middle, and finds
 * free rectangles for things built beside a cell. createMapData rolls the size into usedSize_, and
 * getContentBound derives from it the area that both centring and the rectangle search work
 * against. calculateUsedOfMap has to run before centerUsedOfMap, which takes its box from the used
 * bounds. Both creating and centring end in setCurrentFloor, so cell pointers kept in the drama,
 * treasure and monster lists do not survive either step.
 */
#include <algorithm>

#include "foundation/XqUtils.h"
#include "map/model/CellMath.h"
#include "map/model/MapManager.h"

using namespace engine;

namespace {

constexpr Size kEndlessSize{30, 30};
constexpr int kContentMargin = 2;

/// What a cell takes along when the floor is centred; nothing else has been set by then.
void moveCell(TileData& from, TileData& to, Vec2 shift) {
    // The target was built with its own x and y, so only the contents are copied or moved into it.
    to.type = from.type;
    to.occupy(from.occupyType, from.objectID);
    to.category = from.category;
    to.mapObjectDatas = std::move(from.mapObjectDatas);
    to.triggerObjectDatas = std::move(from.triggerObjectDatas);
    // These are grid positions rather than contents, so they need the same shift as the cell
    // itself. They are appended, which relies on the target starting with an empty list.
    for (const Vec2 related : from.relatedCoordinates) to.relatedCoordinates.push_back(related + shift);
}

}  // namespace

/// Everything that points into the old floor goes with it. The hero is on no cell of the new one yet, so that his
/// first arrival counts even when it has the coordinates of his last.
void MapManager::setCurrentFloor(std::shared_ptr<MapData> floor) {
    // Null is accepted and leaves no current floor; generateMapForLevel uses this to let go of the
    // old one before it prepares the next.
    mapData = std::move(floor);
    heroCoord = kNoCoord;
    dramaTileDatas.clear();
    treasureTileDatas.clear();
    monsterTileDatas.clear();
}

// The row is looked up by the floor's name, so the name must be set first. A column without a
// number keeps the value that came from the config.
void MapManager::applyStyleTable(MapData& floor) const {
    const Table style = tables_.styles[floor.name];
    floor.terrainCategoryLevel = style["terrainCategoryLevel"].intOr(floor.terrainCategoryLevel);
    floor.backRoomCategory = style["backRoomCategory"].intOr(floor.backRoomCategory);
}

// Replaces the current floor with a blank one, which lets makePlayableGround call it again for a
// fresh attempt. pathEnds is emptied too, since its coordinates belong to the corridors of the
// previous floor.
void MapManager::createMapData() {
    usedSize_ = {XqUtils::getRandomInt(config_.minMapXSize, config_.maxMapXSize),
                 XqUtils::getRandomInt(config_.minMapYSize, config_.maxMapYSize)};
    // The endless size overrides the rolled one, whatever the config's limits are.
    if (getGameMode() == TOLM_MODE_ENDLESS) usedSize_ = kEndlessSize;

    // The extra size widens the grid but not usedSize_, which leaves a border around the content.
    auto floor = std::make_shared<MapData>(static_cast<int>(usedSize_.width) + config_.extraMapXSize,
                                           static_cast<int>(usedSize_.height) + config_.extraMapYSize,
                                           config_.tileWidth, config_.tileHeight);
    floor->name = config_.mapName;
    floor->mapNumber = config_.mapNumber;
    floor->terrainCategoryLevel = config_.categoryLevel;
    floor->backRoomCategory = config_.backRoomCategory;
    floor->useGroundObjectAtlas = config_.useGroundObjectAtlas;
    floor->useWallObjectAtlas = config_.useWallObjectAtlas;
    applyStyleTable(*floor);
    floor->createCells();

    setCurrentFloor(std::move(floor));
    pathEnds.clear();
}

// The used size centred in the grid, less the margin on each side. With a grid 40 wide and a used
// width of 30 it starts at (40 - 30) / 2 + 2 = 7 and is 26 wide, so it covers columns 7 to 32.
Rect MapManager::getContentBound() const {
    const int width = static_cast<int>(usedSize_.width);
    const int height = static_cast<int>(usedSize_.height);
    return {(mapData->width - width) / 2 + kContentMargin, (mapData->height - height) / 2 + kContentMargin,
            width - 2 * kContentMargin, height - 2 * kContentMargin};
}

void MapManager::calculateUsedOfMap() {
    MapData& floor = *mapData;
    // Without used cells the box stays at the single cell 0, 0, and centerUsedOfMap then works
    // with a size of 1 by 1.
    floor.usedMinX = floor.usedMinY = floor.usedMaxX = floor.usedMaxY = 0;
    if (!floor.usedTileDatas.empty()) {
        const auto [left, right] = std::ranges::minmax(floor.usedTileDatas, {}, &TileData::x);
        const auto [bottom, top] = std::ranges::minmax(floor.usedTileDatas, {}, &TileData::y);
        floor.usedMinX = left->x;
        floor.usedMaxX = right->x;
        floor.usedMinY = bottom->y;
        floor.usedMaxY = top->y;
    }
    floor.centerX = (floor.usedMinX + floor.usedMaxX) / 2;
    floor.centerY = (floor.usedMinY + floor.usedMaxY) / 2;
}

void MapManager::centerUsedOfMap() {
    MapData& floor = *mapData;
    // The maximum is still the last used cell here, hence the + 1.
    const int usedWidth = floor.usedMaxX - floor.usedMinX + 1;
    const int usedHeight = floor.usedMaxY - floor.usedMinY + 1;
    const Size usedSize{usedWidth, usedHeight};
    const Cell corner = getContentBound().centre() - usedSize.centre();
    // The shift from the old box to the new one: with a corner at x 15 and a used minimum of 3, dx
    // is 12 and column 3 lands on column 15.
    const int dx = corner.x - floor.usedMinX;
    const int dy = corner.y - floor.usedMinY;

    // The cells are moved within the grid that holds them: a second grid of the whole size, made and dropped on
    // every floor, cost more than the rest of the move.
    const Rect area{{corner.x, corner.y}, usedSize};
    // Old and new box may overlap, so the cells go through a buffer. Writing straight to the
    // target could overwrite a cell that has yet to be moved.
    std::vector<TileData> moved;
    moved.reserve(static_cast<std::size_t>(usedWidth * usedHeight));
    forEachCell(area, [&](int x, int y) {
        // Running over the target area and subtracting the shift visits exactly the old box. A
        // source off the grid still leaves a blank entry in the buffer, and a source whose target
        // is off the grid is cleared without being kept.
        TileData* from = floor.tileAt(x - dx, y - dy);
        TileData& to = moved.emplace_back(x, y);
        if (!from) return;
        if (floor.tileAt(x, y)) moveCell(*from, to, {dx, dy});
        *from = TileData(from->x, from->y);
    });
    floor.forgetUse();
    // This pass must visit the area in the same order as the first, because the buffer is matched
    // to the cells by position alone.
    auto next = moved.begin();
    forEachCell(area, [&](int x, int y) {
        TileData& from = *next++;
        TileData* to = floor.tileAt(x, y);
        if (!to) return;
        *to = std::move(from);
        // forgetUse has dropped the old records, so the moved floor cells are registered again at
        // their new places. Walls are registered when makeTile sets them.
        if (to->isFloorLike()) floor.use(to);
    });

    floor.usedMinX = corner.x;
    floor.usedMinY = corner.y;
    floor.usedMaxX = corner.x + usedWidth;
    floor.usedMaxY = corner.y + usedHeight;
    floor.centerX = corner.x + usedWidth / 2;
    floor.centerY = corner.y + usedHeight / 2;
    // Positions stored outside the cells have to follow the shift as well, or they would still
    // point into the old place.
    floor.entranceX += dx;
    floor.entranceY += dy;
    floor.exitX += dx;
    floor.exitY += dy;
    for (Vec2& end : pathEnds) end += {dx, dy};
    // The floor object is the same, but the cells have changed their contents, so the lists of
    // cell pointers and the hero's position are reset.
    setCurrentFloor(mapData);
}

// Setting a type through here also records the cell as used; assigning the type directly does not.
void MapManager::makeTile(TileData* tile, TileType type, int category) {
    tile->type = type;
    tile->category = category;
    mapData->use(tile);
}

bool MapManager::isRectUnused(const Rect& rect) const {
    bool unused = true;
    forEachCell(rect, [&](int x, int y) { unused = unused && getTileTypeAtCoord({x, y}) == TileType::Unset; });
    return unused;
}

// Places a rectangle against the given side of a cell so that its opening faces the cell. From
// (10, 5) upwards, with size 5 by 4 and an opening of 2, the origin is (8, 6): columns 8 to 12,
// with column 10 directly above the start. An empty rectangle means that nothing fits.
Rect MapManager::findUnusedRect(Vec2 coord, Direction direction, Size size, RectOpenPointInfo openPoint) const {
    if (!isCoordInBound(coord, getContentBound(), false, 0)) return {};
    const Cell cell = coord;
    Rect rect{{}, size};
    switch (direction) {
        case Direction::Up: rect.origin = {cell.x - openPoint.top, cell.y + 1}; break;
        case Direction::Down: rect.origin = {cell.x - openPoint.bottom, coord.y - size.height}; break;
        case Direction::Right: rect.origin = {cell.x + 1, cell.y - openPoint.right}; break;
        case Direction::Left: rect.origin = {coord.x - size.width, cell.y - openPoint.left}; break;
        default: return {};
    }
    return isRectUnused(rect) ? rect : Rect{};
}

Rect MapManager::findUnusedRect(Vec2 coord, Direction direction, Size size, bool mayTurn) const {
    // Above or below the cell the rectangle can slide along its width, to the left or right along
    // its height.
    const bool slidesSideways = direction == Direction::Up || direction == Direction::Down;
    // The opening is never in a corner of the rectangle.
    for (int opening = static_cast<int>(slidesSideways ? size.width : size.height) - 2; opening >= 1; --opening) {
        // A side of 5 tries openings 3, 2 and 1; a side of 2 or less tries none. The four values
        // are equal because the other overload reads only the one for its direction.
        const Rect rect = findUnusedRect(coord, direction, size, {opening, opening, opening, opening});
        if (rect != Rect{}) return rect;
    }
    // The turned attempt passes false, so the size is swapped at most once.
    return mayTurn ? findUnusedRect(coord, direction, {size.height, size.width}, false) : Rect{};
}
