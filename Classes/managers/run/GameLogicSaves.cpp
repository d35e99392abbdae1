#include "foundation/CommonUtils.h"
#include "foundation/Sql.h"
#include "managers/run/GameLogic.h"
#include "map/model/MapManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

bool GameLogic::updateAllTable() {
    saveCycle::upgradeTables();
    MapManager::getInstance()->updateDBMapData();
    return true;
}

bool GameLogic::updateAllTableTwo() {
    GameController::setVersion(CommonUtils::getMyVersion());
    return true;
}

void GameLogic::initSaveData() { saveCycle::loadForTown(chosenMode()); }

void GameLogic::initSaveDataTwo() {
    saveCycle::writeThrough(true);
    saveCycle::settleInTown();
}

void GameLogic::initTolmData() {
    const TOLM_MODE mode = chosenMode();
    const sql::Transaction whole;
    saveCycle::loadForRun(mode, false);
    saveCycle::useRunTables(true);
    saveCycle::writeThrough(false);
    // Empty, not missing: a kill before the first floor is saved resumes from them.
    MapManager::getInstance()->dropTable();
    MapManager::getInstance()->initTable();
    saveCycle::enterRun(mode);
}

void GameLogic::initCrashData() {
    const TOLM_MODE mode = chosenMode();
    saveCycle::loadForRun(mode, true);
    saveCycle::resumeRun(mode);
    MapManager::getInstance()->generateMapFromDB();
    saveCycle::useRunTables(true);
    saveCycle::writeThrough(false);
}

bool GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE type) {
    // A process killed half way must not leave the gold spent and the goods unsaved.
    const sql::Transaction whole;
    saveCycle::commitToSave(chosenMode());
    if (type == COMMIT_DATA_TYPE::WithFloor) MapManager::getInstance()->commitDataToDB(true);
    return true;
}
