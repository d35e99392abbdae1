/*
 * Follows one finger from touch to trade. beginHandle picks the cell under it, bag before counter,
 * and raise notes its place; a vertical move or a long tap lifts it, and endHandle either passes
 * it to handlGoodsView or puts it back and selects it. raise has to come before lift, because
 * rebackGoodsView undoes both from the place that raise noted.
 */
#include "Layer/goods/GoodsGestures.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/shops/ShopLayer.h"
#include "engine/core/Log.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Vec2 kLongTapJump{0, 15};
/// A finger that goes this far up or down lifts its cell; sideways it scrolls the row.
constexpr float kLiftDistance = 12;
constexpr int kRaisedZ = 999;

}  // namespace

bool ShopLayer::onTouchBegan(const Touch& touch) {
    followsTouch_ = isShown;
    if (followsTouch_) beginHandle(touch.location);
    return true;
}

void ShopLayer::onTouchMoved(const Touch& touch) {
    if (!followsTouch_ || !isShown) return;
    // The distance counts both ways and must exceed the limit: from y 100, a finger at 112 lifts
    // nothing and one at 113 does.
    if (canLift() && std::abs(touch.location.y - touch.start.y) > kLiftDistance) {
        unschedule(kLongTap);
        dismissSelectSpine();
        lift();
    }
    if (touchedCell_ && touchedCell_->isDragging) moveCellTo(touch.location);
}

void ShopLayer::onTouchEnded(const Touch& touch) {
    // Stopped before the check, so that a screen hidden during the touch does not have a cell
    // lifted after the finger has gone.
    unschedule(kLongTap);
    if (!followsTouch_ || !isShown) return;
    endHandle(touch);
    if (rowView_) rowView_->setTouchEnabled(true);
}

void ShopLayer::onTouchCancelled(const Touch& touch) {
    logInfo("touch cancelled ");
    onTouchEnded(touch);
}

void ShopLayer::beginHandle(Vec2 point) {
    // A cell dropped earlier may still lie where it was let go. With touchedCell_ cleared, nothing
    // can be lifted while goods are being picked for sale.
    releaseTouchedCell();
    if (selection_.isActive()) return;
    GoodsView* bagCell = bagBox_->cellAt(point);
    cellInBag_ = bagCell != nullptr;
    touchedCell_ = bagCell ? bagCell : getSelectInShopView(point);
    if (!touchedCell_) return;
    detailBox_->setCanUseLock(cellInBag_);
    if (canDrag(*touchedCell_)) raise();
    scheduleOnce(kLongTap, kLongTapSeconds, [this, point] { longTapSchedule(point); });
}

void ShopLayer::endHandle(const Touch& touch) {
    if (selection_.isActive()) return pickForSale(touch.location);
    if (!touchedCell_) {
        if (!isPointInUIs(touch.start) && !isPointInUIs(touch.location)) close();
        return;
    }
    if (touchedCell_->isDragging && isValidDrop(touch.location)) {
        // Ends the drag but leaves raised_ and lifted_ set: the cell stays where it was dropped,
        // also under a quantity dialog, until the trade or the cancel calls rebackGoodsView.
        setDragging(false);
        return handlGoodsView(touchedCell_, !cellInBag_);
    }
    rebackGoodsView();
    showSelectSpine(worldPositionOf(touchedCell_));
}

GoodsView* ShopLayer::getSelectInShopView(Vec2 point) const {
    if (!rowView_ || !rowView_->getViewRect().contains(point)) return nullptr;
    for (GoodsView* cell : row_->getCells()) {
        if (cell->getCellRect().contains(point)) return cell;
    }
    return nullptr;
}

// Dragging

bool ShopLayer::canDrag(const GoodsView& cell) const { return !cell.getDisable(); }

bool ShopLayer::canLift() const { return touchedCell_ && !lifted_ && canDrag(*touchedCell_); }

void ShopLayer::longTapSchedule(Vec2 start) {
    if (!canLift()) return;
    lift();
    moveCellTo(start + kLongTapJump);
}

void ShopLayer::raise() {
    GoodsView& cell = *touchedCell_;
    raised_ = true;
    // A renewed cell may still be sliding in, so a row cell notes its place of rest instead of its
    // present position.
    cell.dragOrigin = cellInBag_ ? cell.getPosition() : row_->placeOf(&cell);
    cell.dragZOrder = cell.getZOrder();
    cell.setZOrder(kRaisedZ);
}

void ShopLayer::lift() {
    GoodsView& cell = *touchedCell_;
    lifted_ = true;
    if (!cellInBag_) {
        // Out of the row, which would clip it, and out of the slide that a renewed cell may still be in.
        cell.removeFromParent();
        addChild(&cell, zorder::kOverScreen);
    }
    setDragging(true);
    // A scroll would reach scrollViewDidScroll, which lets the cell go in mid-drag.
    if (rowView_) rowView_->setTouchEnabled(false);
}

void ShopLayer::setDragging(bool dragging) {
    // handleDragging runs after the flag has changed, and not when it already had the value, so
    // putting back a dropped cell reports nothing new.
    if (std::exchange(touchedCell_->isDragging, dragging) != dragging) handleDragging();
}

void ShopLayer::moveCellTo(Vec2 point) {
    if (const Node* parent = touchedCell_->getParent()) touchedCell_->setPosition(parent->convertToNodeSpace(point));
}

/// The gap between the panels counts as the other side, too.
bool ShopLayer::isValidDrop(Vec2 point) const {
    if (!isPointInUIs(point)) return true;
    // In a window 640 high the counter's strip spans y 319 to 640. Inside a panel, only the side
    // opposite the cell's own takes a drop.
    const Rect counter({0, windowSize().height - ShopScrollLayer::kHeight},
                       Size{windowSize().width, ShopScrollLayer::kHeight});
    return (cellInBag_ ? counter : panelAt(UIDirection::Bottom)->getBoundingBox()).contains(point);
}

void ShopLayer::rebackGoodsView() {
    // A repeated call does nothing, as the first one clears raised_. The parent is restored before
    // the position, since a row cell's dragOrigin is in the row's coordinates.
    if (!std::exchange(raised_, false)) return;
    if (std::exchange(lifted_, false)) {
        setDragging(false);
        if (!cellInBag_) {
            touchedCell_->removeFromParent();
            row_->addChild(touchedCell_);
        }
    }
    touchedCell_->setPosition(touchedCell_->dragOrigin);
    touchedCell_->setZOrder(touchedCell_->dragZOrder);
}

void ShopLayer::releaseTouchedCell() {
    unschedule(kLongTap);
    rebackGoodsView();
    touchedCell_ = nullptr;
}

// Scrolling

void ShopLayer::scrollViewDidScroll(ScrollView*) {
    dismissSelectSpine();
    releaseTouchedCell();
    callsSinceScroll_ = 0;
}

void ShopLayer::scrollViewDidZoom(ScrollView*) { logInfo("scrollViewDidZoom"); }

void ShopLayer::scrollEndSchedule(float) {
    if (callsSinceScroll_ == kNotScrolling || ++callsSinceScroll_ < 3) return;
    row_->handlePosition();
    callsSinceScroll_ = kNotScrolling;
    runAction(act::after(0.1f, [this] { dismissSelectSpine(); }));
}
