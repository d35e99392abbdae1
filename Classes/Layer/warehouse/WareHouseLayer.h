/*
 * One layer listens to both boxes it shows and keeps the state of a single touch in held_ and
 * heldFromBag_, which the touch handlers set and the dragging methods read. While
 * destroySelection_ is active, no cell is picked up and taps go to it instead.
 */
#pragma once

#include "Layer/common/SlideInUILayer.h"
#include "Layer/goods/BagBox.h"
#include "Layer/goods/DestroySelection.h"
#include "Layer/goods/GoodsDetailBox.h"
#include "Layer/warehouse/WareHouseBox.h"

/// The warehouse above the bag: goods are dragged from one to the other.
class WareHouseLayer : public SlideInUILayer,
                       public BagBoxListener,
                       public GoodsDetailBoxListener,
                       public WareHouseBoxListener {
public:
    static WareHouseLayer* create() { return engine::makeWithInit<WareHouseLayer>(); }
    WareHouseLayer();
    bool init();

    void updateBag();
    void updateWareHouse();

    void switchPageCallback() override;
    void switchWareHousePageCallback() override;
    void detailBoxCallback(GoodsData* goods) override;

    void onKeyReleased(engine::Key key) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    engine::Node* createNodeAtDirection(UIDirection direction) override;
    engine::Vec2 restShift(UIDirection direction) const override;
    void nodeDidShow() override;

private:
    engine::Node* createWarehousePanel();
    engine::Node* createBagPanel();
    void makeBagCellsTappable();
    void close();

    // Dragging
    void lift(engine::Vec2 point);
    void drop(engine::Vec2 point);
    void moveToWareHouse(GoodsView* cell);
    void moveToBag(GoodsView* cell);
    void move(GoodsData* goods);
    void putBack();
    void rebackGoodsView();

    // Destroying goods
    void createMultiselectMenu(DestroySelection::Step step) { destroySelection_.showStep(step); }
    void placeDestroyButton(Button* button);
    void clickMultiselectMenu();
    void pickToDestroy(engine::Vec2 point);
    void dismissDestroy();
    void updateHeroData();

    // Both boxes are null until createNodeAtDirection has built the panels, and the methods that
    // fill them do not check.
    WareHouseBox* warehouseBox_ = nullptr;
    BagBox* bagBox_ = nullptr;
    // A counted reference, because a refill or a change of parent during the touch can take the
    // cell out of its panel. It stays set after the touch, until the next one begins.
    engine::RefPtr<GoodsView> held_;
    // Has a meaning only while held_ is set.
    bool heldFromBag_ = false;
    DestroySelection destroySelection_;
};
