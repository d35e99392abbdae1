/*
 * Serves workshops that show chosen goods on a tray above the bag. `fingerDown` picks
 * `touchedCell_` from the bag or the tray, a hold or a vertical pull lifts it, and `endHandle`
 * either drops or returns it. A drop goes to `handlGoodsView`, which changes `selection_` and has
 * tray and bag drawn anew. `touchedInBag_` records the cell's origin and decides where it may be
 * dropped, who beckons and which price is shown.
 */
#include "Layer/workshops/TrayWorkshopLayer.h"

#include <algorithm>
#include <cmath>

#include "Layer/common/GameStatusLayer.h"
#include "Layer/goods/GoodsView.h"
#include "engine/core/Log.h"
#include "managers/inventory/EquipmentManager.h"
#include "roles/FloorView.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kHoldSeconds = 0.2f;
// A lift takes either the hold time or a vertical pull longer than this; moving sideways does not
// count.
constexpr float kPullDistance = 12;
constexpr float kWorkbenchHeight = 448;
/// How much of the workbench reaches into the window.
constexpr float kDropBandHeight = 321;
constexpr int kOverPanelsZ = 1000;

}  // namespace

TrayWorkshopLayer::TrayWorkshopLayer(std::string layerId)
    : WorkshopLayer({"ui_smithy.plist", "ui_smithy_buttons.plist"}) {
    _LAYER_ID = std::move(layerId);
}

TrayWorkshopLayer::~TrayWorkshopLayer() = default;

WorkshopLayer::Furnishing TrayWorkshopLayer::furnishing() const {
    return {.firstPage = kFirstPage,
            .detailBox = GoodsDetailBox_Type::Shop,
            .purse = WealthStatusBar::Type::RepairMaterials};
}

bool TrayWorkshopLayer::canWorkOn(const GoodsData& goods) const {
    // Golden rarity itself is included; materials are refused at any rarity.
    return goods.wasEquipment() && goods.rare >= kRarityGolden;
}

Node* TrayWorkshopLayer::createEmptyWorkbench() {
    Node* bench = Node::create();
    bench->setContentSize({windowSize().width, kWorkbenchHeight});
    bench->setAnchorPoint(anchor::kBottom);
    bench->setPosition(windowCentre().x, windowSize().height - kWorkbenchHeight);
    return bench;
}

void TrayWorkshopLayer::updateBag() {
    detailBox_->showGoodsBox(nullptr);
    WorkshopLayer::updateBag();
}

void TrayWorkshopLayer::switchPageCallback() {
    dismissSelectSpine();
    WorkshopLayer::switchPageCallback();
}

void TrayWorkshopLayer::showSelectSpine(Vec2 point) {
    WorkshopLayer::showSelectSpine(point);
    // Without a touched cell just the mark is shown. Otherwise the price follows the origin: bag
    // goods show what they sell for, tray goods their diamond price if it is above 0, or else the
    // buying price.
    if (!touchedCell_) return;
    using Price = GoodsDetailBox_ShowType;
    GoodsData* goods = touchedCell_->getGoodsData();
    detailBox_->showGoodsBox(goods, touchedInBag_             ? Price::Sell
                                    : goods->diamondPrice > 0 ? Price::Diamond
                                                              : Price::Buy);
}

void TrayWorkshopLayer::onKeyReleased(Key key) {
    logKeyReleased(_LAYER_ID, key);
    WorkshopLayer::onKeyReleased(key);
}

void TrayWorkshopLayer::close() {
    hide();
    // The status layer need not exist, in which case there is nothing to refresh.
    if (GameStatusLayer* status = GameStatusLayer::existing()) status->refreshAllStatus();
    floorView().refreshItemChoice();
    if (cancelHandler) cancelHandler();
}

// The selection

void TrayWorkshopLayer::addTrayCell(GoodsData* goods, Vec2 position) {
    trayCells_.push_back(place(tray_, GoodsView::createWithData(goods), position));
}

GoodsList TrayWorkshopLayer::selectedEquipment() const {
    const GoodsList bag = EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::ServiceBag);
    // Works on a copy, so `selection_` itself keeps its entries. Pieces that have since left the
    // service bag are dropped from the answer, as are goods that are not equipment.
    GoodsList pieces = selection_;
    std::erase_if(pieces, [&](const auto& goods) {
        return !goods->wasEquipment() || std::ranges::find(bag, goods) == bag.end();
    });
    return pieces;
}

void TrayWorkshopLayer::handlGoodsView(GoodsView* cell, bool toTray) {
    // Holds the goods by reference, because `refreshSelection` discards the tray cell they may
    // have come from.
    const RefPtr<GoodsData> goods = cell->getGoodsData();
    // Puts the cell back under its own parent first, so locked goods simply stay where they were.
    cancelDragging();
    if (goods->lock) return;
    // Erasing before `select` keeps goods from being listed twice; for goods leaving the tray, the
    // erasure is the whole change.
    std::erase(selection_, goods);
    if (toTray) select(goods);
    refreshSelection();
}

void TrayWorkshopLayer::clearSelection() {
    selection_.clear();
    refreshSelection();
}

void TrayWorkshopLayer::refreshSelection() {
    // The touched cell may be a child of the tray, so it is forgotten before the children are
    // removed. `trayCells_` is cleared together with them, since its entries refer to those cells,
    // and both are empty when `drawSelection` runs.
    forgetTouchedCell();
    tray_->removeAllChildren();
    trayCells_.clear();
    drawSelection();
    updateBag();
}

// Dragging

void TrayWorkshopLayer::fingerDown(const Touch& touch) {
    touchedCell_ = getTouchedGoodsItem(touch.location);
    touchedInBag_ = touchedCell_ != nullptr;
    // The tray is searched after the bag has no cell at that point.
    if (!touchedInBag_) touchedCell_ = trayCellAt(touch.location);
    if (!touchedCell_) return;

    detailBox_->setCanUseLock(touchedInBag_);
    rememberPlace(*touchedCell_);
    touchedCell_->setZOrder(kLiftedZ);
    // The starting point is captured, because the timer receives no touch of its own.
    scheduleOnce(kLongPress, kHoldSeconds, [this, start = touch.start](float) { longTapSchedule(start); });
}

void TrayWorkshopLayer::longTapSchedule(Vec2 start) {
    // A disabled cell can be touched and described but is not lifted.
    if (!canLift()) return;
    lift();
    moveToFinger(*touchedCell_, start + Vec2{0, kLift});
}

void TrayWorkshopLayer::fingerMoved(const Touch& touch) {
    // Measured from the start of the touch: from y 300, a move to 312 does nothing and one to 313
    // lifts the cell.
    if (canLift() && std::abs(touch.location.y - touch.start.y) > kPullDistance) {
        // Stops the pending long press, which has nothing left to lift.
        unschedule(kLongPress);
        dismissSelectSpine();
        lift();
    }
    if (touchedCell_ && touchedCell_->isDragging) moveToFinger(*touchedCell_, touch.location);
}

bool TrayWorkshopLayer::canLift() const {
    return touchedCell_ && !touchedCell_->getDisable() && !touchedCell_->isDragging;
}

void TrayWorkshopLayer::lift() {
    touchedCell_->isDragging = true;
    setDragInProgress(true);
    handleDragging();
    // A bag cell stays in the bag's node. A tray cell moves to this layer, above the panels, and
    // `cancelDragging` recognises it by that parent.
    if (touchedInBag_) return;
    touchedCell_->removeFromParent();
    addChild(touchedCell_, kOverPanelsZ);
}

void TrayWorkshopLayer::handleDragging() {
    const bool dragging = touchedCell_ && touchedCell_->isDragging;
    // A bag cell concerns the owner, a tray cell the visitor. Without a touched cell both
    // conditions hold and `dragging` is false, so both stop beckoning.
    if (!touchedCell_ || touchedInBag_) setOwnerBeckoning(dragging);
    if (!touchedCell_ || !touchedInBag_) setVisitorBeckoning(dragging);
}

void TrayWorkshopLayer::fingerLost(const Touch& touch) {
    logInfo("touch cancelled ");
    // A lost touch is judged like a lifted finger, so it can still complete a drop at its last
    // point.
    endHandle(touch);
}

void TrayWorkshopLayer::endHandle(const Touch& touch) {
    setDragInProgress(false);
    if (!touchedCell_) {
        // A touch that began on no cell and ends outside the panels closes the workshop.
        if (isOutsidePanels(touch)) close();
    } else if (touchedCell_->isDragging && canDrop(*touchedCell_->getGoodsData()) && isDropTarget(touch.location)) {
        handlGoodsView(touchedCell_, touchedInBag_);
    } else {
        cancelDragging();
        // `cancelDragging` keeps `touchedCell_`, so the returned cell can be selected here,
        // provided it still has a parent.
        if (touchedCell_->getParent()) showSelectSpine(worldPositionOf(touchedCell_));
    }
}

bool TrayWorkshopLayer::isDropTarget(Vec2 point) const {
    // In a window 960 high the band spans y 639 to 960. Bag goods are dropped there, tray goods on
    // the bottom panel, and a point outside the UI accepts both.
    const Rect topBand{0, windowSize().height - kDropBandHeight, windowSize().width, kDropBandHeight};
    return !isPointInUIs(point) || (touchedInBag_ ? topBand : panelRect(UIDirection::Bottom)).contains(point);
}

void TrayWorkshopLayer::cancelDragging() {
    unschedule(kLongPress);
    if (!touchedCell_) return;
    // The cell returns to the tray before `restorePlace`, because its place was remembered as a
    // child of the tray.
    if (touchedCell_->getParent() == this) {
        touchedCell_->removeFromParent();
        tray_->addChild(touchedCell_);
    }
    restorePlace(*touchedCell_);
    handleDragging();
}

void TrayWorkshopLayer::forgetTouchedCell() {
    // A cell still marked as dragged is kept, together with its timer and mark, so a redraw does
    // not take it from the finger.
    if (touchedCell_ && touchedCell_->isDragging) return;
    dismissSelectSpine();
    unschedule(kLongPress);
    touchedCell_ = nullptr;
}
