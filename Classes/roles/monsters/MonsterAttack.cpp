/*
 * Runs a monster's side of a fight, from stepping up to the hero to going back home.
 * `startAttackLoop` keeps asking `actAttackTriger`, which starts an attack only when none is
 * running. `actAttack` merely starts the animation; the damage follows when `eventListener`
 * receives the hurt event, through `trigerOneAttack` or, for the numbered boss attacks,
 * `strikeAsBoss`. Weakening and freezing alter the fight on the way, and `reset` calls it off and
 * restores the starting values.
 */
#include <algorithm>
#include <cmath>

#include "data/SkillData.h"
#include "engine/core/Random.h"
#include "foundation/SoundController.h"
#include "foundation/WholeRange.h"
#include "roles/FloorView.h"
#include "roles/HeroSkills.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/monsters/BossHits.h"
#include "roles/monsters/BossScript.h"
#include "roles/monsters/MonsterBase.h"
#include "roles/monsters/MonsterManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr char kAttackLoop[] = "actAttackTriger";
constexpr char kThaw[] = "selectorFrozen";
constexpr float kStepSeconds = 0.15f;
constexpr int kMaxWeakeningStacks = 3;

// An inverted range collapses to its lower end: 10 and 7 give 10.
int rollBetween(int low, int high) { return random::between(low, std::max(low, high)); }

/// A value after the buffs on the monster, which can take it down to nothing but not below.
int withDamageBuffs(int value) {
    const float addition = TolmBuffManager::getInstance()->monsterDamageAddition;
    if (std::abs(addition) <= kBuffEpsilon) return value;
    // An addition of 0.25 turns 40 into 50. One of -1.3 would give a negative factor, which is
    // held at 0 so that a hit can't heal.
    return whole::of(static_cast<float>(value) * std::max(0.0f, 1 + addition));
}

// The order matters: an event monster's own sound goes first, and a treasure monster gets 23 even
// when its id lies within 1101 to 1999. Ids without a rule use their last three digits, so 2045
// gives 45.
int attackSound(int id) {
    if (const int own = MonsterManager::getInstance()->getEventMonsterSoundIDByMonsterID(id)) return own;
    constexpr int kLastTableMonster = 1999;
    if (id <= kLastTableMonster && MonsterManager::isTreasureMonster(id)) return 23;
    if (id >= 1101 && id <= kLastTableMonster) return id;
    switch (id) {
        case kBossIdolum: return 62;
        case kBossGiantWorm: return 66;
        case kBossKraken: return 70;
        case kBossSatan: return 75;
        default: return id % 1000;
    }
}

Action shakeAgain(int cycles, float strength, const Action& then = {}) {
    return engine::act::call([=] { floorView().shakeCamera(cycles, strength, then); });
}

/// Ends the rumble of a dying boss with a crash that dies away.
void crashCamera() {
    if (!floorView().hasCamera()) return;
    // The rumble begun in `endBossFight` is endless, so it has to be stopped before the crash.
    // Each shake then starts the next: 4 cycles at strength 15, 5 at 10, 3 at 5.
    floorView().stopCamera();
    floorView().shakeCamera(4, 15, shakeAgain(5, 10, shakeAgain(3, 5)));
}

void showSkillImpact(MonsterBase& boss, const BossScript::Profile& profile) {
    if (profile.skillShakesCamera) floorView().shakeCamera(7, 5);
    if (boss.bossFx2 && profile.skillStirsRoom) boss.bossFx2->setAnimation(2, "obj_happy", false);
}

}  // namespace

// A monster at (100, 200) met by a hero running up steps to (113, 233); for a hero running
// sideways it stays in place. The scale is rebuilt from its absolute value, so repeated calls
// can't flip the monster back and forth. `homePosition` is left alone for `reset`.
void MonsterBase::setAttackHero(Hero* hero) {
    attackHero = hero;
    const Direction approach = hero->getLastRunDirection();
    battlePosition = getPosition();
    if (approach == Direction::Up) battlePosition += {13, 33};
    if (approach == Direction::Down) battlePosition += {13, -10};
    if (skeleton && approach != Direction::None) {
        const float width = std::abs(skeleton->getScaleX());
        skeleton->setScaleX(approach == Direction::Left ? -width : width);
    }
    runAction(engine::act::moveTo(kStepSeconds, battlePosition));
}

void MonsterBase::startAttackLoop() {
    schedule(kAttackLoop, 0, [this](float dt) { actAttackTriger(dt); });
}

void MonsterBase::stopAttackLoop() { unschedule(kAttackLoop); }

void MonsterBase::actAttackTriger(float) {
    Hero* hero = getHero();
    if (isAttacking || !hero || !hero->judgeAlive()) return;
    ++attackCount;
    actAttack();
}

void MonsterBase::actAttack() {
    isAttacking = true;
    if (!skeleton) return;
    const float haste = TolmBuffManager::getInstance()->monsterAttackSpeedAddition;
    // Only a gain in speed counts: 0.3 plays at 1.3, while a negative addition is ignored.
    if (haste > kBuffEpsilon) skeleton->setTimeScale(1 + haste);

    if (script()) return script()->chooseAttack(*this);
    attackKind = kOrdinaryAttack;
    skeleton->setAnimation(attackTrack, regionalClip("attack"), false);
}

void MonsterBase::eventListener(const SkeletonEvent& event) {
    // Comes before the check for `Dead`, because this event belongs to the death animation and
    // arrives when the state is already set.
    if (event.name == "dead_event_shake") return crashCamera();
    if (state == MonsterState::Dead) return;

    if (event.name == "attack_event_hurt") {
        if (attackKind != kOrdinaryAttack) return strikeAsBoss(*this);
        doSoundAttack(monsterId);
        trigerOneAttack();
    } else if (event.name == "attack_event_fx") {
        showAttackFx(event.text);
    } else if (const BossScript* boss = script()) {
        if (event.name == "attack_event_boss_skill_fx1") showSkillImpact(*this, boss->profile);
        boss->onEvent(*this, event.name);
    }
}

int MonsterBase::rollAttack() const { return rollBetween(currentAtkMin, currentAtkMax); }

// Needs a hero, which `trigerOneAttack` checks beforehand. At level 10 the curve is 100 + 100 + 20
// = 220, so a defence of 220 halves the damage: a roll of 75 gives 37.5, rounded up to 38 while
// both rates are 1.
int MonsterBase::physicalDamage(int roll) const {
    const float curve = static_cast<float>(whole::product(level, level)) +
                        (static_cast<float>(level) * defenceCurveLinear + defenceCurveConstant);
    const float armour = static_cast<float>(getHero()->getAttr(ATTR_TYPE::Defence)) / curve;
    const auto reduction = static_cast<float>(1.0 / (armour + 1.0));
    return whole::of(std::ceil(reduction * (skillDamageRate * (attackReduceRate * static_cast<float>(roll)))));
}

// Each element is held at 0 on its own, so a strong defence against one can't offset another: 30
// against 10 and 15 against 40 add up to 20. Magic that is fully resisted stays 0, while a monster
// without magic, or with it sealed, passes `kNoDamage`.
void MonsterBase::trigerOneAttack() {
    Hero* hero = getHero();
    if (!hero) return;
    const int physical = physicalDamage(rollBetween(withDamageBuffs(currentAtkMin), withDamageBuffs(currentAtkMax)));

    int magic = 0;
    bool hasMagic = false;
    for (const MAGIC_ATTR_TYPE element : kElements) {
        hasMagic |= elementAttack(element) != 0;
        const int past =
            whole::difference(withDamageBuffs(elementAttack(element)), hero->getAttr(defenceAgainst(element)));
        whole::add(magic, std::max(past, 0));
    }
    if (!hasMagic || judgeSealMagic(isBoss)) magic = kNoDamage;
    hero->beAttack(physical, magic, ATTACK_TYPE::Normal, ATTACK_TYPE_LITTLE::None, false);
}

void MonsterBase::doSoundAttack(int id) { SoundController::PlaySoundWithType(attackSound(id)); }

void MonsterBase::showAttackFx(const std::string& name) {
    const Hero* hero = getHero();
    if (!hero || !hero->getParent()) return;
    const bool tamed = GameController::getIsInspection() && name == "fx_weapon_monster";
    place(hero->getParent(), passingEffect(name, tamed ? "animation1_harmonious" : "animation1"), hero->getPosition(),
          hero->getZOrder());
}

void MonsterBase::meetFirstTime(TOLM_MODE mode, TOLM_DIFFICULTY difficulty) {
    MonsterManager::getInstance()->fightWithMonsterFirstTime(mode, this, difficulty);
}

// The rate is worked out from the number of stacks and not compounded. With an attribute of 10,
// two stacks give 0.8, and from the third on it stays at 0.7.
void MonsterBase::reduceAtk(SkillData* skill) {
    if (!skill || skill->skill_id != kSkillUnbalance) return;
    attackReduceStacks = std::min(attackReduceStacks + 1, kMaxWeakeningStacks);
    attackReduceRate =
        static_cast<float>(1 + whole::product(attackReduceStacks, skill->skill_attr.attribute1) / -100.0);
}

// Dropping the pending thaw makes a second freeze last its full time. At speed 0 the running clip
// reaches neither its hurt event nor its end, so the attack loop waits as well.
void MonsterBase::frozen(float seconds) {
    unschedule(kThaw);
    if (skeleton) skeleton->setTimeScale(0);
    scheduleOnce(kThaw, seconds, [this](float dt) { selectorFrozen(dt); });
}

void MonsterBase::selectorFrozen(float) {
    if (skeleton) skeleton->setTimeScale(1);
}

// `rewind` goes first, as a script may still need the old `attackKind`. The tracks are cleared
// before the idle animation starts, or it would be wiped out too. Likewise `stopAllActions` must
// precede the walk home: it ends a step towards the hero that is still under way, and afterwards
// it would cancel the walk itself.
void MonsterBase::reset() {
    // A counter-attack can kill it with the blow that kills the hero.
    if (state == MonsterState::Dead) return;

    if (script()) script()->rewind(*this);
    removeDamageLayer();
    attackReduceStacks = 0;
    skillDamageRate = attackReduceRate = 1;
    skillNeverHurt = true;
    firstHitTime = 0;
    lowHpHealed = false;
    isAttacking = false;

    if (skeleton) {
        skeleton->setTimeScale(1);
        skeleton->clearTracks();
        skeleton->setToSetupPose();
    }
    script() && skeleton ? script()->standDown(*this) : actIdle();
    secondPhase = phaseChanging = false;
    stopAllActions();
    runAction(engine::act::moveTo(kStepSeconds, homePosition));

    stopAttackLoop();
    clearSkillStatus(SKILL_STATUS_TYPE::FightEnd);
    clearSuitStatus(SKILL_STATUS_TYPE::FightEnd);
    attackCount = 0;
    restoreFightValues();
    TolmBuffManager::getInstance()->clearMonsterAllBuffData();
    if (Node* body = getNodeForSlot(kMountCenter)) body->removeAllChildren();
}
