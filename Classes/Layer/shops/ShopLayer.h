#pragma once

#include <string>

#include "Layer/common/SlideInUILayer.h"
#include "Layer/goods/BagBox.h"
#include "Layer/goods/DestroySelection.h"
#include "Layer/goods/GoodsDetailBox.h"
#include "Layer/shops/ShopDialogLayer.h"
#include "Layer/shops/ShopScrollLayer.h"
#include "managers/shops/ShopTrade.h"

namespace engine {
class Label;
}

/// The base of the trading screens: a counter at the top, the bag below and the detail box on the right. Goods are
/// bought by dragging them from the counter into the bag, and sold by dragging them the other way.
class ShopLayer : public SlideInUILayer,
                  public engine::ScrollViewDelegate,
                  public BagBoxListener,
                  public GoodsDetailBoxListener,
                  public ShopDialogListener {
public:
    ~ShopLayer() override;

    bool init();
    void hide() override;
    void showSelectSpine(engine::Vec2 point) override;
    void updateBag();
    /// With `renewed` the old goods slide out and the new ones in.
    virtual void updateShop(bool renewed);
    /// The shops share their sheets with other screens, so none is unloaded. The game never calls it.
    void removeRes() {}

    /// Trades a cell's goods, after asking how many of a stack.
    void handlGoodsView(GoodsView* cell, bool buying);
    void buyGoodsView(GoodsView* cell, int count);
    void sellGoodsView(GoodsView* cell, int count);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void onKeyReleased(engine::Key key) override;

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void switchPageCallback() override;
    void detailBoxCallback(GoodsData* goods) override;
    void clickSellAllEquipment() override;
    void clickNumCancel() override;
    void clickNumOk(int count, bool buying) override;

protected:
    /// A scale for each language whose words need more room.
    struct TextScales {
        float english = 1, german = 1, russian = 1;
        float current() const;
    };

    static constexpr engine::Color kSignInk{248, 239, 205};
    static constexpr int kCounterHeight = 448;

    explicit ShopLayer(std::string layerId);

    // What differs from shop to shop (ShopLayer.cpp, ShopLayerTouches.cpp, ShopLayerTrading.cpp)

    virtual engine::Node* createShopNode() = 0;
    virtual const GoodsList& stock() const = 0;
    virtual SHOP_REFRESH_TYPE rowType(bool renewed) const = 0;
    virtual ShopPrice priceOf(const GoodsData& goods) const = 0;
    virtual ShopCounter counter() const = 0;
    /// The mode whose purse the bag shows.
    virtual TOLM_MODE purseMode() const;
    virtual void openQuantityDialog(ShopDialogLayer* dialog);
    virtual GoodsView* getSelectInShopView(engine::Vec2 point) const;
    virtual bool canDrag(const GoodsView& cell) const;
    /// A cell has been lifted or let go.
    virtual void handleDragging() {}
    virtual void beginHandle(engine::Vec2 point);
    virtual void endHandle(const engine::Touch& touch);
    /// After a tap beside all panels.
    virtual void close();

    // Building (ShopLayer.cpp, ShopLayerTouches.cpp, ShopLayerTrading.cpp)

    engine::Node* createNodeAtDirection(UIDirection direction) override;
    engine::Vec2 restShift(UIDirection direction) const override;
    void nodeDidShow() override;
    static engine::Node* createCounter(const char* banner);
    static engine::Label* addTitle(engine::Node* counter, int textId, TextScales scales);
    void addGoodsRow(engine::Node* counter);
    void createJuckMenu(int tag);

    /// Tells the player why a trade did not happen, and offers the store when diamonds are lacking.
    void tellWhyNot(TradeOutcome outcome);
    /// Returns the touched cell to its place.
    void rebackGoodsView();
    /// Snaps the row once it has been still for three calls. Nothing schedules it.
    void scrollEndSchedule(float seconds);  ///< The game never calls it.

    GoodsDetailBox* detailBox_ = nullptr;
    /// Kept after the touch, as what is selected or what an open dialog is about.
    engine::RefPtr<GoodsView> touchedCell_;
    bool cellInBag_ = false;

private:
    static constexpr int kNotScrolling = -1;

    engine::Node* createBagPanel();
    engine::Node* createDetailPanel();
    void placeBagButton(Button* button, float fromRight);

    void longTapSchedule(engine::Vec2 start);
    bool canLift() const;
    /// Remembers where the touched cell stands and sets it over the others.
    void raise();
    void lift();
    void setDragging(bool dragging);
    void moveCellTo(engine::Vec2 point);
    bool isValidDrop(engine::Vec2 point) const;
    void releaseTouchedCell();

    /// Answers whether anything was sold.
    bool showSale(const Sale& sale);
    static void updateHeroData();

    void clickJuckMenu();
    void clickMultiselectMenu();
    void pickForSale(engine::Vec2 point);
    void dismissDestroy();

    BagBox* bagBox_ = nullptr;
    ShopScrollLayer* row_ = nullptr;
    engine::ScrollView* rowView_ = nullptr;
    Button* junkButton_ = nullptr;
    DestroySelection selection_;
    int callsSinceScroll_ = kNotScrolling;
    bool followsTouch_ = false;
    /// The touched cell stands over the others from the touch on, until it is put back.
    bool raised_ = false;
    /// The touched cell is away from its place: under the finger, or where it was dropped.
    bool lifted_ = false;
};
