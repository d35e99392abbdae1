/*
 * Keeps the quick slots and the boosts in effect. A slot holds a goods id with its use type:
 * updateChoice finds it by number and stores the change, while addItemChoice takes the first empty
 * one and changes memory only. The boosts are one list, which is written to the save as a whole
 * and from which the hero's own state is refreshed.
 */
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/GoodsLists.h"
#include "managers/run/CurrentHero.h"
#include "roles/hero/Hero.h"
#include "roles/skills/ItemGame.h"

void EquipmentManager::updateChoice(int slot, int id, HERO_USE_TYPE useType) {
    const auto found = std::ranges::find(choices_, slot, &ItemChoiceData::choice);
    if (found == choices_.end()) return;
    (*found)->goods_id = id;
    (*found)->type = useType;
    // All that the player's choice stores; in a run it waits for the run's commit.
    notActedOn(saveCycle::keptOrTold([&] { return updateItemChoice(*found, writeToTemp_); }), "told");
}

void EquipmentManager::addItemChoice(int id, HERO_USE_TYPE useType) {
    // Goods that already have a slot do not get a second one, and when no slot is empty nothing is
    // displaced.
    if (std::ranges::find(choices_, id, &ItemChoiceData::goods_id) != choices_.end()) return;
    const auto empty = std::ranges::find(choices_, kNoGoods, &ItemChoiceData::goods_id);
    if (empty == choices_.end()) return;
    (*empty)->goods_id = id;
    (*empty)->type = useType;
}

void EquipmentManager::addItemDataToChoice(const GoodsData* item) {
    if (!item || item->itemType == ItemType::Material || item->itemType == ItemType::SkillBook ||
        isBoost(item->itemType))
        return;
    addItemChoice(item->goods_id, HERO_USE_TYPE::Item);
}

void EquipmentManager::setPreChoiceItemGame(ItemGame* slot) { preChoiceItemGame_ = slot; }

bool EquipmentManager::judgeEatPlus(const GoodsData* goods) const {
    // Boosts are compared by itemType, so another goods id of the same type counts as already in
    // effect.
    return goods && isBoost(goods->itemType) &&
           goods_list::first(itemPlus_, [=](const GoodsData* boost) { return boost->itemType == goods->itemType; });
}

void EquipmentManager::drinkItem(GoodsData* goods) {
    if (!goods || judgeEatPlus(goods)) return;
    // It waits for the run's commit, which writes the boosts in effect.
    itemPlus_.push_back(goods);
}

bool EquipmentManager::cleanEatPlus(TOLM_MODE) {
    // Emptied before saving, because saveItemPlusUse writes what the list holds.
    itemPlus_.clear();
    if (Hero* hero = currentHero()) hero->clearItemPlusStatus();
    return saveItemPlusUse();
}

void EquipmentManager::putBackBoosts(const GoodsList& before) {
    itemPlus_ = before;
    if (Hero* hero = currentHero()) hero->refreshItemPlus();
}
