/*
 * Chooses the currency and amount of a shop's goods from their price fields, and picks junk out of
 * the bag.
 */
#include "managers/shops/ShopRules.h"

#include "managers/inventory/EquipmentManager.h"

using enum ShopCurrency;

// Goods at both 50 diamonds and 900 gold cost the diamonds here, but the gold in campPrice.
ShopPrice merchantPrice(const GoodsData& goods) {
    return goods.diamondPrice != 0 ? ShopPrice{Diamonds, goods.diamondPrice} : ShopPrice{Gold, goods.price};
}

ShopPrice campPrice(const GoodsData& goods) {
    return goods.price > 0 ? ShopPrice{Gold, goods.price} : ShopPrice{Diamonds, goods.diamondPrice};
}

ShopPrice dreamPrice(const GoodsData& goods) { return {DreamCrystals, goods.pointPrice}; }

GoodsList junkEquipment() {
    GoodsList junk = EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::Equipment);
    // Erases from a local list; the bag keeps its goods.
    std::erase_if(junk,
                  [](const GoodsData* piece) { return piece->isWear || piece->lock || piece->rare > kRarityMagic; });
    return junk;
}
