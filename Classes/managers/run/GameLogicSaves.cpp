#include "foundation/CommonUtils.h"
#include "foundation/Sql.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/cards/MonsterCardManager.h"
#include "managers/fishing/OneArmBanditManager.h"
#include "managers/home/HomeManager.h"
#include "managers/home/RecordManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/looks/FashionManager.h"
#include "managers/pets/PetExploreManager.h"
#include "managers/pets/PetManager.h"
#include "managers/run/GameLogic.h"
#include "managers/run/TableSwitch.h"
#include "managers/store/ExploreSupplyManager.h"
#include "managers/story/CartoonManager.h"
#include "managers/story/DramaManager.h"
#include "managers/tasks/NewTaskManager.h"
#include "managers/tavern/MammoxBarManager.h"
#include "map/model/MapManager.h"
#include "roles/hero/HeroManager.h"
#include "roles/monsters/MonsterManager.h"
#include "roles/skills/SkillManager.h"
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

void GameLogic::initSaveData() {
    const TOLM_MODE mode = chosenMode();
    const auto readRow = [mode](auto* manager) { manager->readSqlData(mode); };

    game().updateData(mode, false);
    AchievementManager::getInstance()->updateData(false);
    // The town shows the normal mode's hero, whichever mode was played last.
    EquipmentManager::getInstance()->updateData(TOLM_MODE_NORMAL, false);
    HeroManager::getInstance()->updateData(TOLM_MODE_NORMAL, false);
    PetManager::getInstance()->loadAllPetFromSql(false);
    PetExploreManager::getInstance()->loadAllPetFromSql();
    readRow(ExploreSupplyManager::getInstance());
    SkillManager::getInstance()->updateData(TOLM_MODE_NORMAL, false);
    DramaManager::getInstance()->setUpFromDB(false);
    forEachManager<FashionManager, AdventureLicenseManager>([&](auto* manager) {
        manager->updateTable();
        readRow(manager);
    });
    forEachManager<NewTaskManager, OneArmBanditManager, HomeManager, RecordManager, MonsterCardManager>(readRow);
    MammoxBarManager::getInstance()->loadAllRaceFromSql(false);
}

void GameLogic::initSaveDataTwo() {
    CartoonManager::getInstance()->setUpFromDB(false);
    MonsterManager::getInstance()->updateAllKnownMonsters();
    TreasureItemManager::getInstance()->updateWingsData(chosenMode());
    saveCycle::writeThrough(true);
    PetExploreManager::getInstance()->faultToleranceExploreData();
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
