// The moments of a fight at which a role's suit bonuses act.

#include <algorithm>
#include <cmath>

#include "data/SkillData.h"
#include "foundation/Percent.h"
#include "foundation/SoundController.h"
#include "foundation/WholeRange.h"
#include "roles/BuffData.h"
#include "roles/FloorView.h"
#include "roles/RoleBase.h"
#include "roles/RoleRun.h"
#include "roles/RoleViews.h"
#include "roles/Skill.h"
#include "roles/SuitKind.h"

using namespace engine;

namespace {

constexpr int kFreezeSound = 104;
constexpr int kBurnSound = 105;
constexpr float kDamageOverTimeSeconds = 5;
constexpr int kMaxDodgeStacks = 5;
// The share of a heal that turns into damage when triggerReplyHp reverses it: a heal of 50 becomes
// a strike of 10.
constexpr int kReversedHealPercent = 20;

Skill* effectOf(EquipmentSuitData* suit) { return Skill::create(SKILL_EFFECT_TYPE::Suit, suit); }

// The comparison is strict, so a chance of 0 never passes, and a chance of 100 still fails on a
// roll of 100.
bool rollOutOf101(int chance) { return random::between(0, 100) < chance; }

}  // namespace

// Every blow in these hooks goes through here. The two parts are scaled separately for this victim
// and then rounded; a part that is absent must be passed as kNoDamage, not as 0. The victim may be
// the striker himself, as with SelfHarm.
HurtResult RoleBase::strike(RoleBase* victim, float physical, float magic, ATTACK_TYPE type, ATTACK_TYPE_LITTLE little,
                            bool critical) {
    return victim->beAttack(whole::of(calculationEndAtk(victim, physical)), whole::of(calculationEndAtk(victim, magic)),
                            type, little, critical);
}

void RoleBase::attackTrigger(int damage, RoleBase* target, int targetValue, bool blocked) {
    // Walks a copy, because a suit's effect may change activeSuits while the loop runs; the copied
    // references also keep each suit alive until the end.
    for (EquipmentSuitData* suit : SuitList(activeSuits))
        if (suit) applyOnHit(suit, damage, target, targetValue, blocked);
}

void RoleBase::applyOnHit(EquipmentSuitData* suit, int damage, RoleBase* target, int targetValue, bool blocked) {
    const SuitKind kind = kindOf(suit);
    // Only Freeze and ManaDrain ask for this. The other suits act on a blocked hit as well.
    const bool exposed = target && !blocked;
    switch (kind) {
        case SuitKind::SelfHarm: strike(this, suit->Value1, kNoDamage, ATTACK_TYPE::Effect); break;
        case SuitKind::LifeSteal: replyHp(percentOf(damage, suit->Value1)); break;
        case SuitKind::Freeze:
            if (!exposed || !rollPercent(suit->Value1)) break;
            // The freeze that the target already carries is handed over for removal before the new
            // one is added, so that the two do not run side by side.
            target->addRemoveSkill({target->activeSuitEffect(kind)});
            target->frozen(kFreezeSeconds);
            SoundController::PlaySoundWithType(kFreezeSound);
            addSkillToEnemy(effectOf(suit), target);
            break;
        case SuitKind::Poison:
        case SuitKind::Burn:
        case SuitKind::Bleed:
            if (rollPercent(suit->Value1)) startDamageOverTime(suit, damage, target);
            break;
        case SuitKind::FreeCast:
            // One free cast at a time: while an earlier one is still held, a passed roll adds
            // nothing.
            if (!rollPercent(suit->Value1) || activeSuitEffect(kind)) break;
            addSkill(effectOf(suit));
            floorView().showFreeCast();
            break;
        case SuitKind::Haste:
            if (!rollPercent(suit->Value1)) break;
            // A repeated proc restarts the count of the effect already held instead of adding a
            // second one.
            if (Skill* held = activeSuitEffect(kind))
                held->triggerNum = 0;
            else
                addSkill(effectOf(suit));
            break;
        case SuitKind::ManaDrain:
            if (!exposed || !rollPercent(suit->Value1)) break;
            if (const int drained = percentOf(targetValue, suit->Value2); drained > 0) replyMp(drained);
            break;
        case SuitKind::SealMagic:
            if (!rollPercent(suit->Value1) || !target) break;
            // tickSuitEffect ends the seal once waitingTime reaches Value2, so setting it to zero
            // gives the seal its full length again.
            if (Skill* held = target->activeSuitEffect(kind))
                held->waitingTime = 0;
            else
                addSkillToEnemy(effectOf(suit), target);
            break;
        case SuitKind::StackingBurn:
        case SuitKind::StackingCorrosion:
        case SuitKind::StackingWeakness:
            if (rollPercent(suit->Value1)) addSkillToEnemy(effectOf(suit), this);
            break;
        default: break;
    }
}

// Value2 is the percentage of the hit that each tick deals: a hit of 200 with Value2 at 10 gives
// 20, before Burn and Poison pass it through their element's calculation. The result is raised to
// at least 1, so that a weak hit still ticks.
void RoleBase::startDamageOverTime(EquipmentSuitData* suit, int damage, RoleBase* target) {
    const SuitKind kind = kindOf(suit);
    int perTick = percentOf(damage, suit->Value2);
    if (kind == SuitKind::Burn) {
        perTick = calculationMagicBuffAtk(damage, MAGIC_ATTR_TYPE::Fire, perTick);
        SoundController::PlaySoundWithType(kBurnSound);
    } else if (kind == SuitKind::Poison) {
        perTick = calculationMagicBuffAtk(damage, MAGIC_ATTR_TYPE::Wood, perTick);
    }
    perTick = std::max(perTick, 1);
    if (!target) return;

    // A second proc overwrites the damage, even with a lower one, and starts the count of ticks
    // over. waitingTime is left alone, so the rhythm of the ticks goes on undisturbed.
    if (Skill* held = target->activeSuitEffect(kind)) {
        held->atkNum = perTick;
        held->triggerNum = 0;
        return;
    }
    Skill* effect = effectOf(suit);
    effect->atkNum = perTick;
    // With one second between ticks, tickSuitEffect ends the effect after the fifth tick, when 5 *
    // 1 reaches the duration.
    effect->duration = kDamageOverTimeSeconds;
    effect->triggerInterval = 1.0f;
    effect->waitingTime = effect->triggerInterval;  // the first tick comes at once
    addSkillToEnemy(effect, target);
}

void RoleBase::beAttackTrigger(int damage, RoleBase* attacker, int hpBase, int mpBase) {
    if (!attacker) return;
    const float returnRate = roleBuffs().hurtReturnRate();
    // The reflected damage is rounded up: a hit of 7 at a rate of 0.25 gives 1.75 and strikes for
    // 2.
    const bool attackerDied = returnRate > kBuffEpsilon && strikeBack(attacker, std::ceil(damage * returnRate));
    for (EquipmentSuitData* suit : SuitList(activeSuits))
        if (!suit || applyOnHurt(suit, damage, attacker, hpBase, mpBase) || attackerDied) break;
}

bool RoleBase::strikeBack(RoleBase* attacker, float damage) {
    // A role that the hit has killed does not strike back. An attacker found already dead counts
    // as beaten too, since isFatal accepts both results.
    if (!judgeAlive() || !isFatal(strike(attacker, damage, kNoDamage, ATTACK_TYPE::Effect))) return false;
    handleEnemyDie();
    return true;
}

// Answers true only when Retaliate has killed the attacker, which tells beAttackTrigger to stop;
// the other kinds act on this role alone and answer false.
bool RoleBase::applyOnHurt(EquipmentSuitData* suit, int damage, RoleBase* attacker, int hpBase, int mpBase) {
    switch (kindOf(suit)) {
        case SuitKind::Retaliate:
            return rollOutOf101(suit->Value1) && strikeBack(attacker, percentRoundedUp(damage, suit->Value2));
        case SuitKind::ManaWhenHit:
            if (rollOutOf101(suit->Value1)) replyMp(percentRoundedUp(mpBase, suit->Value2));
            break;
        case SuitKind::HealWhenHit:
            if (rollOutOf101(suit->Value1)) replyHp(percentRoundedUp(hpBase, suit->Value2));
            break;
        // All stacks live in one effect, whose triggerNum is compared with the limit before
        // another is added. With a limit of 5, the sixth hit changes nothing. A new effect gets
        // its first stack before addSkill sees it.
        case SuitKind::DodgeWhenHit: {
            Skill* held = activeSuitEffect(SuitKind::DodgeWhenHit);
            Skill* effect = held ? held : effectOf(suit);
            if (effect->triggerNum >= kMaxDodgeStacks) break;
            effect->triggerOne();
            effect->setSuperPositionNum(effect->psitionNum + 1);
            if (!held) addSkill(effect);
            break;
        }
        default: break;
    }
    return false;
}

void RoleBase::dodgeTrigger() {
    // The suits come from the run, not from activeSuits, so without a run the list is empty and a
    // dodge triggers nothing.
    for (EquipmentSuitData* suit : roleRun().heroSuitsInForce()) {
        if (!suit) continue;
        // The roll starts at 1 and must stay below Value1: with 30, the rolls from 1 to 29
        // succeed, and with 1 none does.
        if (kindOf(suit) == SuitKind::KillOnDodge && random::between(1, 100) < suit->Value1) seckill(false, suit);
        if (kindOf(suit) == SuitKind::BuffOnDodge && suit->buffid != 0) roleBuffs().addBuff(suit->buffid);
    }
}

void RoleBase::dieTrigger(int, int) {
    // When several such suits are worn, only the last one in the list is used.
    if (const SuitList saviours = suitsOfKind(SuitKind::AgainstDeath); !saviours.empty()) againstDeath(saviours.back());
}

void RoleBase::useSkillTrigger(SkillData* skill) {
    for (EquipmentSuitData* suit : SuitList(activeSuits)) {
        if (!suit) continue;
        const SuitKind kind = kindOf(suit);
        if (kind == SuitKind::AttackAfterCast || kind == SuitKind::AttackPerCast) {
            Skill* effect = activeSuitEffect(kind);
            if (!effect) addSkill(effect = effectOf(suit));
            // Value2 caps the stacks: at 3, the first three casts each add one and later casts
            // leave the effect as it is. AttackAfterCast needs only the effect's presence and
            // counts nothing.
            if (kind == SuitKind::AttackPerCast && effect->triggerNum < suit->Value2) {
                effect->triggerOne();
                effect->setSuperPositionNum(effect->triggerNum);
            }
        } else if (kind == SuitKind::CastAgain && rollPercent(suit->Value1)) {
            Skill* effect = effectOf(suit);
            // The new effect carries the skill just cast. Unlike the two kinds above, each passed
            // roll adds an effect of its own.
            effect->skillData = skill;
            addSkill(effect);
        }
    }
}

// Answers whether the heal may go ahead; false means that it was turned into damage. The first
// curse whose roll passes ends the search, so one heal is reversed at most once. Heals of zero or
// less go ahead without a roll.
bool RoleBase::triggerReplyHp(float heal) {
    if (heal <= 0) return true;
    for (Skill* curse : suitEffects(SuitKind::HealReversal)) {
        if (curse->judgeMove() || !rollOutOf101(curse->suitData->Value1)) continue;
        strike(this, percentRoundedUp(heal, kReversedHealPercent), kNoDamage, ATTACK_TYPE::Effect);
        return false;
    }
    return true;
}
