#pragma once

#include "data/GoodsData.h"

enum class ShopCurrency { Gold, Diamonds, DreamCrystals };

struct ShopPrice {
    ShopCurrency currency;
    int amount;
};

/// Diamonds, unless the goods have no diamond price.
ShopPrice merchantPrice(const GoodsData& goods);
/// Gold, unless the goods have no gold price.
ShopPrice campPrice(const GoodsData& goods);
ShopPrice dreamPrice(const GoodsData& goods);

/// The bag's common and magic equipment that is neither worn nor locked.
GoodsList junkEquipment();
