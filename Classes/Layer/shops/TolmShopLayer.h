/*
 * Fills in ShopLayer's hooks for the merchant: the stock, the prices and the counter.
 */
#pragma once

#include "Layer/shops/ShopLayer.h"

/// The dungeon merchant's shop, the only one that buys all junk at once.
class TolmShopLayer : public ShopLayer {
public:
    static TolmShopLayer* create() { return engine::makeWithInit<TolmShopLayer>(); }
    TolmShopLayer() : ShopLayer("TolmShopLayer") {}
    bool init();

private:
    engine::Node* createShopNode() override;
    const GoodsList& stock() const override;
    // The argument is ignored: this row does not slide, as Merchant is not a renewal.
    SHOP_REFRESH_TYPE rowType(bool) const override { return SHOP_REFRESH_TYPE::Merchant; }
    // The row's tags use the same function, so the price shown is the one passed to the trade.
    ShopPrice priceOf(const GoodsData& goods) const override { return merchantPrice(goods); }
    ShopCounter counter() const override { return ShopCounter::Merchant; }
    void openQuantityDialog(ShopDialogLayer* dialog) override;
    void handleDragging() override;
    void nodeWillHide() override;
};
