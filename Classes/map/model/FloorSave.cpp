#include "engine/core/Log.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/KeptRows.h"
#include "foundation/Sql.h"
#include "foundation/SqlTable.h"
#include "foundation/XqUtils.h"
#include "map/model/CellMath.h"
#include "map/model/FloorTables.h"
#include "map/model/MapManager.h"

using namespace engine;

namespace {

/// Rows are inserted by position, so the order of these columns is part of the format.
const sql::Table kConfig{kConfigTable,
                         {{"mapConfigID", "integer", "0"},
                          {"hasBackRoom", "integer", "0"},
                          {"hasGoldenTouch", "integer", "0"},
                          {"hasExplorer", "integer", "0"},
                          {"mainDramaID", "text", "''"},
                          {"subDramaID", "text", "''"},
                          {"eventDialogueIDs", "text", "''"},
                          {"eventMonsterIDs", "text", "''"},
                          {"eventChainDialogueIDs", "text", "''"},
                          {"isEventBackRoom", "integer", "0"},
                          {"eventBackRoomAndCarpet", "integer", "0"},
                          {"hasFishPond", "text", "''"}}};
const sql::Table kShadows{kShadowTable, {{"x", "integer", "0"}, {"y", "integer", "0"}, {"radius", "integer", "0"}}};

std::vector<std::string> namesOf(const sql::Columns& columns) {
    std::vector<std::string> names;
    for (const sql::Column& column : columns) names.push_back(column.columnName);
    return names;
}

sql::KeptRows::Values configValues(int floor, const MapConfig& config) {
    using sql::valueOf;
    const auto list = [](const std::vector<int>& ids) { return valueOf(XqUtils::intVecToString(ids)); };
    return {valueOf(floor),
            valueOf(config.hasBackRoom),
            valueOf(config.hasGoldenTouch),
            valueOf(config.hasExplorer),
            list(config.mainDramaID),
            list(config.subDramaID),
            list(config.eventDialogueIDs),
            list(config.eventMonsterIDs),
            list(config.eventChainDialogueIDs),
            valueOf(config.isEventBackRoom),
            valueOf(config.eventBackRoomAndCarpet),
            valueOf(config.hasFishPond)};
}

sql::KeptRows::Values shadowValues(Cell centre, int radius) {
    return {sql::valueOf(centre.x), sql::valueOf(centre.y), sql::valueOf(radius)};
}

/// What the floor's tables held after the last commit of this process. A floor is written whole when it is new to
/// them, and after that only the cells, circles and settings that changed.
struct WrittenFloor {
    int floor = 0;
    sql::KeptRows map{MapData::savedColumns(), 1};
    sql::KeptRows tiles{TileData::savedColumns(), 2};
    sql::KeptRows shadows{namesOf(kShadows.columns()), 3};
    sql::KeptRows configs{namesOf(kConfig.columns()), 1};

    /// The cells as the last write of all of them left them, in the floor's order, and the count of writes to their
    /// table after it: while nothing else has written the table, a cell whose copy is unchanged needs no row.
    std::vector<TileData::SavedCopy> cells;
    std::uint64_t cellWrites = 0;
    /// The fog circles as the last write of them left them, and the count of writes to their table after it.
    std::map<int, Coords> circles;
    std::uint64_t circleWrites = 0;

    bool holds(int floorCode) const { return floor == floorCode && holdsTables(); }
    /// Whether the tables are as this process last wrote them, in its own layout, whatever floor that was.
    bool holdsTables() const {
        return map.knows(kMapTable) && tiles.knows(kTileTable) && shadows.knows(kShadowTable) &&
               configs.knows(kConfigTable);
    }
    void forget() {
        floor = 0;
        cells.clear();
        circles.clear();
        for (sql::KeptRows* rows : {&map, &tiles, &shadows, &configs}) rows->forget();
    }
};

WrittenFloor& writtenFloor() {
    static WrittenFloor written;
    return written;
}

/// Whether the cells stand where they stood at the last write, and their table is as it left them.
bool knowsCells(const WrittenFloor& written, const std::vector<TileData*>& tiles) {
    if (!written.tiles.knows(kTileTable) || written.cellWrites != DBUtil::writesTo(kTileTable) ||
        written.cells.size() != tiles.size())
        return false;
    for (std::size_t at = 0; at < tiles.size(); ++at)
        if (std::get<0>(written.cells[at]) != tiles[at]->x || std::get<1>(written.cells[at]) != tiles[at]->y)
            return false;
    return true;
}

/// Writes the floor's cells: only those whose saved fields changed when the table is known, else every one, compared
/// row by row.
[[nodiscard]] bool writeCells(WrittenFloor& written, const std::vector<TileData*>& tiles) {
    if (knowsCells(written, tiles)) {
        for (std::size_t at = 0; at < tiles.size(); ++at) {
            if (tiles[at]->savedFields() == written.cells[at]) continue;
            if (!written.tiles.updateOne(kTileTable, tiles[at]->savedValues(TileDataBelong::Floor))) return false;
            written.cells[at] = tiles[at]->savedCopy();
        }
    } else {
        std::vector<sql::KeptRows::Values> rows;
        rows.reserve(tiles.size());
        for (const TileData* tile : tiles) rows.push_back(tile->savedValues(TileDataBelong::Floor));
        if (!written.tiles.write(kTileTable, std::move(rows))) return false;
        written.cells.clear();
        for (const TileData* tile : tiles) written.cells.push_back(tile->savedCopy());
    }
    written.cellWrites = DBUtil::writesTo(kTileTable);
    return true;
}

/// Writes the fog circles, unless they and their table are as the last write of them left them.
[[nodiscard]] bool writeCircles(WrittenFloor& written, const std::map<int, Coords>& circles) {
    if (written.shadows.knows(kShadowTable) && written.circleWrites == DBUtil::writesTo(kShadowTable) &&
        written.circles == circles)
        return true;
    std::vector<sql::KeptRows::Values> shadows;
    for (const auto& [radius, centres] : circles)
        for (const Cell centre : centres) shadows.push_back(shadowValues(centre, radius));
    if (!written.shadows.write(kShadowTable, std::move(shadows))) return false;
    written.circles = circles;
    written.circleWrites = DBUtil::writesTo(kShadowTable);
    return true;
}

sql::Statements createStatements() {
    sql::Statements batch = MapData::makeInitSql(false);
    sql::append(batch, TileData::makeInitSql(false, TileDataBelong::Floor));
    batch.push_back(kShadows.createSql());
    batch.push_back(kConfig.createSql());
    return batch;
}

sql::Statements dropStatements() {
    return {sql::dropTable(kMapTable), sql::dropTable(kTileTable), sql::dropTable(kShadowTable),
            sql::dropTable(kConfigTable)};
}

[[nodiscard]] bool runAllOrNothing(const sql::Statements& batch) {
    sql::Transaction transaction;
    if (!sql::run(batch)) transaction.abandon();
    return transaction.commit().kept();
}

}  // namespace

bool MapManager::initTable() { return sql::run(createStatements()); }

bool MapManager::dropTable() {
    writtenFloor().forget();
    return sql::run(dropStatements());
}

bool MapManager::commitDataToDB(bool onlyWithDeadBoss) {
    // A floor that waits has nothing to write, and so nothing that failed.
    if (!mapData) return true;
    if (onlyWithDeadBoss && getLevelType(currentFloor()) == LevelType::Boss && !mapData->isBossDead) return true;

    sql::Transaction transaction;
    const auto fail = [&](const char* reason) {
        logLine(LogLevel::Error, reason);
        transaction.abandon();
        return false;
    };
    if (!saveBaseMapDataToDB()) return fail("save base map data failed");
    if (!saveBackRoomDataToDB()) return fail("save back romm data failed");
    // Until the hero stands on the floor, its own entrance is where he would resume.
    if (heroCoord != kNoCoord && !saveHeroCoordToDB(heroCoord)) return fail("save hero coord related data failded");
    if (transaction.commit()) return true;
    writtenFloor().forget();
    return false;
}

bool MapManager::saveBaseMapDataToDB() {
    const int floor = currentFloor();
    WrittenFloor& written = writtenFloor();
    if (!written.holds(floor)) {
        // Tables of another layout, as an older save may hold, are made anew. Those that this process wrote last are
        // only emptied by the writes below, since dropping a table has every statement of the connection compiled
        // again.
        const bool ownTables = written.holdsTables();
        written.forget();
        if (!ownTables) {
            sql::Statements batch = dropStatements();
            sql::append(batch, createStatements());
            if (!runAllOrNothing(batch)) return false;
        }
        written.floor = floor;
    }
    std::vector<sql::KeptRows::Values> configs;
    const FloorRange group = floorGroupOf(floor, chosenMode());
    for (int member = group.first; member <= group.last; ++member)
        if (const MapConfig* config = cachedConfig(member)) configs.push_back(configValues(member, *config));

    sql::Transaction transaction;
    const bool saved = written.map.write(kMapTable, {mapData->savedValues(floor)}) &&
                       writeCells(written, mapData->usedTileDatas) && writeCircles(written, mapData->openedShadows) &&
                       written.configs.write(kConfigTable, std::move(configs));
    if (!saved) transaction.abandon();
    if (transaction.commit()) return true;
    written.forget();
    return false;
}

bool MapManager::saveBackRoomDataToDB() {
    sql::Transaction transaction;
    for (const TileData* tile : tilesAt({mapData->backRoomDoor, mapData->backRoomEntrance})) {
        if (!writtenFloor().tiles.updateOne(kTileTable, tile->savedValues(TileDataBelong::Floor))) {
            transaction.abandon();
            break;
        }
    }
    if (transaction.commit()) return true;
    writtenFloor().forget();
    return false;
}

/// The hero's cell becomes the floor's entrance, and its circle of sight takes the place of any other there.
bool MapManager::saveHeroCoordToDB(Vec2 coord) {
    WrittenFloor& written = writtenFloor();
    const Cell hero = coord;
    sql::KeptRows::Values floorRow = mapData->savedValues(currentFloor());
    floorRow[1] = sql::valueOf(hero.x);
    floorRow[2] = sql::valueOf(hero.y);
    const bool saved = written.map.updateOne(kMapTable, floorRow) &&
                       written.shadows.replaceWhere(kShadowTable, {sql::valueOf(hero.x), sql::valueOf(hero.y)},
                                                    shadowValues(hero, kVisionRadius));
    if (!saved) written.forget();
    return saved;
}
