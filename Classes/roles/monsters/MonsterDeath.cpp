/*
 * Carries out a monster's death once a lethal hit has been accepted. `actDead` sets the order: the
 * kill is reported and paid for, then the state becomes `Dead`, the monster leaves the floor and
 * the death animation starts. After that come the buffs that count battles and the card. The body
 * stays behind as a corpse that a timer removes, or that loses its skeleton early to make way for
 * an object.
 */
#include "data/HeroData.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "foundation/WholeRange.h"
#include "map/model/MapManager.h"
#include "map/model/TileData.h"
#include "roles/FloorView.h"
#include "roles/RoleFloor.h"
#include "roles/RoleRun.h"
#include "roles/RoleViews.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/monsters/BossScript.h"
#include "roles/monsters/MonsterBase.h"
#include "roles/monsters/MonsterManager.h"
#include "state/CurrentGame.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kCorpseSeconds = 20;
constexpr float kTransmitDelaySeconds = 0.5f;

void endEffect(Skeleton* effect, const char* clip) {
    if (!effect) return;
    effect->setAnimation(0, clip, false);
    effect->setCompleteListener([effect](const ClipEvent&) { effect->removeFromParent(); });
}

void resumeAfterCard() {
    if (Hero* hero = roleRun().hero()) {
        hero->setHeroStatus(HERO_STATUS::Free);
        hero->runIdle();
    }
    floorView().refreshItemUse();
}

}  // namespace

void MonsterBase::actDead() {
    // Leaving the floor can drop the last outside reference, and this one keeps the monster alive
    // until the method ends.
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

    // From here on `reset` returns at once and `eventListener` lets nothing through but the shake
    // of the death animation.
    state = MonsterState::Dead;
    stopAttackLoop();
    roleRun().takeOffFloor(*this);
    playDeath();

    refreshAfterKill();
    makeWayForTransmittedObject();
    if (isBoss && chosenMode() == TOLM_MODE_ENDLESS) MonsterManager::getInstance()->endlessBossFelled();
    TolmBuffManager::getInstance()->clearMonsterAllBuffData();
    floorView().setPetMenuVisible(true);
    if (isBoss) game().refreshRelicBox(coordinate, monsterId);
    dropCard();
}

void MonsterBase::reportKill() { roleRun().monsterKilled(*this); }

void MonsterBase::endBossFight() {
    DataController::setIsPlayingBossBGM(false);
    SoundController::StopBGM();
    // The rumble lasts until an event of the death animation ends it.
    floorView().shakeCamera(FloorView::kEndless, 5);
    if (!script()) return;

    // A script returns 0 when its condition was not met, and then nothing is counted.
    if (const int achievement = script()->deathAchievement(*this)) {
        roleRun().count(Feat::SpecialBossKill, achievement);
    }
    if (bossFx2) {
        // Clears what the fight left running in the room, so that only the death clip shows.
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
    // Summed in 64 bits, so two large rewards can't overflow. With 30 experience, 20 coins and an
    // `exp_extra` of 5, a conversion to coins passes 55 to `addCoin`. If both conversions are
    // active, coins win.
    const std::int64_t both = std::int64_t{exp} + coin;
    if (store->expToCoin) {
        hero->addCoin(whole::sum(both, hero->getHeroData()->exp_extra), ADD_COIN_TYPE::Monster);
    } else if (store->coinToExp) {
        hero->addExp(whole::sum(both, hero->getHeroData()->coin_extra));
    } else {
        hero->addExp(exp);
        hero->addCoin(coin, ADD_COIN_TYPE::Monster);
    }
}

void MonsterBase::checkRewards() { roleFloor().dropChest(*this); }

void MonsterBase::playDeath() {
    playAlone(deadTrack, regionalClip("dead"));
    endEffect(eliteBackFx, "end2");
    endEffect(eliteFrontFx, "end1");
    if (script()) SoundController::PlaySoundWithType(script()->profile.deathSound);
    if (branchSkeleton) branchSkeleton->setAnimation(0, "dead", false);
    // Branch monsters get no timer, so their bodies stay.
    if (!MonsterManager::isBranchMonster(monsterId)) scheduleOnce(kCorpseSeconds, [this] { removeItSelf(); });
}

void MonsterBase::refreshAfterKill() {
    TolmBuffManager* store = TolmBuffManager::getInstance();
    store->triggerObjectOneBattle();
    store->updateBuffDatas(BuffData::kBattles);
    rolePet().addSkillBean(1);
    // Comes last, so that the hero's attributes reflect the buffs that this battle has just
    // changed or used up.
    if (Hero* hero = getHero()) hero->refreshAttrData();
}

void MonsterBase::makeWayForTransmittedObject() {
    const TileData* tile = MapManager::getInstance()->getTileDataAtCoord(coordinate);
    if (!tile || (tile->transmitNPCObject == 0 && tile->transmitEventObject == 0)) return;
    if (!roleRun().delayTransmission(kTransmitDelaySeconds)) return;
    // Uses the same delay as the transmission, so the body vanishes as the object is due. Only the
    // skeleton goes; the node itself remains.
    scheduleOnce(kTransmitDelaySeconds, [this] { discard(skeleton); });
}

void MonsterBase::dropCard() {
    const int card = roleRun().dropCard(*this);
    if (card == 0) return;
    // The hero is held while the card is open, and `resumeAfterCard` frees him again. That
    // callback looks the hero up anew instead of keeping a pointer, since the card may stay open
    // for long.
    if (Hero* hero = getHero()) hero->setHeroStatus(HERO_STATUS::Held);
    screens().openMonsterCard(card, resumeAfterCard);
}

void MonsterBase::removeItSelf(float) {
    removeDamageLayer();
    // Can release the last reference to the monster, so nothing may touch its members afterwards.
    removeFromParent();
}
