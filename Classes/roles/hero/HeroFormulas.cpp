// The hero's fighting values and the damage of a plain blow. Every truncation here is part of the game's balance.

#include <algorithm>
#include <array>

#include "data/SkillData.h"
#include "engine/core/Log.h"
#include "foundation/Percent.h"
#include "foundation/WholeRange.h"
#include "roles/ElementFields.h"
#include "roles/Foe.h"
#include "roles/HeroSkills.h"
#include "roles/hero/HeroSupport.h"

using namespace engine;
using namespace hero_support;

namespace {

// Upper limit that getAttr puts on the finished dodge value, after the buffs and attribute
// additions are in.
constexpr int kMaxDodge = 42;
constexpr float kPlainWeaknessFactor = 2;
constexpr float kRedEssenceFactor = 2;
/// With this many elements at zero, a buff lets the strongest always hit the weakness.
constexpr int kSpecialistEmptyElements = 3;

}  // namespace

// Values that need the figure

int Hero::getBaseAtk() {
    // The low end also serves as a floor for the high end, so the range stays valid when buffs
    // lift the minimum past the maximum. With a minimum of 10 + 5 and a maximum of 12 + 0, the
    // roll is between 15 and 15.
    const int low = whole::sum(attributes().atk_min, buffs().atkMinAddition);
    return random::between(low, std::max(whole::sum(attributes().atk_max, buffs().atkMaxAddition), low));
}

// Attack is rolled anew on each call through getBaseAtk, so two reads in one blow can differ. A
// type that matches no branch answers 0.
int Hero::getAttr(ATTR_TYPE type) {
    // `base` is only handed on to calculationAttrAdd. The sum is floored at 0, so the attack and
    // defence branches can't answer a negative value.
    const auto withSuits = [&](int value, int base) {
        return std::max(whole::sum(value, calculationAttrAdd(type, base, getHp(), getMaxHp(), attributes().mage)), 0);
    };
    if (type == ATTR_TYPE::Attack) {
        // The roll is kept in a local so that the value and the base of the suit addition come
        // from the same attack.
        const int attack = whole::sum(getBaseAtk(), fervourBonus_);
        return withSuits(attack, attack);
    }
    if (type == ATTR_TYPE::Defence) return withSuits(whole::sum(attributes().defence, buffs().defenceAddition), 0);
    if (type == ATTR_TYPE::Dodge)
        return std::clamp(whole::sum(getDodge(), calculationDodgeAdd(attributes().dodge)), 0, kMaxDodge);
    for (const MAGIC_ATTR_TYPE element : kElements)
        if (type == defenceAgainst(element)) return withSuits(getElementDefence(element), 0);
    return 0;
}

// Physical damage

float Hero::calculationDamageBonus() { return essence_ == DREAM_ESSENCE_TYPE::Red ? kRedEssenceFactor : 1.0f; }

// Gives the share of physical damage that gets through armour: 1 / (armour / (level² + 10·level +
// 20) + 1). At level 10 the divisor is 220, so armour 220 lets half through and armour 0 lets
// everything through. Penetration can bring armour down to 0 but not below, which keeps the factor
// at 1 or less.
float Hero::calculationPhysicalReduce() {
    if (!monster_) return 1;
    const int penetration = whole::sum(attributes().penetrate, buffs().penetrateAddition);
    const int armour = std::max(whole::difference(monster_->getAttr(ATTR_TYPE::Defence), penetration), 0);
    // Held as a double so that the division below isn't done in integers. Without hero data the
    // level counts as 0 and the divisor is 20.
    const double level = getHeroData() ? getHeroData()->hero_level : 0;
    const auto factor = static_cast<float>(1 / (armour / (level * level + (10 * level + 20)) + 1));
    logInfo("monster 物理免伤比={:f}", factor);
    return factor;
}

// The scaled attack is truncated before the critical factor and armour are applied. Attack 101 at
// rate 0.5 goes on as 50, so merging the two steps would change results.
int Hero::calculationAtk(bool critical, float rate) {
    const int attack = whole::of(getAttr(ATTR_TYPE::Attack) * rate);
    return withGoldBonus(whole::of(criticalFactor(critical) * (calculationPhysicalReduce() * attack)));
}

// Element damage

float Hero::calculationWeakness() {
    const SkillData* skill = learnedSkill(kSkillWeakness);
    if (!skill) return kPlainWeaknessFactor;
    return 1 + fractionOf(skill->skill_attr.attribute1) +
           RuneEffects::ofSkill(kSkillWeakness).sum(RuneEffect::kWeaknessFactor);
}

// Reads `monster_` without a check, so a caller must first make sure there is one, as
// calculationMaicOneAttrAtk does.
bool Hero::hitsWeakness(MAGIC_ATTR_TYPE element) const {
    const TolmBuffManager& held = buffs();
    return held.elementRestrainAlways || monster_->weakpoint == static_cast<int>(element) ||
           (element == MAGIC_ATTR_TYPE::Light && held.monsterLightWeak) ||
           (element == MAGIC_ATTR_TYPE::Fire && held.monsterFireWeak) ||
           (held.singleElementRestrain && getElementAtkIsEmpty() >= kSpecialistEmptyElements &&
            element == getMaxElementAtkAtType());
}

// Works out one element's share of a blow: attack less the defence that isn't ignored, times the
// weakness factor. Attack 100 against defence 40 with 0.5 ignored leaves 80, and a weakness factor
// of 2 makes that 160.
int Hero::calculationMaicOneAttrAtk(int value, MAGIC_ATTR_TYPE element, int base, float weakness, bool addPlus,
                                    bool toWeak) {
    if (!monster_ || !isElement(element)) return 0;
    if (addPlus) whole::add(base, attrPlus(value, element, monster_));
    const RuneEffects runes = RuneEffects::ofSkill(kSkillWeakness);
    const float bonus = monster_->weakpoint != 0 ? runes.sum(RuneEffect::kElementBonus) : 0;
    // Capped at 1, because a larger share would turn the foe's defence into extra damage.
    const float ignored = std::min(runes.sum(RuneEffect::kElementPenetration) + buffs().elementDefenceIgnore, 1.0f);

    const int attack = whole::sum(base, buffs().elementAtkAddition(element));
    const int through = whole::of(attack - (1 - ignored) * monster_->getElementDefence(element));
    // The rune bonus is added to the factor rather than multiplied in: a bonus of 0.3 gives 2.3 on
    // a weakness of 2, and 1.3 on an ordinary hit.
    const float factor = bonus + (toWeak || hitsWeakness(element) ? weakness : 1);
    return std::max(whole::of(factor * through), 0);
}

int Hero::calculationMagicAtk(int value, bool) {
    const float weakness = calculationWeakness();
    // Asked once before the loop, so that all elements of the blow share the same answer.
    const bool toWeak = judgeMagicToWeakness();
    int sum = 0;
    for (const MAGIC_ATTR_TYPE element : kElements)
        whole::add(
            sum, calculationMaicOneAttrAtk(value, element, attributes().*attackField(element), weakness, true, toWeak));
    // Tells two empty results apart: kNoDamage when the hero has no element attack at all, and a
    // plain 0 when he has some but the foe's defence swallowed it.
    return sum <= 0 && getElementAtkIsEmpty() == std::ssize(kElements) ? kNoDamage : sum;
}

int Hero::calculationMagicBuffAtk(int value, MAGIC_ATTR_TYPE, int) {
    return calculationMaicOneAttrAtk(value, MAGIC_ATTR_TYPE::Fire, attributes().atk_fire, calculationWeakness(), false,
                                     false);
}

int Hero::averageMonsterResistance() {
    if (!monster_) return 0;
    int sum = 0;
    for (const MAGIC_ATTR_TYPE element : kElements) whole::add(sum, monster_->getElementDefence(element));
    // Integer division drops the remainder: defences that add up to 37 over five elements average
    // 7.
    return sum / static_cast<int>(std::size(kElements));
}
