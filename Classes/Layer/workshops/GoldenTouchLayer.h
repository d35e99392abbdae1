#pragma once

#include "Layer/workshops/SlotWorkshopLayer.h"
#include "foundation/ScreenListeners.h"

/// Gilds one piece of goods, so that it survives the return to town.
///
/// Whatever lies in the slot stays in the inventory: equipment is only hidden from the grid, and a material's stack
/// keeps the piece, which the grid shows it without. The touch's own commit gilds it, where the piece then joins the
/// golden stack of its id.
class GoldenTouchLayer : public SlotWorkshopLayer, public BagRootLayerListener {
public:
    static GoldenTouchLayer* create() { return engine::makeWithInit<GoldenTouchLayer>(); }
    GoldenTouchLayer();
    bool init();

    void setIndicatorVisible(bool visible) override;
    void closeBagCallback() override;

private:
    enum class Stage { Waiting, Touching, Spent };

    Furnishing furnishing() const override { return {.goods = GOODS_TYPE::Bag}; }
    engine::Node* createWorkbench() override;
    bool canWorkOn(const GoodsData& goods) const override;
    GoodsList goodsOnWorkbench() const override { return {slot_.goods()}; }
    std::vector<Slot*> slots() override { return {&slot_}; }
    void nodeDidShow() override;
    void nodeDidHide() override { showCleanBagTips(); }

    void cellMoved(const engine::Rect& cellRect) override;
    void cellDropped(const engine::Rect& cellRect) override;
    void endDragging() override;
    void highlightBanner(bool lit);

    /// `shown` is what the grid shows of the goods.
    void prepareGoldenTouch(GoodsData* shown);
    /// Into the slot: equipment itself, or one piece of a material's stack.
    void lay(GoodsData* goods);
    /// With `releaseKept` the goods do not come back after a stay in the background.
    void cancelGoldenTouch(bool releaseKept);
    void emptySlot();
    void showCleanBagTips();

    void doGoldenTouch();
    void gild();

    void enterBackground();
    void enterForeground();

    engine::Sprite* banner_ = nullptr;
    Button* touchButton_ = nullptr;
    Slot slot_;
    engine::RefPtr<GoodsData> keptGoods_;
    Stage stage_ = Stage::Waiting;
};
