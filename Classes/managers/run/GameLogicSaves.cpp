#include "foundation/CommonUtils.h"
#include "foundation/Sql.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/cards/MonsterCardManager.h"
#include "managers/events/TolmEventManager.h"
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
#include "managers/shops/TolmShopManager.h"
#include "managers/store/ExploreSupplyManager.h"
#include "managers/story/CartoonManager.h"
#include "managers/story/DramaManager.h"
#include "managers/tasks/LevelRewardManager.h"
#include "managers/tasks/NewTaskManager.h"
#include "managers/tasks/NotesTaskManager.h"
#include "managers/tavern/MammoxBarManager.h"
#include "map/model/MapManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/HeroManager.h"
#include "roles/monsters/MonsterManager.h"
#include "roles/skills/SkillManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"

namespace {

template <class... Managers>
void updateTablesOf() {
    forEachManager<Managers...>([](auto* manager) { manager->updateTable(); });
}

/// Each writes to the tables that its own switches select.
template <class... Managers>
void commit(TOLM_MODE mode) {
    forEachManager<Managers...>([mode](auto* manager) {
        if constexpr (requires { manager->commitDataToDB(); })
            manager->commitDataToDB();
        else
            manager->commitDataToDB(mode);
    });
}

void loadForRun(TOLM_MODE mode, bool fromRunCopy) {
    forEachManager<GameController, EquipmentManager, HeroManager, SkillManager>(
        [=](auto* manager) { manager->updateData(mode, fromRunCopy); });
    AchievementManager::getInstance()->updateData(fromRunCopy);
    // After the achievements, which a complete chapter may have to catch up on.
    forEachManager<DramaManager, CartoonManager>([=](auto* manager) { manager->setUpFromDB(fromRunCopy); });
    MonsterManager::getInstance()->updateAllKnownMonsters();
    TreasureItemManager::getInstance()->updateWingsData(mode);
}

}  // namespace

bool GameLogic::updateAllTable() {
    updateTablesOf<TolmShopManager, HeroManager, EquipmentManager, SkillManager, DramaManager, CartoonManager,
                   LevelRewardManager>();
    MapManager::getInstance()->updateDBMapData();
    updateTablesOf<MonsterManager>();
    return true;
}

bool GameLogic::updateAllTableTwo() {
    updateTablesOf<GameController, AchievementManager, TolmEventManager, PetManager, PetExploreManager,
                   MammoxBarManager, ExploreSupplyManager, FashionManager, AdventureLicenseManager, NewTaskManager,
                   OneArmBanditManager, HomeManager, RecordManager, MonsterCardManager>();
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
    switchManagersToWriteThrough(true);
    PetExploreManager::getInstance()->faultToleranceExploreData();
}

void GameLogic::initTolmData() {
    const TOLM_MODE mode = chosenMode();
    const sql::Transaction whole;
    loadForRun(mode, false);
    switchManagersToRunTables(true);
    switchManagersToWriteThrough(false);
    MapManager::getInstance()->dropTable();

    GameController::copyOfficialToTemp(mode);
    AchievementManager::getInstance()->copyOfficialToTemp();
    NotesTaskManager::getInstance()->intoTolm();
    forEachManager<HeroManager, PetManager, EquipmentManager, SkillManager>(
        [mode](auto* manager) { manager->transferData(mode, false, true); });
    // A dream's hero and equipment were made just now and are in no table yet.
    if (mode == TOLM_MODE_DREAM) commit<EquipmentManager, HeroManager>(mode);
}

void GameLogic::initCrashData() {
    const TOLM_MODE mode = chosenMode();
    loadForRun(mode, true);
    TolmEventManager::getInstance()->updateData(mode, true);
    MapManager::getInstance()->generateMapFromDB();
    TolmBuffManager::getInstance()->generateMapFromDB();
    switchManagersToRunTables(true);
    switchManagersToWriteThrough(false);
    NotesTaskManager::getInstance()->switchToWriteToDb(false);
}

bool GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE type) {
    const TOLM_MODE mode = chosenMode();
    // A process killed half way must not leave the gold spent and the goods unsaved.
    const sql::Transaction whole;
    commit<GameController, TolmShopManager, SkillManager, MonsterManager, AchievementManager, TolmEventManager,
           TolmBuffManager>(mode);
    if (type == COMMIT_DATA_TYPE::WithFloor) MapManager::getInstance()->commitDataToDB(true);
    commit<EquipmentManager, HeroManager, PetManager, TreasureItemManager, DramaManager, CartoonManager,
           AdventureLicenseManager, NewTaskManager>(mode);
    return true;
}
