#include "data/HeroData.h"
#include "engine/core/Random.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/cards/MonsterCardManager.h"
#include "managers/events/TolmEventManager.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/run/FloorView.h"
#include "managers/run/GameLogic.h"
#include "managers/tasks/NewTaskManager.h"
#include "managers/town/TownsNPCManager.h"
#include "map/model/MapManager.h"
#include "map/model/TileData.h"
#include "map/objects/TreasureItem.h"
#include "platform/UMengUtil.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/monsters/BossScript.h"
#include "roles/monsters/MonsterBase.h"
#include "roles/monsters/MonsterManager.h"
#include "roles/pets/Pet.h"
#include "state/CurrentGame.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kCorpseSeconds = 20;
constexpr float kTransmitDelaySeconds = 0.5f;
constexpr int kCardRateScale = 10000;

void endEffect(Skeleton* effect, const char* clip) {
    if (!effect) return;
    effect->setAnimation(0, clip, false);
    effect->setCompleteListener([effect](const ClipEvent&) { effect->removeFromParent(); });
}

void resumeAfterCard() {
    if (Hero* hero = GameLogic::getInstance()->getHero()) {
        hero->setHeroStatus(HERO_STATUS::Free);
        hero->runIdle();
    }
    floorView().refreshItemUse();
}

}  // namespace

void MonsterBase::actDead() {
    const RefPtr<MonsterBase> keptAlive = this;
    reportKill();
    discard(bossFx1);
    if (skeleton) skeleton->setTimeScale(1);
    if (isBoss) endBossFight();
    clearSkillStatus(SKILL_STATUS_TYPE::FightEnd);
    clearSuitStatus(SKILL_STATUS_TYPE::FightEnd);
    floorView().closeBattlePanel();
    payKillReward();
    checkRewards();

    state = MonsterState::Dead;
    stopAttackLoop();
    GameLogic::getInstance()->removeMonster(this);
    playDeath();

    refreshAfterKill();
    makeWayForTransmittedObject();
    if (isBoss && chosenMode() == TOLM_MODE_ENDLESS) DataController::setIsKillBoss(true);
    TolmBuffManager::getInstance()->clearMonsterAllBuffData();
    floorView().setPetMenuVisible(true);
    if (isBoss) game().refreshRelicBox(coordinate, monsterId);
    dropCard();
}

void MonsterBase::reportKill() {
    AchievementManager* achievements = AchievementManager::getInstance();
    achievements->doAchieveKillMonster();
    AdventureLicenseManager::getInstance()->addTaskDegreeOfCompletion(PassTaskType::KillMonster, 1);
    achievements->doAchieveKillSpecifyMonster(monsterId);
    achievements->doAchieveKillSpecifyMonsterTwo(monsterId);
    NewTaskManager::getInstance()->updateTaskDegreeOfCompletion(
        NewTaskManager::NewTaskDegreeOfCompletionType::KillMonster, this);
    UMengUtil::finishKillMonster(std::to_string(monsterId), chosenDifficulty());
    if (!isBoss) return;
    achievements->doAchieveKillSpecifyBoss(monsterId, chosenDifficulty());
    achievements->doAchieveKillBoss();
    TownsNPCManager::getInstance()->addKillBossIds(std::to_string(monsterId));
}

void MonsterBase::endBossFight() {
    DataController::setIsPlayingBossBGM(false);
    SoundController::StopBGM();
    // The rumble lasts until an event of the death animation ends it.
    floorView().shakeCamera(FloorView::kEndless, 5);
    if (!script()) return;

    if (const int achievement = script()->deathAchievement(*this)) {
        AchievementManager::getInstance()->doAchieveSpecialKillBoss(achievement);
    }
    if (bossFx2) {
        bossFx2->clearTracks();
        bossFx2->setToSetupPose();
        bossFx2->setAnimation(3, "obj_dead", false);
    }
}

void MonsterBase::payKillReward() {
    Hero* hero = getHero();
    if (!hero) return;
    // The hero adds the flat bonus of what he receives; that of the converted half is added here.
    const TolmBuffManager* store = TolmBuffManager::getInstance();
    if (store->expToCoin) {
        hero->addCoin(exp + coin + hero->getHeroData()->exp_extra, ADD_COIN_TYPE::Monster);
    } else if (store->coinToExp) {
        hero->addExp(exp + coin + hero->getHeroData()->coin_extra);
    } else {
        hero->addExp(exp);
        hero->addCoin(coin, ADD_COIN_TYPE::Monster);
    }
}

void MonsterBase::checkRewards() {
    if (!getParent()) return;
    TreasureItemManager* loot = TreasureItemManager::getInstance();
    const int floor = game().getCurrentFloor();
    TreasureItem* chest =
        award != 0 ? loot->createEventTreasureItem(award)
                   : loot->createMonsterTreasureItem(chosenMode(), chosenDifficulty(), floor, monsterId, eliteLevel);
    if (!chest) return;
    if (award != 0) chest->eventResultKind = TreasureItem::kMonsterAward;
    place(getParent(), chest, getPosition(), getZOrder())->openIt([](bool) {});
}

void MonsterBase::playDeath() {
    playAlone(deadTrack, regionalClip("dead"));
    endEffect(eliteBackFx, "end2");
    endEffect(eliteFrontFx, "end1");
    if (script()) SoundController::PlaySoundWithType(script()->profile.deathSound);
    if (branchSkeleton) branchSkeleton->setAnimation(0, "dead", false);
    if (!MonsterManager::isBranchMonster(monsterId)) scheduleOnce(kCorpseSeconds, [this] { removeItSelf(); });
}

void MonsterBase::refreshAfterKill() {
    TolmBuffManager* store = TolmBuffManager::getInstance();
    store->triggerObjectOneBattle();
    store->updateBuffDatas(BuffData::kBattles);
    if (Pet* pet = GameLogic::getInstance()->getWarPet()) pet->addSkillBean(1);
    if (Hero* hero = getHero()) hero->refreshAttrData();
}

void MonsterBase::makeWayForTransmittedObject() {
    TolmEventManager* events = TolmEventManager::getInstance();
    if (!events->pendingTransmit) return;
    const TileData* tile = MapManager::getInstance()->getTileDataAtCoord(coordinate);
    if (!tile || (tile->transmitNPCObject == 0 && tile->transmitEventObject == 0)) return;
    events->transmitDelay = kTransmitDelaySeconds;
    scheduleOnce(kTransmitDelaySeconds, [this] { discard(skeleton); });
}

void MonsterBase::dropCard() {
    MonsterCardManager* cards = MonsterCardManager::getInstance();
    const bool modeHasCards = chosenMode() == TOLM_MODE_NORMAL || chosenMode() == TOLM_MODE_DREAM;
    if (!modeHasCards || !(isBoss || eliteLevel > 0) || !cards->cardModuleIsActivated()) return;
    const int card = cards->getCardIdByMonsterId(monsterId);
    if (!cards->cardIdIsMeetsTheRule(card)) return;

    const int rate =
        cards->dropConfig[card][chosenMode() == TOLM_MODE_NORMAL ? "generalDropRate" : "dreamlandDropRate"].intOr(0);
    if (random::between(0, kCardRateScale - 1) >= rate || !cards->addCardDataByCardId(card)) return;
    if (Hero* hero = getHero()) hero->setHeroStatus(HERO_STATUS::Held);
    screens().openMonsterCard(card, resumeAfterCard);
}

void MonsterBase::removeItSelf(float) {
    removeDamageLayer();
    removeFromParent();
}
