/*
 * Derives a goods' kind and quality from its fields and makes the changes that need more than an
 * assignment. The setters for the lock, the enchantment and the new mark store the value first and
 * then tell the inventory view, but only if it changed.
 */
#include "data/GoodsData.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/AttributeTable.h"
#include "data/InventoryView.h"
#include "foundation/WholeRange.h"

// Needs goods_id and, for items, itemType to be set first. Any category other than the two for
// items counts as equipment.
void GoodsData::refresType() {
    switch (goodsCategory(goods_id)) {
        case kItemCategory: goodsType = itemType == ItemType::Material ? GOODS_TYPE::Material : GOODS_TYPE::Item; break;
        case kItemPlusCategory: goodsType = GOODS_TYPE::ItemPlus; break;
        default: goodsType = GOODS_TYPE::Equipment;
    }
}

int GoodsData::calculationQuality() const {
    // Reckoned wide, since a received piece may hold any values, and a level times an attribute can pass even a long's
    // range; a quality beyond an int's range stops at its end.
    using Wide = double;
    Wide elements = 0;
    for (const AttributeInfo& attribute : kAttributes) {
        if (isElemental(attribute)) elements += this->*attribute.field;
    }
    // One tier for every three levels begun: level 7 gives 7 / 3 = 2.33, rounded up to 3.
    const Wide tier = std::ceil(level / 3.0);
    const Wide offence =
        Wide{3} * atk + Wide{2} * atk_min + atk_max + Wide{7} * mage + Wide{3} * penetrate + Wide{6} * level * crit;
    const Wide endurance = hp + Wide{5} * mp + Wide{5} * defence + Wide{4} * level * dodge +
                           tier * (Wide{4} * reply_hp + Wide{6} * reply_mp);
    const Wide fortune = Wide{15} * (static_cast<Wide>(luck) + exp_extra + coin_extra);
    const Wide quality = offence + endurance + fortune + 6 * elements;
    return std::max(1, whole::of(quality));
}

// The bonus is swapped only on a real change, with the old level passed along so that its share
// can be taken off.
void GoodsData::setStrengthenLevel(int newLevel) {
    const int oldLevel = std::exchange(strengthen_level, newLevel);
    if (oldLevel != newLevel) swapStrengthenBonus(oldLevel, newLevel);
}

void GoodsData::gild() { setGoldPoint(true); }

// Taking the mark away does not lower the rarity again.
void GoodsData::setGoldPoint(bool marked) {
    gold_point = marked;
    if (marked) rare = std::max<int>(rare, kRarityGolden);
}

// What a record asks of the inventory

int GoodsData::nextHaveId() { return inventoryView().nextHaveId(); }

BaseData* GoodsData::strengthenBonus(int levels, int equipLevel, bool pet) {
    return inventoryView().strengthenBonus(levels, equipLevel, pet);
}

void GoodsData::setLock(bool locked) {
    if (std::exchange(lock, locked) != locked) inventoryView().lockChanged(this);
}

void GoodsData::setEnchant(bool enchanted) {
    if (std::exchange(enchant, enchanted) != enchanted) inventoryView().enchantChanged(this);
}

void GoodsData::setWasNew(bool isNew) {
    if (std::exchange(new_goods, isNew) != isNew) inventoryView().seen(this);
}
