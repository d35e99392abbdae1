#include "app/SceneSteps.h"

#include "app/Upgrades.h"
#include "data/HeroData.h"
#include "engine/core/Log.h"
#include "foundation/Answers.h"
#include "foundation/CommonUtils.h"
#include "foundation/DataController.h"
#include "foundation/MyUtil.h"
#include "foundation/Notices.h"
#include "foundation/SchemaMark.h"
#include "foundation/Sql.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/casino/SignDataManage.h"
#include "managers/events/TolmEventManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/looks/FashionManager.h"
#include "managers/pets/PetExploreManager.h"
#include "managers/pets/PetManager.h"
#include "managers/profile/CloudStorageManager.h"
#include "managers/profile/KTPlayManager.h"
#include "managers/run/GameLogic.h"
#include "managers/run/RunGiveUp.h"
#include "managers/run/RunHandover.h"
#include "managers/run/TableSwitch.h"
#include "managers/shops/TolmShopManager.h"
#include "managers/store/ExploreSupplyManager.h"
#include "managers/store/IapShopDataManage.h"
#include "managers/story/DramaManager.h"
#include "managers/tasks/LevelRewardManager.h"
#include "managers/tasks/NewTaskManager.h"
#include "managers/tasks/NotesTaskManager.h"
#include "managers/tavern/MammoxBarManager.h"
#include "managers/town/TownsNPCManager.h"
#include "map/model/MapManager.h"
#include "net/NetworkManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/HeroManager.h"
#include "roles/monsters/MonsterManager.h"
#include "roles/skills/SkillManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StateColumns.h"
#include "state/StoredManager.h"

using engine::logInfo;

namespace {

void forgetInterruptedRun() {
    DataController::setIsCrash(false);
    GameController::removeTolmArchivePoint();
}

// Start-up

void createTables(int step) {
    if (step != 1) return;
    notActedOn(
        saveCycle::keptOrLogged(
            [] {
                // The transaction around them answers for the drops.
                forEachManager<GameController, MonsterManager, AchievementManager, EquipmentManager>([](auto* manager) {
                    if constexpr (std::is_void_v<decltype(manager->dropTable())>)
                        manager->dropTable();
                    else
                        notActedOn(manager->dropTable(), "transaction");
                });
                notActedOn(NotesTaskManager::getInstance()->dropTable(), "transaction");
                notActedOn(TolmEventManager::getInstance()->dropTable(), "transaction");
                notActedOn(TolmBuffManager::dropTable(), "transaction");
                // Tables made anew are upgraded once more, for any that their making leaves as an older save had them.
                notActedOn(schema_mark::clear(), "transaction");
                return true;
            },
            "the tables dropped to be made anew"),
        "loading");
    logInfo("Init DB tables");
    saveCycle::createTables();
}

/// Lost or damaged settings look like a first start, which must not cost the player his save.
bool holdsCharacter() {
    return GameController::verifyDBFileCorrectness(DataController::DB_NAME) && GameController::getIsCreatedCharacter();
}

/// The save of an account that signs in for the first time has no game state yet; nothing in it can be lost.
bool lacksGameState() {
    return !DataController::tableIsExist(DataController::makeTableName(TABLE_GAMECONTROLLER_NAME, false));
}

void startUp(int step, TOLM_MODE mode) {
    // Before the upgrade of step 4, whose managers read and write one another's tables.
    if (step == 1 && ((DataController::getIsFirstPlayGame() && !holdsCharacter()) || lacksGameState()))
        createTables(step);
    if (step == 4) {
        if (scene_steps::savedVersionIsOlder()) {
            notActedOn(saveCycle::keptOrLogged(
                           [] {
                               return MapManager::getInstance()->updateTolmFishingDBMapData(
                                   GameController::getVersion(DataController::DB_NAME), CommonUtils::getMyVersion());
                           },
                           "the floors brought up to date"),
                       "loading");
        }
        notActedOn(GameLogic::updateAllTable(), "retried");
    } else if (step == 5) {
        upgrades::runOnLoadedSave();
        notActedOn(GameLogic::getInstance()->updateAllTableTwo(), "retried");
        TolmEventManager::getInstance()->readAllData(mode, false);
        if (DataController::getIsCrash() && isRunCopySpent()) forgetInterruptedRun();
    }
}

// Into the dungeon

void readRun(TOLM_MODE mode) {
    EquipmentManager::getInstance()->readOldData(mode, false);
    HeroManager::getInstance()->readOldData(mode, false);
    HeroManager::getInstance()->readTempExplorerData(mode, true);
    TolmEventManager& events = *TolmEventManager::getInstance();
    game().isCrashResume ? events.readRunData() : events.readOldData(mode, false);
    TolmBuffManager::getInstance()->readOldData();
    PetManager::getInstance()->loadAllPetFromSql(true);
}

/// The run is made, and its first floor and hero are read, only of what the save holds: a step that finds it
/// held by another program does nothing, and waits.
bool enterDungeon(int step, TOLM_MODE mode) {
    if (step == 1) {
        game().currentScene = GameScene::Dungeon;
        return GameLogic::getInstance()->prepareRun() != GameLogic::Prepared::Held;
    }
    if (step == 2) return readWhole([] { GameLogic::getInstance()->prepareLevelData(2); });
    if (step == 3) return readWhole([mode] { readRun(mode); });
    if (step == 5 && game().onlineMode == OnlineMode::GameServer) NetworkManager::getInstance()->disconnect();
    return true;
}

// Out of the dungeon

/// The town sums up a dream or an endless run brought home on a board of its own; one given up queues it itself.
[[nodiscard]] bool queueGameOverBoard(TOLM_MODE mode) {
    if (mode == TOLM_MODE_ENDLESS) {
        return DataController::setDailyDungeonStyleIndex(-1) && GameController::setNeedShowEndlessModeGameOver(true);
    }
    if (mode == TOLM_MODE_DREAM)
        return GameController::setDreamModeIsSuccessToTown(true) && GameController::setNeedShowDreamModeGameOver(true);
    return true;
}

void reportToCommunityBoards() {
    KTPlayManager* community = KTPlayManager::getInstance();
    AchievementManager* achievements = AchievementManager::getInstance();
    community->reportScore(LeaderboardType::HeroLevel, HeroManager::getInstance()->getBaseData()->hero_level);
    community->reportScore(LeaderboardType::EquipmentScore, achievements->getMaxEquipLV());
    community->reportScore(LeaderboardType::Gold, achievements->getMaxCoins());
}

/// False when the run's last commit did not hold: nothing of the run is then carried home.
[[nodiscard]] bool closeRunTables(TOLM_MODE mode) {
    if (!GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::EndOfRun)) return false;
    saveCycle::leaveRun(mode);
    saveCycle::writeThrough(true);
    saveCycle::useRunTables(false);
    return true;
}

void carryRunHome(TOLM_MODE mode) {
    MapManager::getInstance()->cleanUpAllMapCaches();
    saveCycle::carryHome(mode);
}

/// All in one step: a process that died in between would leave the run's gold in town and the run still to be played.
/// False while another program holds the save: nothing was carried, and the loading waits to try again.
[[nodiscard]] bool keepRun(int step, TOLM_MODE mode) {
    if (step != 1) return true;
    const HandOver home = handOver([mode] {
        if (!closeRunTables(mode)) return false;
        carryRunHome(mode);
        if (!queueGameOverBoard(mode) || !GameLogic::getInstance()->commitExplorerDiamond()) return false;
        return markRunCopySpent();
    });
    if (home == HandOver::Held) return false;
    // A device that did not keep it has ended the game.
    if (home == HandOver::NotSaved) return true;
    // The next stairs' cards wait with a run that the save did not carry home.
    DataController::setNextTolmRewardIDs("");
    forgetInterruptedRun();
    if (mode == TOLM_MODE_NORMAL && game().onlineMode == OnlineMode::Cloud) reportToCommunityBoards();
    game().isBackFromRun = true;
    return true;
}

/// False while another program holds the save, as the give-up opened or against its commit: nothing was let go, the
/// player has been told, and the loading waits to give the run up once the save is free. Reading the town under that
/// hold would take every value for its fallback.
[[nodiscard]] bool giveUpRun(int step) {
    if (step == 1) {
        game().isAbandonRun = false;
        // A give-up that the device did not keep has told the player. Its commit marks the run copy as spent, so the
        // steps after it ask the save whether the run was let go.
        switch (run_give_up::giveUp(run_give_up::From::RunToTown)) {
            case run_give_up::GiveUp::Given: break;
            case run_give_up::GiveUp::Held:
            case run_give_up::GiveUp::Unreadable: return false;
            case run_give_up::GiveUp::NotSaved:
                engine::logError("The run was not given up; the town offers it again.");
                break;
        }
    } else if (step == 2) {
        // The town always reads its own tables; a run that the save still holds waits there to be continued.
        if (isRunCopySpent()) forgetInterruptedRun();
        saveCycle::useRunTables(false);
        saveCycle::writeThrough(true);
    } else if (step == 3) {
        TolmShopManager::getInstance()->leaveWares();
        MapManager::getInstance()->cleanUpAllMapCaches();
    }
    return true;
}

// Into the town

void leaveTitle(int step) {
    if (step != 2) return;
    if (!DataController::getIsFirstPlayGame()) LevelRewardManager::getInstance()->setUpFromDB();
    TolmBuffManager::getInstance()->readOldData();
}

void refreshTownFeatures(LOADING_TYPE type, TOLM_MODE mode) {
    if (type == LOADING_TYPE::KeepRun && mode == TOLM_MODE_NORMAL)
        CloudStorageManager::getInstance()->saveCurrentPlayer();
    game().httpRequestMainProfile();
    game().httpRequestActivity();
    TolmEventManager::getInstance()->readOldData(mode, false);
    // While the save cannot be read just now, the next arrival or the store draws them.
    notActedOn(IapShopDataManage::getInstance()->refreshOrCreateIapPackage(false), "retried");
    notActedOn(TownsNPCManager::getInstance()->settlementNPCTaskData(type), "retried");
    notActedOn(saveCycle::keptOrLogged(
                   [] {
                       GameController::createPlayerMarkID();
                       return true;
                   },
                   "the player's mark"),
               "retried");
    game().httpRequestPlayerLogin();
    FashionManager::getInstance()->readSqlData(TOLM_MODE_NORMAL);
    notActedOn(saveCycle::keptOrLogged([] { return FashionManager::getInstance()->updateFashionIds(); },
                                       "the costumes that the goods held unlock"),
               "retried");
    ExploreSupplyManager::getInstance()->refreshESVectorAndSort();
    AdventureLicenseManager::getInstance()->updateAdventureData();
    AdventureLicenseManager::getInstance()->checkResetAdventureData(false);
    notActedOn(NewTaskManager::getInstance()->updateNewTaskDatas(), "told");
    notActedOn(TolmBuffManager::getInstance()->refreshRaceBuff(), "loading");
}

/// The town's records brought up to date as it is reached are the game's own catch-up: a refusal of the save among
/// them is told once, when the town stands.
void prepareTown(LOADING_TYPE type, int step, TOLM_MODE mode) {
    const CatchingUp arriving;
    if (step == 4) {
        GameLogic::getInstance()->initSaveData();
    } else if (step == 5) {
        GameLogic::getInstance()->initSaveDataTwo();
        refreshTownFeatures(type, mode);
    }
}

}  // namespace

namespace scene_steps {

bool savedVersionIsOlder() {
    return MyUtil::checkToUpdataTable(GameController::getVersion(DataController::DB_NAME), CommonUtils::getMyVersion());
}

bool run(LOADING_TYPE type, int step) {
    const TOLM_MODE mode = chosenMode();
    switch (type) {
        case LOADING_TYPE::StartUp: startUp(step, mode); return true;
        case LOADING_TYPE::EnterDungeon: return enterDungeon(step, mode);
        case LOADING_TYPE::KeepRun:
            if (!keepRun(step, mode)) return false;
            break;
        case LOADING_TYPE::GiveUpRun:
            if (!giveUpRun(step)) return false;
            break;
        case LOADING_TYPE::TitleToTown: leaveTitle(step); break;
        case LOADING_TYPE::LogOut: GameController::removeTolmArchivePoint(); return true;
        default: return true;
    }
    prepareTown(type, step, mode);
    return true;
}

}  // namespace scene_steps
