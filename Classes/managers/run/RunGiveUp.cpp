#include "managers/run/RunGiveUp.h"

#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "foundation/Sql.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/events/TolmEventManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/RunHandover.h"
#include "managers/town/TownsNPCManager.h"
#include "map/model/FloorCodes.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/HeroManager.h"
#include "roles/monsters/MonsterManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace run_give_up {

std::optional<bool> canContinueCutOffRun() {
    // The floor is read under the operation's lock: one read while another program held the save would stand for a
    // floor that the tables lack, and the run would be given up for one that cannot be loaded.
    sql::Transaction asking;
    if (!saveCycle::openedOrTold(asking, sql::Needs::Reading)) return std::nullopt;
    const bool loadable = levelTypeOf(GameController::DB_getCurrentFloor(true), chosenMode()) != LevelType::Invalid;
    notActedOn(asking.commit(), "unchanged");
    return loadable;
}

GiveUp giveUp(From from) {
    // What the run let go is read from the save and its run copies: while the save cannot be read nothing is let go.
    sql::Transaction whole;
    if (!saveCycle::openedOrTold(whole)) return GiveUp::Unreadable;
    const TOLM_MODE mode = chosenMode();
    EquipmentManager& bag = *EquipmentManager::getInstance();
    TolmBuffManager& buffs = *TolmBuffManager::getInstance();
    // A run that the save did not let go goes on with the boosts and buffs that its next commit keeps.
    const GoodsList boostsBefore = bag.getGoodsVec(GOODS_TYPE::ItemPlus);
    const TolmBuffManager::Held buffsBefore = buffs.held();
    if (!bag.cleanEatPlus(mode)) whole.abandon();
    if (!HeroManager::getInstance()->cleanHeroSkill(mode)) whole.abandon();
    if (!MonsterManager::getInstance()->commitDataToDB(mode)) whole.abandon();
    if (!TownsNPCManager::getInstance()->keepSlainBosses()) whole.abandon();
    if (!HeroManager::getInstance()->revertTempExplorerData(mode)) whole.abandon();
    if (!AchievementManager::getInstance()->keepDeaths()) whole.abandon();
    if ((from != From::RunToTown || mode != TOLM_MODE_NORMAL) &&
        !TolmEventManager::getInstance()->revertTempEventData(mode))
        whole.abandon();
    if (!buffs.revertTempEventData()) whole.abandon();
    if (from == From::Town && mode == TOLM_MODE_ENDLESS) {
        if (!GameController::setNeedShowEndlessModeGameOver(true) || !game().setChooseTolmMode(TOLM_MODE_NORMAL))
            whole.abandon();
    } else if (from == From::Town && mode == TOLM_MODE_DREAM) {
        if (!GameController::setNeedShowDreamModeGameOver(true) || !GameController::setDreamModeIsSuccessToTown(false))
            whole.abandon();
    } else if (from == From::RunToTown && mode == TOLM_MODE_ENDLESS) {
        // Queued with the give-up, so that a game ended on the way home still sums up the run it let go.
        if (!DataController::setDailyDungeonStyleIndex(-1) || !GameController::setNeedShowEndlessModeGameOver(true))
            whole.abandon();
    } else if (from == From::RunToTown && mode == TOLM_MODE_DREAM) {
        if (!GameController::setDreamModeIsSuccessToTown(false) || !GameController::setNeedShowDreamModeGameOver(true))
            whole.abandon();
    } else if (from == From::RunToTitle) {
        // The next daily run draws its style anew.
        if (!DataController::setDailyDungeonStyleIndex(-1)) whole.abandon();
    }
    if (!markRunCopySpent()) whole.abandon();
    if (const sql::Commit kept = whole.commit(); !kept) {
        bag.putBackBoosts(boostsBefore);
        buffs.putBack(buffsBefore);
        saveCycle::readBackAndTell(kept);
        return sql::refusedAs<GiveUp>(kept);
    }
    // The next stairs' cards belong to the run, which waits with them while the save has not let it go.
    DataController::setNextTolmRewardIDs("");
    DataController::setIsCrash(false);
    if (from == From::Town && mode == TOLM_MODE_ENDLESS) notActedOn(recordDailyDifficulty(), "told");
    return GiveUp::Given;
}

bool recordDailyDifficulty() {
    const int difficulty = DataController::getEndlessDifficulty();
    if (difficulty <= DataController::getEndlessAchievementsDifficulty() || !DataController::getIsKillBoss())
        return false;
    // The difficulty and the town's people that it settles are kept together.
    return saveCycle::keptOrTold([difficulty] {
        return DataController::setEndlessAchievementsDifficulty(difficulty) &&
               TownsNPCManager::getInstance()->settlementNPCTaskData(LOADING_TYPE::KeepRun);
    });
}

}  // namespace run_give_up
