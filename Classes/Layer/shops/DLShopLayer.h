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
    bool readStock() override;
    /// Its gate stands only in the dream mode, whose purse it shows also while the save cannot tell the mode chosen.
    TOLM_MODE purseMode() const override { return TOLM_MODE_DREAM; }
};
