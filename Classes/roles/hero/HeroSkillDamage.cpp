// What each active skill does when its blow lands.

#include <algorithm>
#include <cmath>

#include "data/SkillData.h"
#include "foundation/Percent.h"
#include "foundation/WholeRange.h"
#include "roles/Foe.h"
#include "roles/HeroSkills.h"
#include "roles/Skill.h"
#include "roles/SuitKind.h"
#include "roles/hero/HeroSupport.h"

using namespace engine;
using namespace hero_support;

namespace {

constexpr float kEnergyBallMageFactor = 1.25f;
constexpr float kEnergyBallManaShare = 0.02f;

// A blow that lands takes at least 1, however strong the reduction: 0.05 * 10 * 1 = 0.5 still
// counts as 1.
int landed(float reduction, float strength, float critFactor) {
    return std::max(whole::of(reduction * strength * critFactor), 1);
}

/// In ten-thousandths, for every stack of regeneration that the hero holds.
int blastChanceBonus() {
    // Only the last boost held sets the bonus per stack. Buffs with 2 and 1 stacks and a boost of
    // 50 give 150, which is 1.5 percent.
    const std::vector<HeldTarget> boosts = buffs().heroTargets(BuffData::kExtraMagicRune);
    int stacks = 0;
    for (const HeldTarget& regeneration : buffs().heroTargets(BuffData::kHpPerSecond))
        stacks += regeneration.buff->stacks();
    return boosts.empty() ? 0 : stacks * boosts.back().value;
}

}  // namespace

// More than a calculation: several branches heal the hero, charge him HP or grant buffs. Call it
// once for a blow that really lands, not to preview one.
int Hero::calculationPhysicalSkillAtk(bool critical, SkillData* skill) {
    const float critFactor = criticalFactor(critical);
    switch (skill->skill_id) {
        case kSkillDrain: return drainBlow(*skill, critFactor);
        case kSkillHeal: castHeal(*skill); return kNoDamage;
        case kSkillSacrifice: return sacrificeBlow(*skill, critFactor);
        case kSkillRage: return rageBlow(*skill, critFactor);
        case kSkillCombo: {
            // Runes are summed as fractions and the skill holds a percentage, hence the 100. Runes
            // of 0.2 and a skill value of 130 make 150 percent, so 200 attack strikes with 300.
            const double percent =
                RuneEffects::ofSkill(kSkillCombo).sum(RuneEffect::kDamage) * 100.0 + skill->skill_attr.attribute2;
            const int strength = static_cast<int>(getAttr(ATTR_TYPE::Attack) * percent / 100);
            return landed(calculationPhysicalReduce(), strength, critFactor);
        }
        case kSkillPrecision: {
            // This bonus grows with the critical value: runes of 0.5 at 40 critical add 0.2.
            const float fromRunes =
                RuneEffects::ofSkill(kSkillPrecision).sum(RuneEffect::kCriticalFactor) * getCritical() / 100;
            // Precision replaces the usual critical factor with its own: a skill value of 250 plus
            // the 0.2 from runes gives 2.7. Without a critical hit the factor is 1.
            const float factor = critical ? fractionOf(skill->skill_attr.attribute1) + fromRunes : 1;
            return landed(calculationPhysicalReduce(), getAttr(ATTR_TYPE::Attack), factor);
        }
        default: return kNoDamage;
    }
}

// The critical flag is ignored, so spells gain nothing from it here.
int Hero::calculationMagicSkillAtk(bool, SkillData* skill) {
    int damage = 0;
    switch (skill->skill_id) {
        case kSkillCombo: damage = calculationMagicAtk(getAttr(ATTR_TYPE::Attack), false); break;
        case kSkillEnergyBall: damage = energyBallDamage(*skill); break;
        case kSkillBlast: damage = blastDamage(*skill); break;
        default: break;
    }
    if (damage < 1) return kNoDamage;
    // Combo's magic part is passed on as it is. The others lose the average resistance and may end
    // at 0: 30 damage against 50 resistance does nothing.
    return skill->skill_id == kSkillCombo ? damage : std::max(damage - averageMonsterResistance(), 0);
}

int Hero::drainBlow(const SkillData& skill, float critFactor) {
    const SkillAttr& values = skill.skill_attr;
    const float reduction = calculationPhysicalReduce();
    const float healing = buffs().skillEffectAddition;
    int strength = getAttr(ATTR_TYPE::Attack);
    int blow = 0;
    float drain = 0;
    // Uses the strength reached so far, since it captures by reference. A blow of 0 means that it
    // hasn't been settled yet.
    const auto settleBlow = [&] { blow = whole::of(critFactor * (strength * reduction)); };

    // Effects apply in the order in which the runes list them: strength compounds, and a drain
    // share is taken from the blow as it stands at that point.
    for (const RuneEffect& effect : RuneEffects::ofSkill(kSkillDrain)) {
        if (effect.code == RuneEffect::kDamage) {
            strength = whole::of(strength * (1 + effect.fraction()));
            settleBlow();
        } else if (effect.code == RuneEffect::kDamagePerWound && monster_) {
            // Three wounds at 0.1 each multiply the strength by 1.3.
            if (const Skill* wound = monster_->getSkill(SKILL_EFFECT_TYPE::HeroSkill, kSkillOpenWound))
                strength = whole::of(strength * (effect.fraction() * wound->psitionNum + 1));
        } else if (effect.code == RuneEffect::kDrainShare) {
            // Settles the blow first, or the drain would be a share of nothing.
            if (blow == 0) settleBlow();
            // With a flat 10, a blow of 100, healing 0.2, a skill value of 30 and a rune of 20,
            // the share is 70 percent and the drain 80.
            drain = values.attribute1 + blow * ((healing * 100 + values.attribute2 + effect.percent()) / 100);
        }
    }
    if (blow == 0) blow = whole::of(reduction * strength * critFactor);
    // Without a drain rune the same hero gets 10 + 100 * 0.5 = 60.
    if (drain < 1) drain = std::trunc(values.attribute1 + blow * (healing + fractionOf(values.attribute2)));

    for (const HeldTarget& curse : buffs().heroTargets(BuffData::kDebuffOnDrain)) {
        // A curse still cooling down is passed over; one that is cast starts its cooldown at once,
        // so it can't fire on each blow.
        if (curse.buff->isCoolingDown()) continue;
        buffs().addBuffForMonster(curse.value);
        TolmBuffManager::setBuffDataCD(curse.buff.get());
    }
    int elementAttacks = 0;
    for (const MAGIC_ATTR_TYPE element : kElements) elementAttacks += getElementAtk(element);
    // Each such buff adds its share of the summed element attacks: 5 percent of 60 adds 3 HP.
    for (const HeldTarget& target : buffs().heroTargets(BuffData::kDrainFromElements))
        drain += fractionOf(target.value) * elementAttacks;
    // addHp applies the general healing bonus on top of this amount.
    if (drain > 0) addHp(drain, false);
    return std::max(blow, 1);
}

void Hero::castHeal(const SkillData& skill) {
    int runePercent = 0;
    for (const RuneEffects& rune : RuneEffects::eachRuneOf(kSkillHeal)) {
        for (const RuneEffect& effect : rune)
            if (effect.code == RuneEffect::kPower) runePercent += effect.percent();

        // A buff that heals by the hero's magic spreads that amount over its seconds.
        const int seconds = rune.last(RuneEffect::kBuffTimer).whole();
        // If a rune carries both codes, the last one decides whether the buff heals from magic or
        // by a fixed value.
        const RuneEffect source = rune.last({RuneEffect::kBuffFromMage, RuneEffect::kDefenceOrBuffValue});
        // Half of 120 mage over 6 seconds gives 10 per second. Seconds count as at least 1, so a
        // rune without a timer can't cause a division by zero.
        const int value = source.code == RuneEffect::kBuffFromMage
                              ? static_cast<int>(source.fraction() * attributes().mage) / std::max(seconds, 1)
                              : source.percent();
        BuffOverrides overrides{.value = value, .timerValue = seconds};
        const std::vector<HeldTarget> stacking = buffs().heroTargets(BuffData::kExtraHealRune);
        if (!stacking.empty() && stacking.back().value2 > 0) overrides.stackingTime = stacking.back().value2;
        rune.grantBuff({}, overrides);
    }
    // An addition of 0.1, runes of 20 and a skill value of 80 make 1.1. With 100 mage and a flat
    // 30, the heal is 140.
    const float share = buffs().skillEffectAddition + fractionOf(runePercent + skill.skill_attr.attribute2);
    addHp(std::trunc(skill.skill_attr.attribute1 + getMage() * share), false);
}

int Hero::sacrificeBlow(const SkillData& skill, float critFactor) {
    // Attack and reduction are read before the runes grant their buffs, so those don't strengthen
    // this same blow.
    const int attack = getAttr(ATTR_TYPE::Attack);
    const float reduction = calculationPhysicalReduce();
    const RuneEffects runes = RuneEffects::ofSkill(kSkillSacrifice);
    for (const RuneEffects& rune : RuneEffects::eachRuneOf(kSkillSacrifice))
        rune.grantBuff({RuneEffect::kSacrificeBuffValue});

    float share = runes.sum(RuneEffect::kDamage);
    // Judged before the HP cost is paid, so the cost can't lose the bonus. HP must be strictly
    // above the share: at 80 percent, 81 of 100 qualifies and 80 doesn't.
    for (const HeldTarget& target : buffs().heroTargets(BuffData::kPowerWhileHealthy))
        if (getHp() > std::min(fractionOf(target.value), 1.0f) * getMaxHp()) share += fractionOf(target.value2);

    // Runes scale the cost: a skill value of 20 with runes of -0.5 costs 10 percent of maximum HP,
    // or 30 of 300.
    const float costShare = fractionOf(skill.skill_attr.attribute2) * (runes.sum(RuneEffect::kSelfCost) + 1);
    if (const int cost = static_cast<int>(getMaxHp() * costShare); cost > 0) {
        // The charge is capped at one less than the HP he has: with 20 HP, a cost of 30 becomes
        // 19.
        beAttack(std::min(cost, getHp() - 1), kNoDamage, ATTACK_TYPE::SelfCost, ATTACK_TYPE_LITTLE::None, false);
        if (!judgeAlive()) return 0;
        grantSuitBuffs(SuitKind::BuffOnSelfCost);
    }
    return landed(reduction, attack * (share + fractionOf(skill.skill_attr.attribute1)), critFactor);
}

int Hero::rageBlow(const SkillData& skill, float critFactor) {
    const int attack = getAttr(ATTR_TYPE::Attack);
    const float reduction = calculationPhysicalReduce();
    const float fromMaxHp = RuneEffects::ofSkill(kSkillRage).sum(RuneEffect::kDamageFromMaxHp) * getMaxHp();
    applyFollowUpRunes(kSkillRage, RuneEffect::kRageBuffValue, 0);
    // Each lost HP adds to the blow: at 300 of 500 HP a skill value of 50 adds 100. HP is read
    // after the follow-up runes, which may have refreshed the attributes, while attack was read
    // before them.
    const float fromWounds = static_cast<float>(getMaxHp() - getHp()) * skill.skill_attr.attribute1 / 100;
    return landed(reduction, std::trunc(fromMaxHp + (attack + fromWounds)), critFactor);
}

int Hero::energyBallDamage(const SkillData& skill) {
    const RuneEffects runes = RuneEffects::ofSkill(kSkillEnergyBall);
    const float manaShare = runes.sum(RuneEffect::kManaReturn) + kEnergyBallManaShare;
    // The share of mana is rounded up: 0.02 plus runes of 0.03 on 90 MP is 4.5 and returns 5, on
    // top of the skill's flat amount.
    addMp(whole::sum(skill.skill_attr.attribute2, whole::of(std::ceil(manaShare * getMaxMp()))), true);
    // With 100 mage, runes of 0.25 and a flat 20, the damage is 100 * 1.5 + 20 = 170.
    return whole::of(getMage() * (runes.sum(RuneEffect::kPower) + kEnergyBallMageFactor) + skill.skill_attr.attribute1);
}

int Hero::blastDamage(const SkillData& skill) {
    const int mage = getMage();
    const RuneEffects runes = RuneEffects::ofSkill(kSkillBlast);
    const float fromMaxMp = runes.sum(RuneEffect::kDamageFromMaxMp) * getMaxMp();
    // Only the blast passes a chance bonus; rage calls the same method with 0. Mage was read
    // above, so a buff granted here doesn't raise its part of this blast.
    applyFollowUpRunes(kSkillBlast, RuneEffect::kBlastBuffValue, blastChanceBonus());
    const float fromMage = mage * (runes.sum(RuneEffect::kPower) + fractionOf(skill.skill_attr.attribute1));
    // With 100 mage at 150 percent and 80 MP at 50 percent, the damage is 150 + 40 = 190, plus
    // what runes take from maximum MP. The MP counts but isn't spent here.
    return whole::of(fromMaxMp + (fromMage + static_cast<float>(getMp()) * skill.skill_attr.attribute2 / 100));
}

/// Runes that grant a stacking buff, or by chance queue another skill.
void Hero::applyFollowUpRunes(int skillId, int buffValueCode, int chanceBonus) {
    for (const RuneEffects& rune : RuneEffects::eachRuneOf(skillId)) {
        // Each rune rolls for itself. If several succeed, the last one decides which skill is
        // queued.
        if (rune.rollChance(chanceBonus) && rune.has(RuneEffect::kFollowUpSkill))
            queuedSkill_ = rune.last(RuneEffect::kFollowUpSkill).value;
        if (rune.grantBuff({static_cast<RuneEffect::Code>(buffValueCode)},
                           {.stackingTime = rune.last(RuneEffect::kBuffStacks).whole()})) {
            // Needed only when a buff was really granted, so that it counts in the attributes from
            // here on.
            refreshAttrData();
        }
    }
}
