// The share of suit bonuses and running suit effects in a role's fighting values.

#include <algorithm>
#include <cmath>

#include "foundation/Percent.h"
#include "foundation/WholeRange.h"
#include "roles/RoleBase.h"
#include "roles/RoleViews.h"
#include "roles/Skill.h"
#include "roles/SuitKind.h"

using namespace engine;

namespace {

constexpr float kWolfAttackInterval = 0.55f;
constexpr float kHasteSpeed = 0.5f;

// The result is negative: Value2 5 with triggerNum 3 gives -15.
int stackedLoss(const Skill* effect) { return -effect->suitData->Value2 * effect->triggerNum; }

/// What one effect makes of a defence; nothing when it leaves that defence alone.
std::optional<int> defenceLoss(const Skill* effect, ATTR_TYPE type) {
    const SuitKind kind = kindOf(effect->suitData);
    // Depends on the element defences standing together in ATTR_TYPE, from fire to dark.
    const bool elemental = type >= ATTR_TYPE::FireDefence && type <= ATTR_TYPE::DarkDefence;
    if (kind == SuitKind::StackingCorrosion && elemental) return stackedLoss(effect);
    if ((kind == SuitKind::DefenceDown && type == ATTR_TYPE::Defence) ||
        (kind == SuitKind::FireDefenceDown && type == ATTR_TYPE::FireDefence) ||
        (kind == SuitKind::DarkDefenceDown && type == ATTR_TYPE::DarkDefence))
        return -effect->suitData->Value1;
    return std::nullopt;
}

/// Value2 percent for every begun step of Value1 percent of HP lost.
int attackFromWounds(const EquipmentSuitData* suit, int base, int hp, int maxHp) {
    if (maxHp <= 0 || suit->Value1 <= 0) return 0;
    const float lost = static_cast<float>(maxHp - hp) / maxHp;
    // With 70 of 100 HP and Value1 20, 0.3 / 0.2 = 1.5 becomes 2 steps; a base of 50 and Value2 10
    // then give 2 * 50 * 10% = 10. At full HP there are 0 steps.
    const double steps = std::ceil(lost / fractionOf(suit->Value1));
    return percentRoundedUp(steps * base, suit->Value2);
}

}  // namespace

bool RoleBase::judgeCrit(int hitCount, int hp, int maxHp) {
    return std::ranges::any_of(activeSuits, [=](const EquipmentSuitData* suit) {
        if (!suit) return false;
        // The comparison is strict: with Value1 30, 29 of 100 HP is low enough and 30 is not. A
        // suit that fails here leaves the others to be asked.
        if (kindOf(suit) == SuitKind::CriticalWhenLow) return static_cast<double>(hp) / maxHp < suit->Value1 / 100.0;
        return kindOf(suit) == SuitKind::FirstHitCritical && hitCount == 0;
    });
}

bool RoleBase::judgeFreeMagic() { return activeSuitEffect(SuitKind::FreeCast) != nullptr; }

bool RoleBase::judgeSealMagic(bool immune) { return !immune && activeSuitEffect(SuitKind::SealMagic); }

bool RoleBase::judgeMagicToWeakness() {
    return std::ranges::any_of(suitsOfKind(SuitKind::HitWeakness),
                               [](const EquipmentSuitData* suit) { return rollPercent(suit->Value1); });
}

bool RoleBase::judgeHaveSuit(int suitId) {
    // Searches the suit effects that are running, not `activeSuits`, so a bonus in force without
    // an effect does not count.
    return std::ranges::any_of(activeSuitEffects(), [=](const Skill* it) { return it->suitData->suitId == suitId; });
}

int RoleBase::calculationAttrAdd(ATTR_TYPE type, int base, int hp, int maxHp, int extra) {
    if (type == ATTR_TYPE::Attack) return attackShare(base, hp, maxHp, extra);
    // Losses of a defence do not add up: the last one decides.
    int share = 0;
    // An effect that leaves this defence alone passes the earlier loss on: -10, nothing, -4 ends
    // at -4, while -10, nothing stays at -10.
    for (const Skill* effect : activeSuitEffects()) share = defenceLoss(effect, type).value_or(share);
    return share;
}

int RoleBase::attackShare(int base, int hp, int maxHp, int extra) {
    int share = 0;
    for (Skill* effect : activeSuitEffects()) {
        const int value1 = effect->suitData->Value1;
        switch (kindOf(effect->suitData)) {
            // Value1 is a percentage of the base for each cast: triggerNum 3, base 40 and Value1
            // 10 add 12. AttackDown takes Value1 as plain points instead.
            case SuitKind::AttackPerCast: share += percentRoundedUp(1.0 * effect->triggerNum * base, value1); break;
            case SuitKind::AttackDown: share -= value1; break;
            case SuitKind::StackingCorrosion: share += stackedLoss(effect); break;
            case SuitKind::StackingWeakness: {
                // Only the first resisting suit counts. A loss of -20 against its Value1 of 30 is
                // cut to 70 percent, -14.
                const SuitList resisting = suitsOfKind(SuitKind::WeaknessResist);
                share +=
                    percentRoundedUp(stackedLoss(effect), resisting.empty() ? 100 : 100 - resisting.front()->Value1);
                break;
            }
            case SuitKind::AttackAfterCast:
                // Asking for the attack spends this bonus, so a call made without a strike would
                // use it up. Its share is taken of `extra`, not of the base.
                addRemoveSkill({effect});
                share += percentRoundedUp(extra, value1);
                break;
            default: break;
        }
    }
    for (const EquipmentSuitData* suit : suitsOfKind(SuitKind::AttackFromWounds))
        share += attackFromWounds(suit, base, hp, maxHp);
    return share;
}

float RoleBase::calculationAtkSpeed(float interval) {
    if (isWolf()) interval = kWolfAttackInterval;
    float speed = roleBuffs().atkSpeedAddition();
    // Each call counts as an attack and uses haste up. The last attack within Value2 is still sped
    // up, since the effect is retired only after its share is added.
    for (Skill* haste : suitEffects(SuitKind::Haste)) {
        const int attacks = haste->suitData->Value2;
        if (haste->triggerNum < attacks) {
            haste->triggerOne();
            speed += kHasteSpeed;
        }
        if (haste->triggerNum >= attacks) prepareRemoveSkill({haste});
    }
    // The sum divides the interval: one haste and no other addition turn 0.9 into 0.9 / 1.5 = 0.6.
    return interval / (speed + 1);
}

int RoleBase::calculationAttackReduce(int physical, int magic, ATTACK_TYPE type, ATTACK_TYPE_LITTLE little) {
    if (type != ATTACK_TYPE::OverTime) return 0;
    SuitList suits;
    if (little == ATTACK_TYPE_LITTLE::Bleed) suits = suitsOfKind(SuitKind::BleedReduce);
    if (little == ATTACK_TYPE_LITTLE::Poison) suits = suitsOfKind(SuitKind::PoisonReduce);
    // Only the last fitting suit counts, and the result is the part taken off: 12 + 8 damage at
    // Value1 25 gives 5.
    return suits.empty() ? 0 : percentRoundedUp(whole::sum(physical, magic), suits.back()->Value1);
}

int RoleBase::calculationMagicAtkReduce(int magic) {
    int reduction = 0;
    // Here the suits add up, each share rounded by itself: two of 15 percent on 10 make 2 + 2 = 4,
    // not 3.
    for (const EquipmentSuitData* suit : suitsOfKind(SuitKind::MagicReduce))
        reduction += percentRoundedUp(magic, suit->Value1);
    return reduction;
}

int RoleBase::calculationDodgeAdd(int base) {
    int dodge = 0;
    for (const Skill* effect : suitEffects(SuitKind::DodgeWhenHit))
        if (!effect->judgeMove()) dodge += percentOf(effect->triggerNum * base, effect->suitData->Value1);
    return dodge;
}

float RoleBase::calculationCoinPurseAdd() {
    float share = 0;
    for (const EquipmentSuitData* suit : suitsOfKind(SuitKind::CoinPurse)) share += fractionOf(suit->Value1);
    return share;
}

int RoleBase::calculationReduceMp() {
    const SuitList suits = suitsOfKind(SuitKind::MpCostReduce);
    return suits.empty() ? 0 : suits.back()->Value1;
}

float RoleBase::calculationEndAtk(RoleBase* victim, float damage) {
    // `kNoDamage` passes unscaled, so a later comparison with it still holds.
    return damage == kNoDamage || !victim ? damage : damage * victim->damageTakenFactor();
}

int RoleBase::attrPlus(int value, MAGIC_ATTR_TYPE element, RoleBase* target) {
    if (!isElement(element)) return 0;
    for (EquipmentSuitData* suit : suitsOfKind(elementBonusKind(element))) {
        // A failed roll moves on to the next suit. The first that succeeds puts its effect on the
        // target and alone sets the bonus.
        if (random::between(0, 100) > suit->Value1) continue;
        addSkillToEnemy(Skill::create(SKILL_EFFECT_TYPE::Suit, suit), target);
        return percentRoundedUp(value, suit->Value2);
    }
    return 0;
}
