#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "foundation/XqUtils.h"
#include "map/model/CellMath.h"
#include "map/model/FloorTables.h"
#include "map/model/MapManager.h"

using namespace engine;

namespace {

/// Rows are inserted by position, so the order of these columns is part of the format.
const sql::Columns kConfigColumns{{"mapConfigID", "integer", "0"},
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
                                  {"hasFishPond", "text", "''"}};
const sql::Columns kShadowColumns{{"x", "integer", "0"}, {"y", "integer", "0"}, {"radius", "integer", "0"}};

std::string insertConfig(int floor, const MapConfig& config) {
    const auto list = XqUtils::intVecToString;
    return sql::insertByPosition(
        kConfigTable, {floor, config.hasBackRoom, config.hasGoldenTouch, config.hasExplorer, list(config.mainDramaID),
                       list(config.subDramaID), list(config.eventDialogueIDs), list(config.eventMonsterIDs),
                       list(config.eventChainDialogueIDs), config.isEventBackRoom, config.eventBackRoomAndCarpet,
                       config.hasFishPond});
}

std::string insertShadow(Cell centre, int radius) {
    return sql::insertByPosition(kShadowTable, {centre.x, centre.y, radius});
}

/// The circle takes the place of every other one with that centre.
sql::Statements replaceShadow(Cell centre, int radius) {
    return {sql::deleteFrom(kShadowTable, whereCell(centre.x, centre.y)), insertShadow(centre, radius)};
}

sql::Statements createStatements() {
    sql::Statements batch = MapData::makeInitSql(false);
    sql::append(batch, TileData::makeInitSql(false, TileDataBelong::Floor));
    batch.push_back(sql::createTable(kShadowTable, kShadowColumns));
    batch.push_back(sql::createTable(kConfigTable, kConfigColumns));
    return batch;
}

sql::Statements dropStatements() {
    return {sql::dropTable(kMapTable), sql::dropTable(kTileTable), sql::dropTable(kShadowTable),
            sql::dropTable(kConfigTable)};
}

bool runAllOrNothing(const sql::Statements& batch) {
    sql::Transaction transaction;
    const bool succeeded = sql::run(batch);
    if (!succeeded) transaction.abandon();
    return succeeded;
}

}  // namespace

bool MapManager::initTable() { return DataController::excSqlVec(createStatements()); }

bool MapManager::dropTable() { return DataController::excSqlVecNoUseTransaction(dropStatements()); }

bool MapManager::commitDataToDB(bool onlyWithDeadBoss) {
    if (!mapData) return false;
    if (onlyWithDeadBoss && getLevelType(currentFloor()) == LevelType::Boss && !mapData->isBossDead) return false;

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
    return true;
}

bool MapManager::saveBaseMapDataToDB() {
    const int floor = currentFloor();
    sql::Statements batch = dropStatements();
    sql::append(batch, createStatements());
    sql::append(batch, mapData->makeSaveSql(false, floor));
    for (const TileData* tile : mapData->usedTileDatas)
        sql::append(batch, tile->makeSaveSql(false, TileDataBelong::Floor));
    for (const auto& [radius, centres] : mapData->openedShadows)
        for (const Vec2 centre : centres) batch.push_back(insertShadow(centre, radius));

    const FloorRange group = floorGroupOf(floor, chosenMode());
    for (int member = group.first; member <= group.last; ++member)
        if (const MapConfig* config = cachedConfig(member)) batch.push_back(insertConfig(member, *config));
    return runAllOrNothing(sql::joinInserts(batch));
}

bool MapManager::saveBackRoomDataToDB() {
    sql::Statements batch;
    for (const TileData* tile : tilesAt({mapData->backRoomDoor, mapData->backRoomEntrance}))
        sql::append(batch, tile->makeUpdateSql(false, TileDataBelong::Floor));
    return runAllOrNothing(batch);
}

bool MapManager::saveHeroCoordToDB(Vec2 coord) {
    sql::Statements batch = mapData->makeUpdateSql(false, currentFloor());
    sql::append(batch, replaceShadow(coord, kVisionRadius));
    return runAllOrNothing(batch);
}

void MapManager::saveShadow(Vec2 centre, int radius) { sql::run(replaceShadow(centre, radius)); }
