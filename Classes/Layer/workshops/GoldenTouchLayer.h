#pragma once

#include "Layer/workshops/SlotWorkshopLayer.h"
#include "foundation/ScreenListeners.h"

/// Gilds one piece of goods, so that it survives the return to town.
///
/// Equipment stays in the inventory while it lies in the slot. A material is split off its stack, and until the screen
/// hands it back it exists nowhere else.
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

    void prepareGoldenTouch(GoodsData* goods);
    /// With `releaseKept` the goods do not come back after a stay in the background.
    void cancelGoldenTouch(bool releaseKept);
    bool lacksRoomForPiece() const;
    void emptySlot(bool isNew);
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
