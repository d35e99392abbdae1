#pragma once

#include "Layer/common/BaseLayer.h"
#include "engine/core/Ref.h"

class GoodsData;
class UnknownItemPanelLayer;

/// A ware of the coin shop with its buy button: the price is taken once the player confirms, and the goods follow.
class OneArmBanditShopProductDetailsLayer : public BaseLayer {
public:
    static OneArmBanditShopProductDetailsLayer* create(GoodsData* goods, int price);
    bool init(GoodsData* goods, int price);
    void refreshView();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void buy();
    void confirmPurchase();
    void tellTooFewCoins();
    engine::Rect panelRect() const;

    UnknownItemPanelLayer* panel_ = nullptr;
    bool startedOutside_ = false;
    engine::Vec2 touchStart_;
    int price_ = 0;
    engine::RefPtr<GoodsData> goods_;
};
