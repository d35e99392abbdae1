#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Layer/goods/BagBox.h"
#include "Layer/goods/DestroySelection.h"
#include "Layer/goods/GoodsDetailBox.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/goods/WearerPanel.h"
#include "engine/scene/Layer.h"

class EquipmentData;

/// An equipment tab: a wearer's panel above the bag's grid, and the details of the goods in hand. A finger drags goods
/// from the grid onto the panel and back, a tap shows them, and in the destroy mode taps pick what is to be broken
/// down. The hero's tab and the pet's differ in who wears what, where pieces may go and what else a tap does.
class EquipTab : public engine::Layer, public BagBoxListener, public GoodsDetailBoxListener {
public:
    using Cells = std::vector<engine::RefPtr<GoodsView>>;

    bool isDestroying() const { return destroyMode; }
    /// Leaves the destroy mode: the goods it enabled are disabled again and nothing stays picked.
    void dismissDestroy();
    void switchPageCallback() override;
    /// Enables the grid's cells that may be worn or used now.
    virtual void updateDisableGoods() = 0;

    GoodsView* getPrevClickGoodsView() const { return previousTapped_; }
    void setPrevClickGoodsView(GoodsView* cell) { previousTapped_ = cell; }

protected:
    EquipTab();

    // What differs between the tabs

    virtual WearerPanel* wearerPanel() const = 0;
    /// The worn cell under a point of the window.
    virtual GoodsView* getSelectEquipedView(engine::Vec2 point) const = 0;
    /// The nodes that hold cells, of which the one holding the pressed cell is raised over the others.
    virtual std::vector<engine::Node*> cellHolders() const;
    /// The hero was fighting or fleeing when the tab was built: nothing may be worn.
    virtual bool isBusy() const = 0;
    virtual void tryEquip(GoodsView* cell) = 0;
    /// Lights where the dragged goods would go; the panel and the grid are lit here.
    virtual void lightOtherZones(const GoodsData& /*goods*/, engine::Rect /*cell*/) {}
    virtual void hideOtherZones() {}
    /// False when the cell lies on no place that takes it.
    virtual bool dropOnTarget(GoodsView* cell) = 0;
    /// A tap on a cell that is not for destroying, after it has been shown.
    virtual void onCellTapped(GoodsView* /*cell*/) {}
    /// The lifted finger, after the drop and before the tap.
    virtual void afterTouch() {}
    /// The goods have changed: what is worn and the grid are drawn again.
    virtual void refreshGoods() = 0;

    // The steps that the tabs share

    /// Of a widget centred on its origin, in the window.
    static engine::Rect areaOf(const engine::Node* widget);
    void listenToTouches();
    void showDetails(GoodsView* cell);
    void clearDetails();
    void showSelectSpine(engine::Vec2 point);
    void dismissSelectSpine();
    void showSelectEquipSp(engine::Vec2 point);
    void dismissSelectEquipSp();
    /// After a piece went on: marks its cell among `worn` and shows its details.
    void markWorn(const EquipmentData* piece, const Cells& worn);
    /// Takes the pressed piece off into the bag by `takeOff`, unless the bag has no room for it.
    bool takeOffIntoBag(EquipmentData* piece, const std::function<void()>& takeOff);
    void placeDestroyButton(Button* button);
    void clickDestroy();

    BagBox* bagBox_ = nullptr;
    GoodsDetailBox* detailBox_ = nullptr;
    engine::Node* panelHighlight = nullptr;
    engine::RefPtr<GoodsView> pressedView;
    DestroySelection destroySelection_;
    /// True while the player chooses goods to destroy: presses lift nothing and taps pick.
    bool destroyMode = false;

private:
    void onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    GoodsView* getSelectInBagView(engine::Vec2 point) const;
    void longTapSchedule();
    void doDragFun();
    void lightDropZones();
    void drop();
    void tap(engine::Vec2 point);
    void showDestroy();
    void pickToDestroy(GoodsView* cell);

    engine::Node* selectSpine_ = nullptr;
    engine::Node* pointingArrow_ = nullptr;
    engine::RefPtr<GoodsView> previousTapped_;
    /// Only this tells a tap from a slide: sideways travel does not count.
    float maxVerticalMove = 0;
    bool dragPending = false;
};
