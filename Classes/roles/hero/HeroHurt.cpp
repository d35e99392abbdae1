// Everything that hurts the hero passes through here: dodge, block, reductions, shields, and the answer to it.

#include <algorithm>
#include <cmath>

#include "data/PetSkillData.h"
#include "data/SkillData.h"
#include "foundation/DataController.h"
#include "foundation/Percent.h"
#include "foundation/WholeRange.h"
#include "map/model/TriggerObjectData.h"
#include "roles/Foe.h"
#include "roles/HeroSkills.h"
#include "roles/RoleViews.h"
#include "roles/Skill.h"
#include "roles/hero/HeroSupport.h"

using namespace engine;
using namespace hero_support;
using enum HERO_STATUS;

namespace {

constexpr int kPetSkillHealOnBrokenShield = 1025;
/// A trap's damage types that follow the five elements.
constexpr int kPhysicalTrapDamage[] = {6, 7};

// Leaves the kNoDamage marker as it is, so that an absent part stays absent after scaling.
int scaledPart(int part, float factor) { return part == kNoDamage ? part : whole::of(part * factor); }

/// Takes as much of a hit as the shield has points, the magic part first. True when that breaks the shield.
bool absorb(int& shield, int& physical, int& magic) {
    // An empty shield answers false, so a break is reported only by the hit that uses up the last
    // point. It also keeps the clamp range below valid.
    if (shield < 1) return false;
    for (int* part : {&magic, &physical}) {
        // A part at or below 0 costs the shield nothing. A shield of 50 against magic 30 and
        // physical 40 stops all the magic and 20 of the physical, and breaks.
        const int stopped = std::clamp(*part, 0, shield);
        *part -= stopped;
        shield -= stopped;
    }
    return shield == 0;
}

bool isPhysicalTrap(const TriggerObjectData& trap) {
    return std::ranges::count(kPhysicalTrapDamage, trap.damage_type) > 0;
}

}  // namespace

// Takes a hit through its stages in a fixed order: return fire, essence, dodge, magic reduction,
// counter, defences and shields, HP loss, thorns. An early return skips the later stages, so
// moving one changes what a dodged or blocked hit still sets off.
HurtResult Hero::beAttack(int physical, int magic, ATTACK_TYPE type, ATTACK_TYPE_LITTLE little, bool) {
    if (status_ == Dead) return HurtResult::AlreadyDead;
    if (status_ == Returning || (monster_ && monster_->phaseChanging)) return HurtResult::Ignored;
    // Limited to 1 so that stacked reductions can cancel damage over time but not turn it
    // negative.
    if (const float eased = std::min(buffs().dotHurtReduce, 1.0f);
        type == ATTACK_TYPE::OverTime && eased > kNegligible) {
        physical = scaledPart(physical, 1 - eased);
        magic = scaledPart(magic, 1 - eased);
    }
    // Comes before the dodge and the counter, so even a hit that is then avoided is answered. It
    // may also finish the foe, which is why `monster_` is tested again further down.
    returnFire(std::max(physical, 0));

    Damage taken{essence_ == DREAM_ESSENCE_TYPE::Yellow ? 0 : std::max(physical, 0),
                 essence_ == DREAM_ESSENCE_TYPE::Purple || magic == kNoDamage ? 0 : magic};
    // Only normal attacks can be dodged; skills, effects and damage over time go on to the next
    // stage.
    if (type == ATTACK_TYPE::Normal && dodges(physical)) {
        showNumber(DAMAGE_TYPE::Miss, whole::sum(taken.physical, taken.magic));
        dodgeTrigger();
        return HurtResult::Dodged;
    }
    if (taken.magic > 0) taken.magic = std::max(taken.magic - calculationMagicAtkReduce(taken.magic), 0);
    const bool isBlow = type == ATTACK_TYPE::Normal || type == ATTACK_TYPE::Skill;
    if (isBlow && monster_ && awaitsCounter()) {
        blockWithCounter();
        return HurtResult::Blocked;
    }
    // Pure damage skips the reductions and shields of afterDefences, but the essence and the magic
    // reduction above still apply to it.
    if (type != ATTACK_TYPE::Pure) taken = afterDefences(taken, type, little);

    const int total = whole::sum(taken.physical, taken.magic);
    loseHp(total);
    // Uses what is left after defences and shields, so a fully absorbed blow gives thorns no share
    // of damage to return.
    if (isBlow) strikeBackWithThorns(taken.physical);
    const bool isEffect = type == ATTACK_TYPE::Effect;
    // Tests the incoming value, so a physical hit that was reduced to 0 still shows its number.
    if (physical != kNoDamage) showNumber(isEffect ? DAMAGE_TYPE::Effect : DAMAGE_TYPE::HeroHit, taken.physical);
    if (taken.magic > 0) showNumber(isEffect ? DAMAGE_TYPE::Effect : DAMAGE_TYPE::HeroElement, taken.magic);

    if (getHp() < 1) {
        dieTrigger(getMaxHp(), getMaxMp());
        toDie();
        return HurtResult::Killed;
    }
    if (monster_ && isAnyOf({Fighting, Fleeing})) recoil();
    return total < 1 ? HurtResult::Unhurt : HurtResult::Hurt;
}

void Hero::returnFire(int physical) {
    const float share = buffs().getReturnFireAtk();
    if (share <= kNegligible || !monster_) return;
    const bool critical = rollPercent(getCritical());
    // The critical roll covers the physical part only; the element part is worked out without it.
    hitMonster({calculationAtk(critical, share), calculationMagicAtk(physical, false)}, ATTACK_TYPE::Normal, critical);
}

/// Dodged or not, the blow sets off the suits that answer one.
bool Hero::dodges(int physical) {
    // getAttr caps dodge at kMaxDodge, so the chance here doesn't exceed 42 percent.
    const bool dodged = rollPercent(getAttr(ATTR_TYPE::Dodge));
    const RefPtr<Foe> monster = monster_;
    if (!monster) return dodged;
    if (SkillData* unbalance = dodged ? learnedSkill(kSkillUnbalance) : nullptr) {
        monster->reduceAtk(unbalance);
        monster->addSkill(Skill::create(SKILL_EFFECT_TYPE::HeroSkill, unbalance));
        for (const RuneEffects& rune : RuneEffects::eachRuneOf(kSkillUnbalance))
            rune.grantBuff(
                {RuneEffect::kDefenceOrBuffValue, RuneEffect::kDodgeBuffValue1, RuneEffect::kDodgeBuffValue2},
                {.stackingTime = rune.last(RuneEffect::kBuffStacks).whole()});
    }
    // Runs after the dodge effects have been placed on the foe, and the local reference keeps the
    // foe valid throughout.
    beAttackTrigger(std::max(physical, 0), monster, getMaxHp(), getMaxMp());
    return dodged;
}

void Hero::blockWithCounter() {
    // Without the mount only the parry effect is left out; the counter strike still plays.
    if (Node* mount = shown_->getSlotNode(kMountFx2)) {
        Skeleton* parry = ownEffect("effect_beatback_2005");
        playOnce(parry, mount, 0, "trigger");
        // The guard's own glow hangs on the same slot and goes with it.
        parry->setCompleteListener([mount](const ClipEvent&) { mount->removeAllChildren(); });
    }
    playCounterStrike();
}

Hero::Damage Hero::afterDefences(Damage taken, ATTACK_TYPE type, ATTACK_TYPE_LITTLE little) {
    const int reduction = calculationAttackReduce(taken.physical, taken.magic, type, little);
    // The flat reduction goes to one part only: the physical one if there is any, else the magic
    // one. What is left over isn't carried across: physical 30 and magic 50 with a reduction of 40
    // become 0 and 50.
    int& reduced = taken.physical > 0 ? taken.physical : taken.magic;
    reduced = std::max(reduced - reduction, 0);
    // Discounts apply one after another, not as a sum: 0.2 and 0.5 take 100 to 80 and then 40.
    for (const float discount : buffs().getHeroDamageDiscountBuffDataAttriVector()) {
        const float left = std::max(1 - discount, 0.0f);
        taken = {scaledPart(taken.physical, left), scaledPart(taken.magic, left)};
    }
    // Comes last, so the shields spend points only on damage that the reductions let through.
    absorbWithShields(taken);
    return taken;
}

// Drains the buff shields in the order of kShieldPools and then the hero's own `shield_`, each
// taking what the one before let through. Healing for broken shields happens here, before loseHp
// takes the rest of the hit.
void Hero::absorbWithShields(Damage& taken) {
    int broken = 0;
    for (const ShieldPool& shield : kShieldPools) {
        if (!absorb(buffs().*shield.pool, taken.physical, taken.magic)) continue;
        ++broken;
        buffs().removeBuff(shield.buffId);
        if (shield.code != BuffData::kHpShieldTwo) continue;
        if (const int heal = buffs().triggerPetMusicianSkillOneShatteredShield(); heal > 0) addHp(heal, false);
    }
    if (absorb(shield_, taken.physical, taken.magic)) {
        ++broken;
        shieldEnd();
    }

    const PetSkillData* mending =
        broken > 0 && warPet() ? warPet()->getSkillDataById(kPetSkillHealOnBrokenShield) : nullptr;
    if (!mending || mending->skill_level < 1) return;
    // Heals once per broken shield, each time from the HP then missing: with 200 missing and 10
    // percent, two shields give 20 and then 18.
    for (; broken > 0; --broken)
        if (const int heal = percentOf(getMaxHp() - getHp(), mending->skill_attr.value1); heal > 0) addHp(heal, false);
}

void Hero::loseHp(int amount) {
    if (DataController::getHeroInvincible()) return;
    // Counted before the immunity check, so damage that immunity holds off is still part of the
    // total.
    whole::add(damageTaken_, amount);
    // Must stay ahead of the `hurtImmune` test, so that whatever the trigger changes there counts
    // for this very hit. It fires only when the hit exceeds the HP left; an exact match doesn't
    // set it off.
    if (buffs().skillThreeArmed && getHp() < amount) buffs().triggerPetMusicianForSkillThree();
    if (!buffs().hurtImmune) addHp(-amount, false);
    buffs().triggerPetMusicianForSkillFive();
}

void Hero::strikeBackWithThorns(int physical) {
    const SkillData* thorns = learnedSkill(kSkillThorns);
    if (!thorns || !monster_) return;
    const RuneEffects runes = RuneEffects::ofSkill(kSkillThorns);
    const float share =
        runes.last(RuneEffect::kThornsFromDamage).fraction() + fractionOf(thorns->skill_attr.attribute1);
    // Only the share of the damage is rounded up; the attack share is cut with the total. Physical
    // 33 at 10 percent gives 4, and 5 percent of attack 50 adds 2.5, so 6 is dealt.
    const float damage =
        std::ceil(physical * share) + runes.last(RuneEffect::kThornsFromAttack).fraction() * getBaseAtk();
    if (damage >= 1) hitMonster({whole::of(damage), kNoDamage}, ATTACK_TYPE::Skill, false);
}

void Hero::recoil() {
    const Vec2 away(shown_->getScaleX() < 0 ? -10 : 10, 0);
    // Both moves aim at fixed points taken from `standPosition_`, so repeated hits don't make the
    // hero drift.
    runAction(act::sequence({act::moveTo(0.05f, standPosition_ + away), act::moveTo(0.1f, standPosition_)}));
}

void Hero::clearShield() {
    // Emptied before shieldEnd runs, while the old state is remembered to decide whether the
    // attributes need a refresh.
    const bool hadPoints = std::exchange(shield_, 0) > 0;
    shieldEnd();
    if (hadPoints && inDungeon_ && inDungeon()) refreshAttrData();
}

int Hero::calculationBeAttackMagicAtk(int fire, int water, int wood, int light, int dark) {
    // The order must match kElements, because the loop pairs attack and defence by index.
    const std::array attacks{fire, water, wood, light, dark};
    if (attacks == decltype(attacks){}) return kNoDamage;
    int damage = 0;
    for (std::size_t i = 0; i < attacks.size(); ++i)
        whole::add(damage, std::max(whole::difference(attacks[i], getAttr(defenceAgainst(kElements[i]))), 0));
    return damage;
}

void Hero::triggerOneObjectHurt(TriggerObjectData* trap) {
    if (!trap) return;
    const int strength = static_cast<int>(trap->value1);
    const auto trapElement = static_cast<MAGIC_ATTR_TYPE>(trap->damage_type);
    Damage damage;
    if (isPhysicalTrap(*trap)) {
        damage.physical = strength;
    } else if (isElement(trapElement) && strength != 0) {
        // A negative defence adds to the damage, whatever the trap's element.
        damage.magic = 0;
        // Fire strength 30 against fire defence 10 gives 20, and a water defence of -5 adds 5
        // more, for 25 in all.
        for (const MAGIC_ATTR_TYPE element : kElements)
            damage.magic += std::max((element == trapElement ? strength : 0) - getElementDefence(element), 0);
    }
    if (const SkillData* sense = learnedSkill(kSkillTrapSense)) {
        for (int* part : {&damage.physical, &damage.magic}) {
            *part = scaledPart(*part, 1 - fractionOf(sense->skill_attr.attribute1));
            // A part that falls below 0 becomes the marker, so beAttack treats it as absent.
            if (*part < 0) *part = kNoDamage;
        }
    }
    // Sent as an effect, so a trap can't be dodged, countered or answered with thorns, though
    // defences and shields still apply.
    beAttack(damage.physical, damage.magic, ATTACK_TYPE::Effect, ATTACK_TYPE_LITTLE::None, false);
}
