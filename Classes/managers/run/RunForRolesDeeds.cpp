// What the managers make of the roles' deeds.

#include <string>

#include "engine/core/Random.h"
#include "foundation/Answers.h"
#include "foundation/UMengUtil.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/cards/MonsterCardManager.h"
#include "managers/events/TolmEventManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/run/GameLogic.h"
#include "managers/run/RunForRoles.h"
#include "managers/shops/TolmShopManager.h"
#include "managers/tasks/NewTaskManager.h"
#include "managers/town/TownsNPCManager.h"
#include "roles/monsters/MonsterBase.h"
#include "state/CurrentGame.h"
#include "state/GameServices.h"

namespace {

// Drop rates are counted in ten-thousandths: a rate of 250 wins on the rolls 0 to 249, which is
// 2.5 percent.
constexpr int kCardRateScale = 10000;

AchievementManager& feats() { return *AchievementManager::getInstance(); }

}  // namespace

// Only `SpecialBossKill` and `Level` pass `value` on; for the other feats it is ignored. There is
// no default, so a feat added to the enum counts nothing until it gets a case here.
void RunForRoles::count(Feat feat, int value) {
    switch (feat) {
        case Feat::SpecialBossKill: feats().doAchieveSpecialKillBoss(value); break;
        case Feat::Level: feats().doAchieveLevel(value); break;
        case Feat::Death: feats().doAchieveDeadTimes(); break;
        case Feat::SecretRoom: feats().doAchieveOpenSecretRoom(); break;
        // Clearing one difficulty is counted as unlocking the next, hence the shift by one: normal
        // goes to 2, nightmare to 3, hell to 4.
        case Feat::NormalCleared: feats().doAchieveUnlockDiffculty2(); break;
        case Feat::NightmareCleared: feats().doAchieveUnlockDiffculty3(); break;
        case Feat::HellCleared: feats().doAchieveUnlockDiffculty4(); break;
        case Feat::AllCleared: feats().doAchieveFinishAllLevel(); break;
    }
}

// A monster's death

void RunForRoles::monsterKilled(MonsterBase& monster) {
    const int id = monster.monsterId;
    feats().doAchieveKillMonster();
    AdventureLicenseManager::getInstance()->addTaskDegreeOfCompletion(PassTaskType::KillMonster, 1);
    feats().doAchieveKillSpecifyMonster(id);
    feats().doAchieveKillSpecifyMonsterTwo(id);
    // The kill stands whatever the task manager answers, so the answer is dropped on purpose and
    // the counts below still run.
    notActedOn(NewTaskManager::getInstance()->updateTaskDegreeOfCompletion(
                   NewTaskManager::NewTaskDegreeOfCompletionType::KillMonster, &monster),
               "told");
    UMengUtil::finishKillMonster(std::to_string(id), chosenDifficulty());
    // What stands above runs for bosses too, so a boss counts both as a monster and as a boss.
    if (!monster.isBoss) return;
    feats().doAchieveKillSpecifyBoss(id, chosenDifficulty());
    feats().doAchieveKillBoss();
    // The id goes to the town's manager in memory only; `giveUp` calls `keepSlainBosses` on the
    // same manager inside its own transaction.
    notActedOn(TownsNPCManager::getInstance()->addKillBossIds(std::to_string(id)), "memory");
}

// Counts nothing: the achievements and tasks of a kill come from `monsterKilled`, which in turn
// leaves the monster on the floor.
void RunForRoles::takeOffFloor(MonsterBase& monster) { GameLogic::getInstance()->removeMonster(&monster); }

// Works only while a transmission is pending; otherwise nothing is changed and false tells the
// caller so. A second call replaces the earlier delay and does not add to it.
bool RunForRoles::delayTransmission(float seconds) {
    TolmEventManager* events = TolmEventManager::getInstance();
    if (!events->pendingTransmit) return false;
    events->transmitDelay = seconds;
    return true;
}

// Answers the id of the card won, or 0 for none. The mode, the monster's rank, the card module and
// the card's own rule are checked before the roll, so a monster that cannot drop a card uses up no
// random number.
int RunForRoles::dropCard(MonsterBase& monster) {
    MonsterCardManager* cards = MonsterCardManager::getInstance();
    const bool modeHasCards = chosenMode() == TOLM_MODE_NORMAL || chosenMode() == TOLM_MODE_DREAM;
    if (!modeHasCards || !(monster.isBoss || monster.eliteLevel > 0) || !cards->cardModuleIsActivated()) return 0;
    const int card = cards->getCardIdByMonsterId(monster.monsterId);
    if (!cards->cardIdIsMeetsTheRule(card)) return 0;

    // The two modes have a column each. A missing rate reads as 0, and no roll from 0 up lies
    // below that, so such a card does not drop.
    const int rate =
        cards->dropConfig[card][chosenMode() == TOLM_MODE_NORMAL ? "generalDropRate" : "dreamlandDropRate"].intOr(0);
    // The order matters: the card is added only after the roll is won. If adding it fails the
    // answer is 0 as well, so that the caller does not show a card the player did not get.
    if (engine::random::between(0, kCardRateScale - 1) >= rate || !cards->addCardDataByCardId(card)) return 0;
    return card;
}

// The hero's deeds

void RunForRoles::heroLevelledUp() {
    notActedOn(NewTaskManager::getInstance()->updateTaskDegreeOfCompletion(
                   NewTaskManager::NewTaskDegreeOfCompletionType::LevelUp),
               "told");
}

int RunForRoles::rollExplorerFind(int pool) {
    return TreasureItemManager::getInstance()->createEquipItemID(chosenMode(), pool, true);
}

void RunForRoles::heroTakesStairs() { TolmShopManager::getInstance()->initData(TolmShopManager::kNoMerchant); }

void RunForRoles::heroLeftFloor() {
    AdventureLicenseManager::getInstance()->addTaskDegreeOfCompletion(PassTaskType::LeaveFloor, 1);
}

void RunForRoles::heroReturned(ItemData* item) {
    // A null item means a return that uses nothing up: the bag and the usage report are skipped,
    // but the way home below is taken all the same.
    if (item) {
        // In the run, whose commit on the way home carries the bag.
        notActedOn(EquipmentManager::getInstance()->useItem(item, 1), "memory");
        UMengUtil::userOperation(USER_OPERATION_KEY::BackToTown);
    }
    // Comes last, so that the item has already been used when the way home begins.
    GameLogic::getInstance()->successBackToTowns();
}

// The roles commit the run as every operation of it does, so that a refusal answers them alike.
