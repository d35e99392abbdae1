#pragma once

#include "Layer/shops/TownShopLayer.h"

/// The shop that takes dream crystals. It fills the bag of the normal mode, and pays that mode's gold.
class DLShopLayer : public TownShopLayer {
public:
    static DLShopLayer* create() { return engine::makeWithInit<DLShopLayer>(); }
    DLShopLayer() : TownShopLayer("DLShopLayer") {}

private:
    engine::Node* createShopNode() override;
    const GoodsList& stock() const override;
    SHOP_REFRESH_TYPE rowType(bool renewed) const override;
    ShopPrice priceOf(const GoodsData& goods) const override { return dreamPrice(goods); }
    ShopCounter counter() const override { return ShopCounter::Dream; }
};
