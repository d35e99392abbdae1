#include "data/GoodsData.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/AttributeTable.h"
#include "data/InventoryView.h"

void GoodsData::refresType() {
    switch (goodsCategory(goods_id)) {
        case kItemCategory: goodsType = itemType == ItemType::Material ? GOODS_TYPE::Material : GOODS_TYPE::Item; break;
        case kItemPlusCategory: goodsType = GOODS_TYPE::ItemPlus; break;
        default: goodsType = GOODS_TYPE::Equipment;
    }
}

int GoodsData::calculationQuality() const {
    int elements = 0;
    for (const AttributeInfo& attribute : kAttributes) {
        if (isElemental(attribute)) elements += this->*attribute.field;
    }
    const int tier = static_cast<int>(std::ceil(level / 3.0));
    const int offence = 3 * atk + 2 * atk_min + atk_max + 7 * mage + 3 * penetrate + 6 * level * crit;
    const int endurance = hp + 5 * mp + 5 * defence + 4 * level * dodge + tier * (4 * reply_hp + 6 * reply_mp);
    const int fortune = 15 * (luck + exp_extra + coin_extra);
    return std::max(1, offence + endurance + fortune + 6 * elements);
}

void GoodsData::setStrengthenLevel(int newLevel) {
    const int oldLevel = std::exchange(strengthen_level, newLevel);
    if (oldLevel != newLevel) swapStrengthenBonus(oldLevel, newLevel);
}

void GoodsData::gild() { setGoldPoint(true); }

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
