/*
 * Rebuilds a saved floor from its four tables. generateMapFromDB makes an empty grid,
 * loadMapFromDB fills it, and the terrain is parsed from the result. The load order matters: the
 * settings come first because the floor row takes its atlas flags from them, and the floor row
 * precedes the cells because its number and dead-boss flag decide whether barriers survive. Values
 * that are not saved are worked out again from the level tables and the chosen mode and
 * difficulty.
 */
#include "foundation/XqUtils.h"
#include "map/model/FloorTables.h"
#include "map/model/MapManager.h"

using namespace engine;

// Columns that an older save lacks read as 0, false or the empty text, which are also the fields' defaults.

namespace {

sql::Rows rowsOf(const char* table) { return sql::query(sql::select(table)); }

/// A cell stores an empty list as "0".
std::string_view cellList(const sql::Row& row, std::string_view column) {
    const std::string& text = row.getString(column);
    return text == "0" ? std::string_view() : text;
}

// Columns are read by name, so their order matters only to the writer. `mapConfigID` is left to
// the caller, which needs it to find the settings to fill.
void readConfig(const sql::Row& row, MapConfig& config) {
    const auto list = [&](std::string_view column) { return XqUtils::stringToIntVec(row.getString(column)); };
    config.hasBackRoom = row.getBool("hasBackRoom");
    config.hasGoldenTouch = row.getBool("hasGoldenTouch");
    config.hasExplorer = row.getBool("hasExplorer");
    config.hasFishPond = row.getBool("hasFishPond");
    config.isEventBackRoom = row.getBool("isEventBackRoom");
    config.eventBackRoomAndCarpet = row.getInt("eventBackRoomAndCarpet");
    config.mainDramaID = list("mainDramaID");
    config.subDramaID = list("subDramaID");
    config.eventDialogueIDs = list("eventDialogueIDs");
    config.eventMonsterIDs = list("eventMonsterIDs");
    config.eventChainDialogueIDs = list("eventChainDialogueIDs");
}

// Covers only what the row itself holds; the caller reads `mapID` and derives the name, map number
// and atlas flags from it.
void readFloor(const sql::Row& row, MapData& floor) {
    floor.entranceX = row.getInt("entranceX");
    floor.entranceY = row.getInt("entranceY");
    floor.exitX = row.getInt("exitX");
    floor.exitY = row.getInt("exitY");
    floor.backRoomHasShown = row.getBool("backRoomHasShown");
    floor.backRoomEntranceDirection = Direction{row.getInt("backRoomEntranceDirection")};
    floor.backRoomEntrance = XqUtils::stringToVec(row.getString("backRoomEntrance"));
    floor.backRoomDoor = XqUtils::stringToVec(row.getString("backRoomDoor"));
    floor.backRoomAdjustChecking = XqUtils::stringToVec(row.getString("backRoomAdjustChecking"));
    floor.backRoomRect = XqUtils::string2Rect(row.getString("backRoomRect"));
    floor.isBossDead = row.getBool("isBossDead");
    floor.exitSeen = row.getBool("exitSeen");
    floor.stairsRewardTaken = row.getBool("stairsRewardTaken");
}

void readTile(const sql::Row& row, TileData& tile) {
    // Enum values are stored as plain numbers, here and in the fields below, so renumbering an
    // enum would change the meaning of existing saves.
    tile.type = TileType{row.getInt("type")};
    tile.occupy(OccupyType{row.getInt("occupyType")}, row.getInt("objectID"));
    tile.backRoomType = BackRoomType{row.getInt("backRoomType")};
    tile.category = row.getInt("category");
    tile.mapObjectID = XqUtils::stringToIntVec(cellList(row, "mapObjectID"));
    tile.triggerObjectID = XqUtils::stringToIntVec(cellList(row, "triggerObjectID"));
    tile.relatedCoordinates = XqUtils::stringToVec2Vector(cellList(row, "relatedCoordinates"));
    tile.isTriggered = row.getBool("isTriggered");
    tile.rare = row.getInt("rare");
    tile.fishingNumber = row.getInt("fishingNumber");
    tile.fishPondRefreshNumber = row.getInt("fishPondRefreshNumber");
    tile.needBack = row.getBool("needBack");
    tile.transmitNPCObject = row.getInt("transmitNPCObject");
    tile.transmitEventObject = row.getInt("transmitEventObject");
    tile.expandField = row.getString("expandField");
}

}  // namespace

// Replaces the floor in memory with the saved one. The size has to be settled before
// createMapData, and the cells loaded before the terrain is parsed.
void MapManager::generateMapFromDB() {
    setUpConfigs();
    // The grid's size is not saved, and the small grid of a tavern visit would lose most of the cells.
    if (config_.minMapXSize < MapConfig::kDefaultSize || config_.minMapYSize < MapConfig::kDefaultSize)
        config_.setSize(MapConfig::kDefaultSize, MapConfig::kDefaultSize);
    createMapData();
    // Stays 0 if the map table has no row, since loadFloorRow then returns early.
    floorNumber_ = 0;
    loadMapFromDB();

    prepareUsefulTileData();
    parseTerrain();
    parseMiniTerrain();
    // Looked up last because the cache is filled during the load. If the floor has no saved
    // settings, `config_` keeps what was set up above.
    if (const MapConfig* config = cachedConfig(currentFloor())) config_ = *config;
}

// Returns true even when the tables are empty; missing rows are not reported as a failure.
bool MapManager::loadMapFromDB() {
    const sql::Access access;
    loadConfigs();
    loadFloorRow();
    loadTiles();
    loadShadows();
    return true;
}

/// A floor that the level table no longer has keeps no settings, as if it had never been prepared.
void MapManager::loadConfigs() {
    // Must come before the loop: in the endless mode createMapConfig draws monsters from the style
    // set here.
    if (getGameMode() == TOLM_MODE_ENDLESS) createMapStyle();
    for (const sql::Row& row : rowsOf(kConfigTable)) {
        const int floor = row.getInt("mapConfigID");
        if (!tables_.levels.has(floor)) continue;
        createMapConfig(floor);
        // Saved values are laid over the fresh settings from the level table, so this has to
        // follow createMapConfig, which replaces the whole entry. The two calls below then fill in
        // what the table does not store.
        readConfig(row, configs_[floor]);
        setUpMapConfigNotStoredInDB(floor);
        setUpMapObjectConfig(floor);
    }
}

void MapManager::loadFloorRow() {
    const auto row = sql::firstRow(sql::select(kMapTable));
    if (!row) return;
    MapData& floor = *mapData;
    floorNumber_ = row->getInt("mapID");
    floor.name = getMapNameForLevel(floorNumber_, chosenDifficulty(), chosenMode());
    floor.mapNumber = getMapNumberForLevel(floorNumber_, chosenDifficulty(), chosenMode());
    if (const MapConfig* config = cachedConfig(floorNumber_)) {
        floor.useGroundObjectAtlas = config->useGroundObjectAtlas;
        floor.useWallObjectAtlas = config->useWallObjectAtlas;
    }
    applyStyleTable(floor);
    readFloor(*row, floor);
}

void MapManager::loadTiles() {
    // Both conditions are needed: a barrier on any other kind of floor is kept, and so is one
    // whose boss still lives.
    const bool barriersAreGone = mapData->isBossDead && getLevelType(floorNumber_) == LevelType::Boss;
    for (const sql::Row& row : rowsOf(kTileTable)) {
        TileData* tile = mapData->tileAt(row.getInt("x"), row.getInt("y"));
        // A saved position outside the grid is skipped, and the rest still load.
        if (!tile) continue;
        readTile(row, *tile);
        if (barriersAreGone && tile->occupyType == OccupyType::Barrier) tile->occupyType = OccupyType::None;
        mapData->use(tile);
    }
}

void MapManager::loadShadows() {
    for (const sql::Row& row : rowsOf(kShadowTable)) {
        const Vec2 centre{row.getInt("x"), row.getInt("y")};
        const int radius = row.getInt("radius");
        // Circles are grouped by radius, as the save compares and writes them. They are added
        // directly, and the shadow rectangle is brought up to date for each one.
        mapData->openedShadows[radius].push_back(centre);
        recalculateShadowRectForOpenningShadowAtCoord(centre, radius);
    }
}
