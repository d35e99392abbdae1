// One hit of the hero, from the critical roll to the buffs that follow it.

#include <algorithm>
#include <cmath>

#include "data/SkillData.h"
#include "foundation/Percent.h"
#include "foundation/SoundController.h"
#include "foundation/WholeRange.h"
#include "roles/Foe.h"
#include "roles/HeroSkills.h"
#include "roles/Skill.h"
#include "roles/SuitKind.h"
#include "roles/hero/HeroSupport.h"

using namespace engine;
using namespace hero_support;

namespace {

constexpr int kExecutionSound = 99;
constexpr int kPrecisionCriticalBonus = 20;

Skill* effectOf(SkillData* skill) { return Skill::create(SKILL_EFFECT_TYPE::HeroSkill, skill); }

// The roll includes both ends, so a value of 100 or more always succeeds and 0 never does.
bool rollBuffChance(const HeldTarget& target) { return random::between(1, 100) <= target.value; }

}  // namespace

// The order matters here: the critical roll comes first, then the raw damage, then the final
// factors, and only then the strike. `monster_` is tested again between the steps because each of
// them may clear it.
void Hero::triggerOneHurt() {
    if (!monster_) return;
    if (!monster_->judgeAlive()) return handleMonsterDead();

    // Own reference, so the skill stays valid to the end of the hit even if `currentSkill_`
    // changes on the way.
    const RefPtr<SkillData> skill = currentSkill_;
    const bool critical = rollCritical(skill);
    // Must come before the damage is worked out, since getAttr adds `fervourBonus_` to the attack
    // of this same hit.
    if (critical) stackFervour();
    const Damage raw = skill ? skillHit(skill, critical) : normalHit(critical);
    if (!judgeAlive()) return;

    // Any of these steps may end the fight, and the blows after it are then left out.
    const Damage damage = withFinalFactors(raw, skill);
    if (!skill && monster_) attackTrigger(damage.physical, RefPtr(monster_), monster_->coin, monster_->isBoss);
    hitMonster(damage, skill ? ATTACK_TYPE::Skill : ATTACK_TYPE::Normal, critical);
    // Plain blows only. The extra blow has its own critical roll, carries no element damage and
    // skips withFinalFactors.
    if (const float share = skill ? 0 : buffs().getExtraAtk(); share > kNegligible && monster_) {
        const bool extraCritical = rollPercent(getCritical());
        hitMonster({calculationAtk(extraCritical, share), kNoDamage}, ATTACK_TYPE::Normal, extraCritical);
    }
    afterHit();
}

// Common way to deal finished damage; nothing is scaled here. The foe's death is handled before
// returning, so callers must look at `monster_` again afterwards.
void Hero::hitMonster(Damage damage, ATTACK_TYPE type, bool critical) {
    // Keeps the foe alive through the strike, even if `monster_` is cleared meanwhile.
    const RefPtr<Foe> monster = monster_;
    if (!monster || !judgeAlive()) return;
    strike(monster, damage.physical, damage.magic, type, ATTACK_TYPE_LITTLE::None, critical);
    handleMonsterDead();
}

bool Hero::rollCritical(const SkillData* skill) {
    int chance = getCritical();
    if (skill && skill->skill_id == kSkillPrecision) {
        chance += kPrecisionCriticalBonus;
        for (const RuneEffect& effect : RuneEffects::ofSkill(kSkillPrecision))
            if (effect.code == RuneEffect::kCriticalChance) chance += effect.percent();
    }
    // Counted before the roll and outside the `||`, so a successful roll can't skip the count.
    // judgeCrit gets the number of earlier hits, which is 0 for the first one. Extra blows and
    // return fire use rollPercent directly and so aren't counted.
    const int earlierHits = hitsDealt_++;
    return rollPercent(chance) || judgeCrit(earlierHits, getHp(), getMaxHp());
}

// Adds a stack and then sets the bonus from the number of stacks now held. With 3 stacks, a base
// attack of 100 and attribute1 of 5 the bonus is 15. It is rebuilt from 0 each time, so earlier
// bonuses don't pile up.
void Hero::stackFervour() {
    fervourBonus_ = 0;
    SkillData* fervour = learnedSkill(kSkillFervour);
    if (!fervour) return;
    // Has to precede getSkill below, which reads the stack count back from the held effect.
    addSkill(effectOf(fervour));
    if (const Skill* held = getSkill(SKILL_EFFECT_TYPE::HeroSkill, kSkillFervour))
        fervourBonus_ = percentOf(held->psitionNum * getBaseAtk(), fervour->skill_attr.attribute1);
}

Hero::Damage Hero::normalHit(bool critical) {
    const RuneEffects woundRunes = RuneEffects::ofSkill(kSkillOpenWound);
    const int attack = whole::of((1 + woundRunes.sum(RuneEffect::kNormalAttack)) * getAttr(ATTR_TYPE::Attack));
    Damage damage;
    damage.physical = withGoldBonus(whole::of(criticalFactor(critical) * attack * calculationPhysicalReduce()));
    // Taken from the physical damage before the executions are added, so an execution doesn't
    // raise the element part.
    if (!judgeSealMagic(false)) damage.magic = calculationMagicAtk(damage.physical, false);

    // Bosses are exempt from both executions, whose damage follows the foe's HP rather than the
    // hero's attack.
    if (!monster_->isBoss) {
        damage.physical = whole::sum(damage.physical, tryExecution(kSkillHalve, monster_->currentHp / 2));
        // The argument is evaluated before tryExecution makes its own check, so `monster_` has to
        // be tested here as well.
        damage.physical = whole::sum(damage.physical, tryExecution(kSkillSlay, monster_ ? monster_->maxHp : 0));
    }
    if (SkillData* openWound = learnedSkill(kSkillOpenWound);
        openWound && monster_ && !woundRunes.has(RuneEffect::kNoWound)) {
        Skill* wound = effectOf(openWound);
        wound->triggerInterval = 1.0f;
        // Based on the physical damage with executions included, and rounded up so that a small
        // blow still leaves a wound: 5 percent of 30 gives 2, not 1.
        wound->atkNum = percentRoundedUp(damage.physical, openWound->skill_attr.attribute1);
        monster_->addSkill(wound);
    }
    return damage;
}

/// Answers `damage` when the passive skill fires, else 0.
int Hero::tryExecution(int skillId, int damage) {
    // The damage is only answered, not dealt; the caller adds it to the blow.
    SkillData* skill = learnedSkill(skillId);
    if (!skill || !monster_ || !rollPercent(skill->skill_attr.attribute1)) return 0;
    monster_->addSkill(effectOf(skill));
    SoundController::PlaySoundWithType(kExecutionSound);
    for (const RuneEffects& rune : RuneEffects::eachRuneOf(skillId)) {
        // Restores a share of what is missing, not of the maximum: at 300 of 500 HP, 10 percent
        // gives 20. Both amounts are fixed before the rune's buff is granted, so that buff can't
        // alter them.
        const int hp = whole::of((getMaxHp() - getHp()) * rune.last(RuneEffect::kHealLostHp).fraction());
        const int mp = whole::of((getMaxMp() - getMp()) * rune.last(RuneEffect::kRestoreLostMp).fraction());
        rune.grantBuff({RuneEffect::kSlayBuffValue});
        if (hp > 0) addHp(static_cast<float>(hp), false);
        if (mp > 0) addMp(mp, false);
    }
    return damage;
}

Hero::Damage Hero::skillHit(SkillData* skill, bool critical) {
    // The counter has its own formula. The critical flag isn't passed on, so it doesn't multiply
    // the counter's damage.
    if (skill->skill_id == kSkillCounter) return counterHit(*skill);
    Damage damage;
    damage.physical = calculationPhysicalSkillAtk(critical, skill);
    // Working out the physical part may cost the hero his life, hence the check before the magic
    // part.
    if (judgeAlive() && !judgeSealMagic(false)) damage.magic = calculationMagicSkillAtk(critical, skill);
    if (damage.magic > 0) callMeteors(critical);
    return damage;
}

Hero::Damage Hero::counterHit(const SkillData& skill) {
    float runePercent = 0;
    float fromDefence = 0;
    for (const RuneEffects& rune : RuneEffects::eachRuneOf(kSkillCounter)) {
        // Turned into percentage points to match `attribute2`, which it is added to below.
        runePercent += rune.sum(RuneEffect::kDamage) * 100;
        fromDefence += rune.last(RuneEffect::kCounterFromDefence).fraction() * attributes().defence;
    }
    const SkillAttr& values = skill.skill_attr;
    // With attack 200, attribute1 of 30, attribute2 of 150 and 50 from runes, the blow is 30 + 200
    // · 200 / 100 = 430.
    const int blow =
        whole::of(values.attribute1 + getAttr(ATTR_TYPE::Attack) * (runePercent + values.attribute2) / 100);
    const float addition = buffs().getCounterAttackPhysicsAddition();

    Damage damage;
    damage.physical = whole::of(std::ceil((1 + addition) * (fromDefence + blow) * calculationPhysicalReduce()));
    // A counter buff above the negligible limit raises the physical part and in exchange leaves
    // out the element part.
    if (!judgeSealMagic(false)) damage.magic = addition > kNegligible ? 0 : calculationMagicAtk(damage.physical, false);
    // Granted once the blow is worked out, so these buffs don't enter the sums above.
    // withFinalFactors runs later and reads the buffs as they then stand.
    grantSuitShields(SuitKind::ShieldOnCounter);
    grantStackingSuitBuffs(SuitKind::StackingBuffOnCounter);
    return damage;
}

void Hero::callMeteors(bool critical) {
    for (const HeldTarget& target : buffs().heroTargets(BuffData::kMeteor)) {
        if (!monster_ || !rollBuffChance(target)) continue;
        Skeleton* meteor = Skeleton::create("effect_suit_meteor");
        // The damage falls when the animation reports its hurt event, not now. The rate and
        // critical flag are captured at the call, while mage and the foe's resistance are read at
        // the event. whileAlive ties the callback to the hero.
        meteor->setEventListener(
            whileAlive(this, [this, critical, rate = fractionOf(target.value2)](const SkeletonEvent& event) {
                if (event.name != "attack_event_hurt") return;
                // Widened before the sign is changed, so the negation can't overflow. Mage 300 at
                // 50 percent against an average resistance of 40 gives 110.
                const int magic = whole::sum(whole::of(rate * getMage()), -std::int64_t{averageMonsterResistance()});
                hitMonster({kNoDamage, magic < 0 ? kNoDamage : magic}, ATTACK_TYPE::Normal, critical);
            }));
        playOnce(meteor, monster_->getNodeForSlot(kMountCenter), 0, "trigger");
    }
}

Hero::Damage Hero::withFinalFactors(Damage damage, const SkillData* skill) {
    float bonus = buffs().damageAddition;
    // Takes effect only while an HP-per-second buff is also held, and only the last entry counts.
    const std::vector<HeldTarget> whileRegenerating = buffs().heroTargets(BuffData::kDamageWhileRegenerating);
    if (!whileRegenerating.empty() && !buffs().heroTargets(BuffData::kHpPerSecond).empty())
        bonus += fractionOf(whileRegenerating.back().value);
    // Heals from the physical damage as it came in, before the bonuses below are applied.
    for (const HeldTarget& target : buffs().heroTargets(BuffData::kHealOnHit))
        if (rollBuffChance(target) && damage.physical != kNoDamage)
            addHp(damage.physical * fractionOf(target.value2), false);
    if (skill) {
        // Read before the skill-hit buffs are updated, so this hit is still scaled by the value it
        // started with.
        bonus += buffs().skillDamageAddition;
        buffs().updateBuffDatas(BuffData::kSkillHits);
    }

    float magicBonus = buffs().elementDamageAddition;
    if (!skill || skill->skill_id == kSkillCombo) {
        magicBonus += buffs().elementHitAddition;
        // Each suit rolls its own chance, so several can add to the same hit.
        for (const EquipmentSuitData* suit : suitsOfKind(SuitKind::ElementSurge))
            if (rollPercent(suit->Value1)) magicBonus += fractionOf(suit->Value2);
    }

    // The marker kNoDamage stands for an absent part and must not be scaled like a number.
    if (damage.physical != kNoDamage) damage.physical = whole::of(damage.physical * (1 + bonus));
    // Truncated twice, magic bonus first. Damage 5 with both bonuses at 0.5 becomes 7 and then 10;
    // a single truncation would give 11.
    if (damage.magic != kNoDamage) damage.magic = whole::of((1 + bonus) * whole::of(damage.magic * (1 + magicBonus)));
    if (damage.magic < 1) damage.magic = kNoDamage;
    return damage;
}

void Hero::afterHit() {
    buffs().updateBuffDatas(BuffData::kAttacks);
    buffs().heroTriggerOneHurt();
    // Collected first and added after the loop, so that addBuff doesn't run while `activeSuits` is
    // being walked.
    BuffList granted;
    for (const EquipmentSuitData* suit : activeSuits) {
        const bool valued = kindOf(suit) == SuitKind::ValuedBuffOnHit;
        if ((!valued && kindOf(suit) != SuitKind::BuffOnHit) || !rollPercent(suit->Value1) || suit->buffid == 0)
            continue;
        granted.push_back(
            BuffData::create(suit->buffid, valued ? BuffOverrides{.value = suit->Value2} : BuffOverrides{}));
    }
    for (const BuffPtr& buff : granted) buffs().addBuff(buff);
}

void Hero::seckill(bool, EquipmentSuitData* suit) {
    if (!monster_ || monster_->isBoss) return;
    SoundController::PlaySoundWithType(kExecutionSound);
    if (suit) {
        Skill* effect = Skill::create(SKILL_EFFECT_TYPE::Suit, suit);
        effect->triggerOne();
        addSkill(effect);
    }
    // Goes straight to hitMonster, so neither a critical roll nor withFinalFactors changes the
    // amount.
    hitMonster({2 * monster_->maxHp, kNoDamage}, ATTACK_TYPE::Skill, false);
}

// Buffs that suits grant

void Hero::grantSuitBuffs(SuitKind kind) {
    for (const EquipmentSuitData* suit : suitsOfKind(kind))
        if (suit->buffid != 0) buffs().addBuff(suit->buffid);
}

// Unlike grantSuitBuffs, this overrides the buff's own numbers: Value1 becomes its value and
// Value2 its stacking time.
void Hero::grantStackingSuitBuffs(SuitKind kind) {
    for (const EquipmentSuitData* suit : suitsOfKind(kind))
        if (suit->buffid != 0)
            buffs().addBuff(BuffData::create(suit->buffid, {.value = suit->Value1, .stackingTime = suit->Value2}));
}

void Hero::grantSuitShields(SuitKind kind) {
    for (const EquipmentSuitData* suit : suitsOfKind(kind)) {
        if (suit->buffid == 0) continue;
        buffs().addBuff(suit->buffid);
        // Called once for each shield granted, and after the shield itself has been added.
        buffs().addShieldBroughtBuff();
    }
}
