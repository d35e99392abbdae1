// The hero's fighting values: his record's attributes with the buffs' totals added.

#include "roles/hero/HeroValues.h"

#include <algorithm>

#include "foundation/WholeRange.h"
#include "roles/ElementFields.h"
#include "roles/hero/HeroSupport.h"

using namespace hero_support;

// Null until the attributes were first computed. The sums below go through attributes() instead,
// which then counts as all zero, so they return just the buffs' totals.
HeroData* HeroValues::getHeroData() const { return stored().getAttrData(); }
int HeroValues::getHp() const { return stored().nowHp; }
int HeroValues::getMp() const { return stored().nowMp; }
int HeroValues::getExp() const { return stored().nowExp; }
int HeroValues::getNextExp() const { return stored().levelStartExp; }
int HeroValues::getMaxHp() const { return whole::sum(attributes().hp, buffs().hpAddition); }
int HeroValues::getMaxMp() const { return whole::sum(attributes().mp, buffs().mpAddition); }
int HeroValues::getCritical() const { return whole::sum(attributes().crit, buffs().critAddition); }
int HeroValues::getDodge() const { return whole::sum(attributes().dodge, buffs().dodgeAddition); }
int HeroValues::getMage() const { return whole::sum(attributes().mage, buffs().mageAddition); }

int HeroValues::getElementAtk(MAGIC_ATTR_TYPE element) const {
    // attackField picks the record's member for the element, so one body serves all five.
    return whole::sum(attributes().*attackField(element), buffs().elementAtkAddition(element));
}

int HeroValues::getElementDefence(MAGIC_ATTR_TYPE element) const {
    return whole::sum(attributes().*defenceField(element), buffs().elementDefAddition(element));
}

MAGIC_ATTR_TYPE HeroValues::getMaxElementAtkAtType() const {
    // Returns the element, not its attack. On a tie the one that comes first in kElements wins,
    // also when all attacks are 0.
    return std::ranges::max(kElements, {}, [this](MAGIC_ATTR_TYPE element) { return getElementAtk(element); });
}

int HeroValues::getMinElementAtk() const {
    // The inner search yields the weakest element, whose attack is then read once more.
    return getElementAtk(
        std::ranges::min(kElements, {}, [this](MAGIC_ATTR_TYPE element) { return getElementAtk(element); }));
}

int HeroValues::getElementAtkIsEmpty() const {
    // A count, not a yes or no: attacks of 5, 0, 0, 3 and 0 give 3. Buffs are included, so a base
    // of 5 with an addition of -5 counts as 0 too.
    return static_cast<int>(
        std::ranges::count(kElements, 0, [this](MAGIC_ATTR_TYPE element) { return getElementAtk(element); }));
}
