#include "foundation/CommonUtils.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/SchemaMark.h"
#include "foundation/Sql.h"
#include "managers/run/GameLogic.h"
#include "map/model/MapManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace {

/// A save last started by this version, and upgraded since to the schema of this build, has all its tables and columns.
bool schemaIsCurrent() {
    return schema_mark::stored() == schema_mark::kCurrentSchema &&
           GameController::getVersion(DataController::DB_NAME) == CommonUtils::getMyVersion();
}

}  // namespace

bool GameLogic::updateAllTable() {
    const std::uint64_t failuresBefore = DBUtil::failures();
    bool kept = true;
    if (!schemaIsCurrent()) {
        saveCycle::upgradeSchema();
        kept = saveCycle::keptOrLogged(
            [failuresBefore] {
                MapManager::getInstance()->updateDBMapData();
                // A statement of the upgrade that failed is tried again at the next start.
                return DBUtil::failures() != failuresBefore || schema_mark::store();
            },
            "the floors' upgrade and the schema's mark");
    }
    saveCycle::upgradeTables();
    return kept && DBUtil::failures() == failuresBefore;
}

bool GameLogic::updateAllTableTwo() {
    // The version that last started the save, once what it upgrades at the start is done.
    return saveCycle::keptOrLogged([] { return GameController::setVersion(CommonUtils::getMyVersion()); },
                                   "the version that started the save");
}

void GameLogic::initSaveData() { saveCycle::loadForTown(chosenMode()); }

void GameLogic::initSaveDataTwo() {
    saveCycle::writeThrough(true);
    saveCycle::settleInTown();
}

bool GameLogic::initTolmData() {
    const TOLM_MODE mode = chosenMode();
    sql::Transaction whole;
    saveCycle::loadForRun(mode, false);
    saveCycle::useRunTables(true);
    saveCycle::writeThrough(false);
    // Empty, not missing: a kill before the first floor is saved resumes from them.
    MapManager& floors = *MapManager::getInstance();
    if (!floors.dropTable() || !floors.initTable() || !saveCycle::enterRun(mode)) whole.abandon();
    return whole.commit().kept();
}

void GameLogic::initCrashData() {
    const TOLM_MODE mode = chosenMode();
    saveCycle::loadForRun(mode, true);
    saveCycle::resumeRun(mode);
    MapManager::getInstance()->generateMapFromDB();
    saveCycle::useRunTables(true);
    saveCycle::writeThrough(false);
}

sql::Commit GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE type) {
    // A commit while the stairs are still saving the next floor comes after theirs.
    getInstance()->finishNextLevel();
    // A process killed half way must not leave the gold spent and the goods unsaved.
    sql::Transaction whole;
    const bool written = saveCycle::commitToSave(chosenMode()) &&
                         (type != COMMIT_DATA_TYPE::WithFloor || MapManager::getInstance()->commitDataToDB(true));
    if (!written) whole.abandon();
    return whole.commit();
}
