/*
 * Holds one floor's cells and builds the SQL for its row in the map table. Cells are made once in
 * a block and listed through plain pointers, in full and as the used subset; a cell changed by
 * replacement gets a new record while the old one is kept. The hero's position for an update comes
 * from the floor in play, not from the floor object itself.
 */
#include "map/model/MapData.h"

#include <algorithm>

#include "foundation/DataController.h"
#include "foundation/KeptRows.h"
#include "foundation/SqlTable.h"
#include "foundation/XqUtils.h"
#include "map/model/CellMath.h"
#include "map/model/FloorInPlay.h"
#include "map/model/FloorTables.h"

namespace {

// savedColumns and savedValues repeat these columns in this order, so a new column has to be added
// in all three places.
const sql::Table kMaps{kMapTable,
                       {{"mapID", "integer primary key"},
                        {"entranceX", "integer"},
                        {"entranceY", "integer"},
                        {"exitX", "integer"},
                        {"exitY", "integer"},
                        {"backRoomHasShown", "integer"},
                        {"backRoomEntranceDirection", "integer"},
                        {"backRoomEntrance", "text"},
                        {"backRoomDoor", "text"},
                        {"backRoomAdjustChecking", "text"},
                        {"backRoomRect", "text"},
                        {"isBossDead", "integer"},
                        {"exitSeen", "integer", "0"},
                        {"stairsRewardTaken", "integer", "0"}},
                       sql::Copies::WithRunCopy};

std::string tableName(bool temp) { return kMaps.name(temp); }

}  // namespace

// The opened area starts inside out, with its minima at the grid's size and its maxima at 0, so
// that the first opened cell can set both. For a 50 by 50 grid that is 50 and 0.
MapData::MapData(int width, int height, int tileWidth, int tileHeight)
    : width(width),
      height(height),
      tileWidth(tileWidth),
      tileHeight(tileHeight),
      openedMinX(width),
      openedMinY(height),
      tileDataMap(width, height),
      openedCoords(width, height),
      miniWallGrid(width, height),
      miniTerrainCodes(width, height),
      usedCells_(width, height) {}

// Only size and style come over. Entrance, exit, flags, fog and cell lists start as on a new
// floor, and createCells still has to be called.
MapData::MapData(const MapData& shape) : MapData(shape.width, shape.height, shape.tileWidth, shape.tileHeight) {
    name = shape.name;
    terrainCategoryLevel = shape.terrainCategoryLevel;
    useGroundObjectAtlas = shape.useGroundObjectAtlas;
    useWallObjectAtlas = shape.useWallObjectAtlas;
    mapNumber = shape.mapNumber;
    backRoomCategory = shape.backRoomCategory;
}

void MapData::createCells() {
    // The lists and the grid keep pointers into this vector, so it must never grow beyond the
    // reserved room. That is why the cells are made in one go, once for each floor.
    cells_.reserve(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            TileData* tile = &cells_.emplace_back(x, y);
            // The cell at (x, y) gets index y * width + x; with a width of 50, (3, 2) is number
            // 103.
            tileDatas.push_back(tile);
            tileDataMap.set(x, y, tile);
        }
    }
}

// The grid of flags answers whether a cell is listed without a search. List and flags have to
// change together, or a cell would be listed twice or refused.
void MapData::use(TileData* tile) {
    if (usedCells_.get(tile->x, tile->y)) return;
    usedCells_.set(tile->x, tile->y, true);
    usedTileDatas.push_back(tile);
}

void MapData::forgetUse() {
    // Clears just the flags of listed cells, so the cost follows the list and not the size of the
    // grid. It must run before the list is emptied.
    for (const TileData* tile : usedTileDatas) usedCells_.set(tile->x, tile->y, false);
    usedTileDatas.clear();
}

TileData* MapData::replace(TileData tile) {
    TileData* old = tileAt(tile.x, tile.y);
    // Chosen before the record is moved from. Both owners hold unique pointers, so records keep
    // their address when the vectors grow.
    auto& owner = tile.occupyType == OccupyType::EventMonster ? runtimeEventMonsterTileDatas : runtimeTileDatas;
    TileData* fresh = owner.emplace_back(std::make_unique<TileData>(std::move(tile))).get();
    // The outline code belongs to the place, so it is taken from the grid and not from the record
    // passed in.
    fresh->miniTerrainIDs = {miniTerrainCodes.get(fresh->x, fresh->y)};
    // Replacing within these lists keeps their order, on which the row by row numbering of
    // tileDatas rests.
    std::ranges::replace(tileDatas, old, fresh);
    std::ranges::replace(backRoomTileDatas, old, fresh);
    // The new record goes to the end of the used list, even if the old one was not in it. Calling
    // use would not do: the flag of the place may still be set from the old record, and the new
    // one would be turned away.
    std::erase(usedTileDatas, old);
    usedTileDatas.push_back(fresh);
    usedCells_.set(fresh->x, fresh->y, true);
    tileDataMap.set(fresh->x, fresh->y, fresh);
    return fresh;
}

// Type and coordinates are set together so that they agree. A cell that was the entrance before
// keeps its type; setExit works the same way.
void MapData::setEntrance(TileData& tile) {
    tile.type = TileType::Entrance;
    entranceX = tile.x;
    entranceY = tile.y;
}

void MapData::setExit(TileData& tile) {
    tile.type = TileType::Exit;
    exitX = tile.x;
    exitY = tile.y;
}

sql::Statements MapData::makeInitSql(bool temp) { return {kMaps.createSql(temp)}; }

const std::vector<std::string>& MapData::savedColumns() {
    static const std::vector<std::string> kColumns{"mapID",
                                                   "entranceX",
                                                   "entranceY",
                                                   "exitX",
                                                   "exitY",
                                                   "backRoomHasShown",
                                                   "backRoomEntranceDirection",
                                                   "backRoomEntrance",
                                                   "backRoomDoor",
                                                   "backRoomAdjustChecking",
                                                   "backRoomRect",
                                                   "isBossDead",
                                                   "exitSeen",
                                                   "stairsRewardTaken"};
    return kColumns;
}

// Values are matched to savedColumns by position alone, so a swapped pair would end up in the
// wrong columns. Points and the rectangle are stored as text.
std::vector<sql::Value> MapData::savedValues(int mapID) const {
    using sql::valueOf;
    return {valueOf(mapID),
            valueOf(entranceX),
            valueOf(entranceY),
            valueOf(exitX),
            valueOf(exitY),
            valueOf(backRoomHasShown),
            valueOf(backRoomEntranceDirection),
            valueOf(XqUtils::vec2String(backRoomEntrance)),
            valueOf(XqUtils::vec2String(backRoomDoor)),
            valueOf(XqUtils::vec2String(backRoomAdjustChecking)),
            valueOf(XqUtils::rect2String(backRoomRect)),
            valueOf(isBossDead),
            valueOf(exitSeen),
            valueOf(stairsRewardTaken)};
}

sql::Statements MapData::makeSaveSql(bool temp, int mapID) const {
    return {sql::insert(tableName(temp), sql::fieldsOf(savedColumns(), savedValues(mapID)))};
}

sql::Statements MapData::makeUpdateSql(bool temp, int mapID) const {
    const Cell hero = floorInPlay().heroCoord();
    // The hero stands on the floor in play, so mapID should be that floor's. The row must exist
    // already, and its other columns keep what they hold.
    return {sql::update(tableName(temp),
                        {{"entranceX", hero.x}, {"entranceY", hero.y}, {"backRoomHasShown", backRoomHasShown}},
                        sql::equals("mapID", mapID))};
}

sql::Statements MapData::makeDeleteSql(bool temp, int mapID) {
    return {sql::deleteFrom(tableName(temp), sql::equals("mapID", mapID))};
}
