#include "managers/run/GameLogic.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/SoleInstance.h"
#include "foundation/SoundController.h"
#include "foundation/Sql.h"
#include "foundation/UMengUtil.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/events/TolmEventManager.h"
#include "managers/home/RecordManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/pets/PetManager.h"
#include "managers/run/CurrentHero.h"
#include "managers/run/RunEntries.h"
#include "managers/run/RunGiveUp.h"
#include "managers/run/RunHandover.h"
#include "managers/shops/TolmShopManager.h"
#include "managers/tasks/NewTaskManager.h"
#include "managers/tavern/MammoxBarManager.h"
#include "map/model/MapManager.h"
#include "roles/FloorView.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/ExplorerReward.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "roles/monsters/MonsterManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

constexpr int kFirstDailyStyle = 6;

[[nodiscard]] bool recordDepth(int ordinalFloor) {
    const TOLM_MODE mode = chosenMode();
    const int difficulty = chosenDifficulty();
    bool written = mode != TOLM_MODE_DREAM || GameController::setReachDreamLandFloor(ordinalFloor);
    if (game().getMaxFloor(mode, difficulty) < ordinalFloor)
        written = game().setMaxFloor(mode, ordinalFloor, difficulty) && written;
    if (game().getVisitMaxFloor(mode, difficulty) < ordinalFloor)
        written = game().setVisitMaxFloor(mode, difficulty, ordinalFloor) && written;
    return written;
}

std::optional<RECORD_TYPE> musicOfMode(TOLM_MODE mode) {
    switch (mode) {
        case TOLM_MODE_NORMAL: return RECORD_TYPE::NormalRun;
        case TOLM_MODE_DREAM: return RECORD_TYPE::DreamRun;
        case TOLM_MODE_ENDLESS: return RECORD_TYPE::EndlessRun;
        default: return std::nullopt;
    }
}

}  // namespace

GameLogic* GameLogic::getInstance() {
    return soleInstance<GameLogic>([](void* at) { new (at) GameLogic; });
}

void GameLogic::destroyGameLogic() {
    // Destroyed at once, as its listeners and its hero must go now; a new one stands in its place.
    sole::makeAnew<GameLogic>();
    getInstance();
}

GameLogic::GameLogic() = default;

GameLogic::~GameLogic() {
    // The hero goes with this run, and is no longer looked at.
    if (hero_ && currentHero() == hero_.get()) lookAtCurrentHero(nullptr);
    finishNextLevel();
    MapManager::getInstance()->removeListener(this);
}

int GameLogic::getNextLevel(int floor) {
    if (chosenMode() == TOLM_MODE_ENDLESS)
        return floor % kLastEndlessFloor == 0 ? kBossFloorBase + floor / kLastEndlessFloor : floor + 1;

    const auto merchantAfter = [](int level) { return kMerchantFloorBase + 1 + level / kFloorsPerMerchant; };
    if (isBossFloor(floor)) return merchantAfter((floor - kBossFloorBase) * kFloorsPerBoss);
    if (isMetchantFloor(floor)) return (floor - kMerchantFloorBase - 1) * kFloorsPerMerchant + 1;
    if (floor % kFloorsPerBoss == 0) return kBossFloorBase + floor / kFloorsPerBoss;
    return floor % kFloorsPerMerchant == 0 ? merchantAfter(floor) : floor + 1;
}

MapData* GameLogic::prepareLevelData(int step) {
    if (step != 2) {
        if (prepareRun() != Prepared::Ready) return nullptr;
        if (step == 1) return nullptr;
    }
    if (chosenMode() == TOLM_MODE_ENDLESS) {
        // Kept together; a style that the save did not keep is drawn anew when the run is next prepared.
        sql::Transaction daily;
        if (!chooseDailyStyle() || !GameController::setNeedShowEndlessModeGameOver(false)) daily.abandon();
        if (!daily.commit()) logError("The daily dungeon's style could not be saved");
    }
    return MapManager::getInstance()->getMapData(game().getCurrentFloor());
}

GameLogic::Prepared GameLogic::prepareRun() {
    game().isAbandonRun = false;
    game().isCrashResume = DataController::getIsCrash();
    if (game().isCrashResume) {
        run_entry::forgetEntry();
        // The run is taken up as the save holds it, or not yet.
        return readWhole([this] { initCrashData(); }) ? Prepared::Ready : Prepared::Held;
    }
    GameController::removeTolmArchivePoint();
    switch (startAfresh()) {
        case HandOver::Kept: return Prepared::Ready;
        case HandOver::Held: return Prepared::Held;
        case HandOver::NotSaved: break;
    }
    return Prepared::NotSaved;
}

HandOver GameLogic::startAfresh() {
    // The interrupted-run mark lives in the settings, which cannot change in the same instant as the save. It is set
    // while the run copy still counts as spent, so that a start which finds both knows that no run was made and nothing
    // paid for it; the commit that makes the run, with what its gate asked to pay, is the one that makes the copy live.
    const HandOver spent = handOver([] { return isRunCopySpent() || markRunCopySpent(); });
    if (spent != HandOver::Kept) return spent;
    DataController::setIsCrash(true);
    // What the run is made of, the entry's price and difficulty among them, is read within the commit that makes it.
    const HandOver made = handOver([this] {
        if (!run_entry::settleEntry()) return false;
        // Of the mode that the entry chose.
        return TolmShopManager::getInstance()->clearSaveData() && initTolmData();
    });
    if (made != HandOver::Kept) DataController::setIsCrash(false);
    return made;
}

bool GameLogic::chooseDailyStyle() {
    int style = DataController::getDailyDungeonStyleIndex();
    bool kept = true;
    if (style < 0) {
        const Table styles = Table::load("dailyDungeonStyleIndex.plist")["1"]["style"];
        style = styles[styles.empty() ? 0 : random::between(0, styles.size() - 1)].asInt();
        if (DataController::getFristDailyDuplicate()) {
            style = kFirstDailyStyle;
            DataController::setFristDailyDuplicate(false);
        }
        kept = DataController::setDailyDungeonStyleIndex(style);
    }
    MapManager::getInstance()->currentDailyStyle = style;
    return kept;
}

void GameLogic::enterTolm() {
    updateMapToLevel(game().getCurrentFloor());
    UMengUtil::userOperation(USER_OPERATION_KEY::EnterDungeon);
}

void GameLogic::updateMapToLevel(int floor) {
    UMengUtil::TDonBeginLayer(std::to_string(floor), chosenDifficulty());
    if (chosenMode() == TOLM_MODE_NORMAL && isMetchantFloor(floor)) {
        TreasureItemManager::getInstance()->updateTreasureWings(TOLM_MODE_NORMAL);
        const bool newCheckpoint = floor > kMerchantFloorBase && doCheckPoint();
        if (newCheckpoint) floorView().showCheckPoint();
    }
    playFloorMusic();
    setupMap(floor);
}

void GameLogic::playFloorMusic() const {
    RecordManager* records = RecordManager::getInstance();
    if (isBossFloor(game().getCurrentFloor())) {
        // A boss's hall is silent until he has shown himself.
        if (game().isCrashResume && DataController::getIsPlayingBossBGM())
            records->playNewMusic(RECORD_TYPE::BossFight);
        else
            SoundController::StopBGM();
    } else if (MammoxBarManager::getInstance()->isInBar) {
        records->playNewMusic(RECORD_TYPE::Tavern);
    } else if (const auto place = musicOfMode(chosenMode())) {
        records->playNewMusic(*place);
    }
}

bool GameLogic::doCheckPoint() {
    const int merchantIndex = game().getCurrentFloor() % kMerchantFloorBase;
    if (merchantIndex <= game().getCheckPoint(chosenMode(), chosenDifficulty())) return false;
    return game().setCheckPoint(chosenMode(), chosenDifficulty(), merchantIndex);
}

void GameLogic::enterNextLevel() {
    notActedOn(beginNextLevel(), "told");
    finishNextLevel();
}

bool GameLogic::beginNextLevel() {
    finishNextLevel();
    // The saved floor and the number that it is resumed under change together: the transaction lasts until the run
    // is committed, a step or two later, and a process killed before that resumes on the floor that it left.
    floorChange_ = std::make_unique<sql::Transaction>();
    if (!saveCycle::openedOrTold(*floorChange_)) {
        // No floor is built while another program holds the save, against its reads or its writes: the hero stays,
        // told once, and the floor keeps what leaving it would have taken.
        floorChange_.reset();
        // Held by the stairs, as on arrival on a floor, he is let go where he stands.
        if (hero_ && hero_->getHeroStatus() == HERO_STATUS::Held) hero_->setHeroStatus(HERO_STATUS::Free);
        return false;
    }
    if (hero_) hero_->leaveFloor();
    UMengUtil::TDonCompletedLayer(std::to_string(game().getCurrentFloor()), chosenDifficulty());
    floorChangeStep_ = FloorChangeStep::SaveFloor;
    const int next = getNextLevel(game().getCurrentFloor());
    if (!game().setCurrentFloor(next) || !recordDepth(get1To100Floor(next))) floorChange_->abandon();
    updateMapToLevel(next);
    if (!NewTaskManager::getInstance()->updateTaskDegreeOfCompletion(
            NewTaskManager::NewTaskDegreeOfCompletionType::EnterFloor))
        floorChange_->abandon();
    AchievementManager::getInstance()->doAchieveEnterNextFloor();
    return true;
}

bool GameLogic::continueNextLevel() {
    if (floorChangeStep_ == FloorChangeStep::ReadBack) {
        if (readRunBack()) floorChangeStep_ = FloorChangeStep::None;
        return true;
    }
    if (!floorChange_) return false;
    if (floorChangeStep_ == FloorChangeStep::SaveFloor) {
        floorChangeStep_ = FloorChangeStep::CommitRun;
        if (!MapManager::getInstance()->commitDataToDB(false)) floorChange_->abandon();
        return true;
    }
    floorChangeStep_ = FloorChangeStep::None;
    // Taken out first, so that the commit does not come back here.
    const std::unique_ptr<sql::Transaction> whole = std::move(floorChange_);
    const sql::Commit runWritten = commitAllDataToDb(COMMIT_DATA_TYPE::NextFloor);
    const sql::Commit kept = whole->commit();
    if (kept && runWritten) return true;
    // The new floor exists only in memory: the hero goes back to the floor that the save holds, as a game started
    // again would find him, and the player is told that nothing changed, and why.
    const bool readable = readRunBack();
    if (readable) tellRefused(kept ? runWritten : kept);
    if (!readable) floorChangeStep_ = FloorChangeStep::ReadBack;
    return true;
}

void GameLogic::finishNextLevel() {
    const bool readBackWaited = floorChangeStep_ == FloorChangeStep::ReadBack;
    while (floorChange_) continueNextLevel();
    if (readBackWaited) continueNextLevel();
}

bool GameLogic::readRunBack() {
    // One transaction, so that every read of it finds the save as the first did.
    sql::Transaction reading;
    if (!saveCycle::openedOrTold(reading, sql::Needs::Reading)) return false;
    struct ReadingBack {
        explicit ReadingBack(bool& flag) : flag(flag) { flag = true; }
        ~ReadingBack() { flag = false; }
        bool& flag;
    } readingBack{readingRunBack_};
    clearAll();
    destroyHero();
    MapManager& floors = *MapManager::getInstance();
    floors.cleanUpAllMapCaches();
    const TOLM_MODE mode = chosenMode();
    saveCycle::loadForRun(mode, true);
    saveCycle::resumeRun(mode);
    floors.generateMapFromDB();
    playFloorMusic();
    setupMap(game().getCurrentFloor());
    // What the managers catch up on as they load is written again by the run's next commit.
    if (!reading.commit()) logError("What the run caught up on as it was read back could not be saved");
    return true;
}

void GameLogic::successBackToTowns() {
    clearAll();
    destroyHero();
    screens().startLoading(LOADING_TYPE::KeepRun);
}

bool GameLogic::returnHomeWith(ItemData* item) {
    // Asked before anything of the run is let go, so that a save that another program holds leaves the run as it is.
    if (!handOverCanOpen()) return false;
    if (item) {
        // In the run, whose commit on the way home carries the bag.
        notActedOn(EquipmentManager::getInstance()->useItem(item, 1), "memory");
        UMengUtil::userOperation(USER_OPERATION_KEY::BackToTown);
    }
    successBackToTowns();
    return true;
}

void GameLogic::returnToTown() {
    destroyHero();
    clearAll();
    screens().startLoading(LOADING_TYPE::GiveUpRun);
}

void GameLogic::returnToMainScene() {
    doFunctionBeforeExitTolm();
    screens().startLoading(LOADING_TYPE::LogOut);
}

void GameLogic::returnToLoginMainScene() {
    doFunctionBeforeExitTolm();
    screens().startLoading(LOADING_TYPE::ChannelLogin);
}

void GameLogic::doFunctionBeforeExitTolm() {
    // The run is left all the same: what the save did not keep of the floor's monsters is told and logged.
    if (!saveCycle::keptOrTold([] { return MonsterManager::getInstance()->commitDataToDB(chosenMode()); }))
        logError("The floor's monsters could not be saved on leaving the run");
    DataController::setIsCrash(false);
    DataController::setNextTolmRewardIDs("");
    saveCycle::useRunTables(false);
    saveCycle::writeThrough(true);
    TolmShopManager::getInstance()->leaveWares();
    destroyHero();
    MapManager::getInstance()->cleanUpAllMapCaches();
    clearAll();
}

bool GameLogic::discardRunEffects(const std::string& reason) {
    if (run_give_up::giveUp(run_give_up::From::RunToTitle) != run_give_up::GiveUp::Given) return false;
    // A run let go is no longer committed when the game goes to the background.
    game().isAbandonRun = true;
    UMengUtil::TDonFailedLayer(std::to_string(game().getCurrentFloor()), chosenDifficulty(), reason);
    return true;
}

bool GameLogic::quitToTitle(const std::string& reason) {
    if (!discardRunEffects(reason)) return false;
    GameController::clearManagerCache();
    getInstance()->returnToMainScene();
    return true;
}

bool GameLogic::commitExplorerDiamond() {
    const HeroManager& hero = *HeroManager::getInstance();
    if (!hero.wasExplorer) return true;
    if (hero.explorerDiamond > 0 && hero.explorerLevel == kDiamondExplorerLevel)
        return GameController::addDiamond(hero.explorerDiamond);
    if (hero.explorerGoodsId != kNoGoods) {
        GoodsData* find = EquipmentManager::getInstance()->createEquipmentOrItem(chosenMode(), hero.explorerGoodsId);
        if (find) find->gild();
        return addGoodsToBagIfNotFullWithExplorer(find);
    }
    return true;
}

bool GameLogic::addGoodsToBagIfNotFullWithExplorer(GoodsData* goods) {
    if (!goods || !EquipmentManager::getInstance()->judgeJoinBag(GoodsList{goods})) return true;
    return Hero::addEquipmenOrItem(goods);
}

Pet* GameLogic::getWarPet() const { return PetManager::getInstance()->getGotoWarPet(); }

void GameLogic::bindHero(Hero* hero) {
    const RefPtr<Hero> newcomer = hero;
    destroyHero();
    hero_ = newcomer;
    lookAtCurrentHero(hero);
    if (!hero) return;
    hero->setLeadsPet(true);
    hero->setAbleToDisplayFashion(true);
}

void GameLogic::destroyHero() {
    if (!hero_) return;
    hero_->reset();
    hero_->removeFromParent();
    hero_.reset();
    lookAtCurrentHero(nullptr);
}
