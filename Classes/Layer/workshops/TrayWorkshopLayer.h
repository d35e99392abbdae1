#pragma once

#include "Layer/goods/GoodsGestures.h"
#include "Layer/workshops/WorkshopLayer.h"

/// A workshop that uses up rare equipment. The player collects it on a tray, which stores nothing until he presses the
/// button. A cell is lifted by resting on it or by pulling it up or down, so that a sideways swipe can scroll.
class TrayWorkshopLayer : public WorkshopLayer {
public:
    ~TrayWorkshopLayer() override;

    void updateBag() override;
    void switchPageCallback() override;
    /// Also describes the touched goods.
    void showSelectSpine(engine::Vec2 point) override;
    void onKeyReleased(engine::Key key) override;

protected:
    static constexpr int kWorkSound = 148;

    explicit TrayWorkshopLayer(std::string layerId);

    /// Draws the selection with `addTrayCell`, and whatever else depends on it.
    virtual void drawSelection() = 0;
    virtual void select(GoodsData* goods) { selection_.push_back(goods); }
    virtual bool canDrop(GoodsData&) const { return true; }
    /// The cell of the tray under a point of the window, if any.
    virtual GoodsView* trayCellAt(engine::Vec2 point) const = 0;
    /// Told when a cell is lifted and whenever a touch is over.
    virtual void setDragInProgress(bool) {}

    static engine::Node* createEmptyWorkbench();
    void addTrayCell(GoodsData* goods, engine::Vec2 position);
    const std::vector<engine::RefPtr<GoodsView>>& trayCells() const { return trayCells_; }
    /// The selection, as far as it is equipment that is still in the bag.
    GoodsList selectedEquipment() const;
    void clearSelection();
    /// Lets go of a cell that is touched but not lifted.
    void forgetTouchedCell();

    GoodsList selection_;
    engine::Node* tray_ = nullptr;

private:
    Furnishing furnishing() const override;
    bool canWorkOn(const GoodsData& goods) const override;
    GoodsList goodsOnWorkbench() const override { return selection_; }

    void fingerDown(const engine::Touch& touch) override;
    void fingerMoved(const engine::Touch& touch) override;
    void fingerUp(const engine::Touch& touch) override { endHandle(touch); }
    void fingerLost(const engine::Touch& touch) override;
    void cancelDragging() override;

    bool canLift() const;
    void lift();
    void longTapSchedule(engine::Vec2 start);
    void handleDragging();
    void endHandle(const engine::Touch& touch);
    bool isDropTarget(engine::Vec2 point) const;
    void handlGoodsView(GoodsView* cell, bool toTray);
    void refreshSelection();
    void close();

    std::vector<engine::RefPtr<GoodsView>> trayCells_;
    engine::RefPtr<GoodsView> touchedCell_;
    bool touchedInBag_ = false;
};
