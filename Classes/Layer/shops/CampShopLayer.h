#pragma once

#include <vector>

#include "Layer/shops/TownShopLayer.h"

enum class CAMP_SHOP_TYPE { Potions = 1, Goods = 2 };

/// The town's shop: a page of goods that a video can discount, or a counter of potions that are drunk on the spot.
class CampShopLayer : public TownShopLayer {
public:
    static CampShopLayer* create(CAMP_SHOP_TYPE type);
    explicit CampShopLayer(CAMP_SHOP_TYPE type);
    ~CampShopLayer() override;

    void updateShop(bool renewed) override;
    void showSelectSpine(engine::Vec2 point) override;

    /// In diamonds; 0 for what the counter does not serve.
    static int getPointPrice(int goodsId);

private:
    engine::Node* createShopNode() override;
    const GoodsList& stock() const override;
    SHOP_REFRESH_TYPE rowType(bool renewed) const override;
    ShopPrice priceOf(const GoodsData& goods) const override;
    ShopCounter counter() const override { return ShopCounter::Camp; }
    bool readStock() override;
    GoodsView* getSelectInShopView(engine::Vec2 point) const override;
    bool canDrag(const GoodsView& cell) const override;

    // The goods page (CampShopLayer.cpp)
    engine::Node* createGoodsNode();
    void refreshADMenu(engine::Node* counter);
    void handleADRefresh();

    // The potion counter (CampShopPotions.cpp)
    engine::Node* createPotionNode();
    static GoodsView* createPointView(int goodsId);
    void refreshPointStatus();
    void refreshDrinkMenuStatus();
    /// Null unless a potion of the counter is selected.
    GoodsView* selectedPotion() const;
    void clickDrinkMenu();
    void handleDrink();

    CAMP_SHOP_TYPE type_;
    std::vector<engine::RefPtr<GoodsView>> potionCells_;
    Button* drinkButton_ = nullptr;
};
