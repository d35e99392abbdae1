// The pet's fighting values and the damage of its blows. Every truncation here is part of the game's balance.

#include <algorithm>
#include <cmath>

#include "data/PetData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/WholeRange.h"
#include "roles/ElementFields.h"
#include "roles/RoleRules.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/monsters/MonsterBase.h"
#include "roles/pets/Pet.h"
#include "roles/pets/PetSupport.h"

using namespace engine;
using namespace pet_support;

namespace {

// Turns the pet's record, its suit and buff additions and the monster's defences into the numbers
// that a blow uses. getAttr gives the pet's own values, calculationPhysicalReduce the share of
// physical damage that passes the monster's armour, and calculationMagicAtk sums the elements
// through calculationMaicOneAttrAtk. The monster is looked up through heroMonster on each call, so
// the results hold only for the current target. kNoDamage means that there is no damage of that
// kind, as distinct from damage reduced to 0.
constexpr int kMaxDodge = 42;

}  // namespace

int Pet::rollBaseAttack() const {
    const int low = record_->atk_min;
    // Both ends can be rolled: 10 to 15 gives a width of 6. A maximum below the minimum gives a
    // width of 1, so the minimum is the result and the remainder never divides by zero.
    const int width = std::max(low, record_->atk_max) - low + 1;
    return low + static_cast<int>(random::next() % static_cast<std::uint32_t>(width));
}

int Pet::getBaseAtk() const {
    if (!record_) return 0;
    return random::between(record_->atk_min, std::max(record_->atk_min, record_->atk_max));
}

int Pet::getAttr(ATTR_TYPE type) {
    if (!record_) return 0;
    const int hp = static_cast<int>(record_->now_hp);
    const auto withSuits = [&](int value, int base) {
        return std::max(value + calculationAttrAdd(type, base, hp, record_->hp, record_->mage), 0);
    };
    if (type == ATTR_TYPE::Attack) {
        // Rolled anew on each call, so a caller that needs one value for a whole blow must keep
        // it.
        const int attack = rollBaseAttack();
        return withSuits(attack, attack);
    }
    if (type == ATTR_TYPE::Defence) return withSuits(record_->defence, 0);
    // With a dodge of 40 and an addition of 5 the result is 42, the cap.
    if (type == ATTR_TYPE::Dodge) return std::clamp(record_->dodge + calculationDodgeAdd(record_->dodge), 0, kMaxDodge);
    for (const MAGIC_ATTR_TYPE element : kElements)
        if (type == defenceAgainst(element)) return withSuits(record_->*defenceField(element), 0);
    return 0;
}

float Pet::calculationPhysicalReduce() const {
    const MonsterBase* monster = heroMonster();
    if (!monster || !record_) return 1;
    const int armour = std::max(whole::difference(monster->getAttr(ATTR_TYPE::Defence), record_->penetrate), 0);
    // As a double, the level can be squared without integer overflow and the division keeps its
    // fraction. At level 10 the divisor is 100 + 100 + 20 = 220, so an armour of 220 lets half the
    // damage through and an armour of 0 all of it.
    const double level = record_->now_level;
    const auto factor = static_cast<float>(1 / (armour / (level * level + 10 * level + 20) + 1));
    logInfo("monster 物理免伤比={:f}", factor);
    return factor;
}

int Pet::calculationPhysicalSkillAtk(bool critical, float value) const {
    return std::max(static_cast<int>(criticalFactor(critical) * value * calculationPhysicalReduce()), 1);
}

int Pet::calculationAtk(bool critical) {
    return std::max(static_cast<int>(criticalFactor(critical) * calculationPhysicalReduce() *
                                     static_cast<float>(getAttr(ATTR_TYPE::Attack))),
                    1);
}

int Pet::calculationMaicOneAttrAtk(int physical, MAGIC_ATTR_TYPE element, int value, float weakFactor, bool addPlus,
                                   bool allWeak) {
    MonsterBase* monster = heroMonster();
    if (!monster || !isElement(element)) return 0;
    // The plus is added even when the pet's own value is 0, so an element that it lacks can still
    // do damage.
    if (addPlus) whole::add(value, attrPlus(physical, element, monster));
    if (element == MAGIC_ATTR_TYPE::Fire) {
        // The bonus is rounded up and added before the defence: 50 with a bonus of 0.25 gains 13,
        // and a defence of 20 leaves 43.
        value = whole::of(static_cast<double>(value) + std::ceil(static_cast<float>(value) * fireBonus_) -
                          monster->getDefFire());
    } else {
        value = whole::difference(value, monster->getElementDefence(element));
    }
    const TolmBuffManager& held = *TolmBuffManager::getInstance();
    const bool weak = allWeak || monster->weakpoint == static_cast<int>(element) ||
                      (element == MAGIC_ATTR_TYPE::Light && held.monsterLightWeak) ||
                      (element == MAGIC_ATTR_TYPE::Fire && held.monsterFireWeak);
    // Weakness multiplies what the defence has left: 50 against 20 leaves 30, and a factor of 2
    // makes it 60. A negative rest stays negative until the floor below.
    if (weak) value = whole::of(static_cast<float>(value) * weakFactor);
    return std::max(value, 0);
}

int Pet::calculationMagicAtk(int physical, bool) {
    if (!record_) return kNoDamage;
    const bool allWeak = judgeMagicToWeakness();
    int sum = 0;
    bool anyElement = false;
    for (const MAGIC_ATTR_TYPE element : kElements) {
        const int value = record_->*attackField(element);
        anyElement = anyElement || value != 0;
        whole::add(sum, calculationMaicOneAttrAtk(physical, element, value, calculationWeakness(), true, allWeak));
    }
    if (sum >= 1) return sum;
    // 0 says that the pet has an element but the defence took it all; kNoDamage says that it has
    // none.
    return anyElement ? 0 : kNoDamage;
}

// The element and value passed in are ignored: the pet's own fire attack counts, without the plus
// and without the weakness to all elements.
int Pet::calculationMagicBuffAtk(int base, MAGIC_ATTR_TYPE, int) {
    if (!record_) return 0;
    return calculationMaicOneAttrAtk(base, MAGIC_ATTR_TYPE::Fire, record_->atk_fire, calculationWeakness(), false,
                                     false);
}

int Pet::calculationBeAttackMagicAtk(int fire, int water, int wood, int light, int dark) {
    if (fire == 0 && water == 0 && wood == 0 && light == 0 && dark == 0) return kNoDamage;
    // Paired with kElements by index, so the two orders must match.
    const int incoming[] = {fire, water, wood, light, dark};
    TolmBuffManager& held = *TolmBuffManager::getInstance();
    int sum = 0;
    for (std::size_t index = 0; index < std::size(kElements); ++index) {
        const MAGIC_ATTR_TYPE element = kElements[index];
        const int defence =
            std::max(record_ ? whole::sum(record_->*defenceField(element), held.elementDefAddition(element)) : 0, 0);
        // Floored for each element, so spare defence against one doesn't lower another: 30 against
        // 10 and 5 against 20 add up to 20.
        whole::add(sum, std::max(whole::difference(incoming[index], defence), 0));
    }
    return sum;
}
