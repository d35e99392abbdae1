#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "map/model/CellGrid.h"
#include "map/model/MapTypes.h"
#include "map/model/TileData.h"

/// One floor: a grid of cells, which it owns, and what is known about the floor as a whole.
class MapData {
public:
    MapData(int width, int height, int tileWidth, int tileHeight);
    /// An empty floor of the same size and style; no cell is copied.
    MapData(const MapData& shape);
    MapData& operator=(const MapData&) = delete;

    /// Fills the grid with unset cells.
    void createCells();
    /// Null outside the grid.
    TileData* tileAt(int x, int y) const { return tileDataMap.get(x, y); }
    /// Lists the cell in usedTileDatas unless it is there already. Takes the same time however many are listed.
    void use(TileData* tile);
    /// Empties usedTileDatas.
    void forgetUse();
    /// Puts a new record in the place of its cell's old one, which stays valid as long as the floor.
    TileData* replace(TileData tile);

    engine::Vec2 entrance() const { return {entranceX, entranceY}; }
    engine::Rect gridRect() const { return {0, 0, width, height}; }
    engine::Size tileSize() const { return {tileWidth, tileHeight}; }
    void setEntrance(TileData& tile);
    void setExit(TileData& tile);

    static std::vector<std::string> makeInitSql(bool temp);
    std::vector<std::string> makeSaveSql(bool temp, int mapID) const;  ///< The game never calls it.
    /// Stores the hero's cell as the entrance, so that a restored floor starts where he stood.
    std::vector<std::string> makeUpdateSql(bool temp, int mapID) const;   ///< The game never calls it.
    static std::vector<std::string> makeDeleteSql(bool temp, int mapID);  ///< The game never calls it.
    /// The columns of the saved floor, in the order of `savedValues`.
    static const std::vector<std::string>& savedColumns();
    std::vector<sql::Value> savedValues(int mapID) const;

    // Style.
    std::string name;
    int terrainCategoryLevel = 1;
    bool useGroundObjectAtlas = false;
    bool useWallObjectAtlas = false;
    int mapNumber = 1;
    int backRoomCategory = 1;

    // Extent. After centring, the used maxima lie one beyond the last used column and row.
    int width;
    int height;
    int tileWidth;
    int tileHeight;
    int centerX = 0, centerY = 0;
    int usedMinX = 0, usedMinY = 0, usedMaxX = 0, usedMaxY = 0;
    int openedMinX, openedMinY, openedMaxX = 0, openedMaxY = 0;
    int entranceX = 0, entranceY = 0;
    int exitX = 0, exitY = 0;
    bool isBossDead = false;
    /// The hero has seen the stairs from close by, so that a run continued here offers them as it did.
    bool exitSeen = false;
    /// The reward cards of the floor's stairs were granted: a run continued here offers none.
    bool stairsRewardTaken = false;

    // Cells.
    TileDatas tileDatas;      ///< every cell, row by row from the bottom
    TileDatas usedTileDatas;  ///< the walkable cells and the walls around them; only these are drawn and saved. Add
                              ///< to it by `use`.
    CellGrid<TileData*> tileDataMap;
    CellGrid<bool> openedCoords;  ///< true once the fog over the cell has been opened

    // The secret room.
    bool backRoomHasShown = false;
    Direction backRoomEntranceDirection = Direction::None;
    engine::Vec2 backRoomEntrance;        ///< the wall cell that leads in
    engine::Vec2 backRoomDoor;            ///< the first cell inside
    engine::Vec2 backRoomAdjustChecking;  ///< the floor cell in front of the entrance
    engine::Rect backRoomRect;
    TileDatas backRoomTileDatas;

    // Derived from the cells.
    CellGrid<int> miniWallGrid;      ///< 1 where the minimap draws solid ground
    CellGrid<int> miniTerrainCodes;  ///< the outline code of each cell
    CoordMap<Coords> triggerObjectAreaCoords;
    CoordMap<Coords> triggerMonsterEventCoords;
    CoordMap<Coords> trapEventCoords;
    std::map<int, Coords> treasureCoords;  ///< by chest id

    std::map<int, Coords> openedShadows;  ///< the centres of the opened fog circles, by radius

private:
    std::vector<TileData> cells_;
    /// Whether a cell's place is listed in usedTileDatas.
    CellGrid<bool> usedCells_;
    /// The records that took a cell's place during play; an event monster's are kept apart.
    std::vector<std::unique_ptr<TileData>> runtimeTileDatas;
    std::vector<std::unique_ptr<TileData>> runtimeEventMonsterTileDatas;
};
