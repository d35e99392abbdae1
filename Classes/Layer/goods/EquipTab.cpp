/*
 * Turns a single touch into a drag, a long tap or a tap on goods. onTouchBegan remembers the
 * pressed cell and its place, a long tap or enough vertical travel sets it dragging, and
 * onTouchEnded drops it, calls afterTouch and then, if the finger hardly moved up or down, handles
 * a tap. In the destroy mode nothing is pressed, and taps go to the DestroySelection instead. The
 * derived tab must have set the grid, the detail box, the panel and its highlight before touches
 * arrive, as they are used unchecked.
 */
#include "Layer/goods/EquipTab.h"

#include <algorithm>

#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsGestures.h"
#include "data/EquipmentData.h"
#include "foundation/CommonSounds.h"
#include "foundation/CommonTexts.h"
#include "foundation/SoundController.h"
#include "managers/inventory/EquipmentManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kLift = 15;
constexpr int kFrontZ = 999;

bool isUnidentified(const GoodsData* goods) { return goods->equipType == EquipmentData::kUnidentifiedType; }

// Climbs from the cell through its parents; the cell counts as held by itself.
bool holds(const Node* holder, const Node* cell) {
    for (const Node* up = cell; up; up = up->getParent()) {
        if (up == holder) return true;
    }
    return false;
}

}  // namespace

// The selection merely stores these callbacks, so it does not matter that the tab's widgets are
// still null at this point.
EquipTab::EquipTab()
    : destroySelection_(
          this, [this](Button* button) { placeDestroyButton(button); }, [this] { clickDestroy(); }) {}

// The position is the widget's middle, so half the size is taken off: 200 by 100 at (300, 300)
// starts at (200, 250).
Rect EquipTab::areaOf(const Node* widget) {
    return {worldPositionOf(widget) - widget->getContentSize().centre(), widget->getContentSize()};
}

std::vector<Node*> EquipTab::cellHolders() const { return {bagBox_, wearerPanel()}; }

GoodsView* EquipTab::getSelectInBagView(Vec2 point) const { return attachedCellAt(bagBox_->pageGoodsViews, point); }

// Touches

void EquipTab::listenToTouches() {
    TouchListener* listener = addTouchListener(false);
    listener->began = [this](const Touch& touch) {
        onTouchBegan(touch);
        // Touches on empty ground are accepted too, because a tap outside the grid has to reach
        // onTouchEnded to end the destroy mode.
        return true;
    };
    listener->moved = [this](const Touch& touch) { onTouchMoved(touch); };
    // A cancelled touch ends like a lifted finger, so a cell in the air is dropped or put back,
    // not left hanging.
    listener->ended = listener->cancelled = [this](const Touch& touch) { onTouchEnded(touch); };
}

void EquipTab::onTouchBegan(const Touch& touch) {
    maxVerticalMove = 0;
    dragPending = true;
    pressedView = nullptr;
    scheduleOnce(kLongTap, kLongTapSeconds, [this] { longTapSchedule(); });
    if (isDestroying()) return;

    GoodsView* inBag = getSelectInBagView(touch.location);
    pressedView = inBag ? inBag : getSelectEquipedView(touch.location);
    // A disabled cell stays in pressedView but is never lifted; the later steps test for it again.
    if (!pressedView || pressedView->getDisable()) return;

    pressedView->dragOrigin = pressedView->getPosition();
    pressedView->dragZOrder = pressedView->getZOrder();
    pressedView->setZOrder(kFrontZ);
    for (Node* holder : cellHolders()) {
        // A cell's own order counts only among its siblings, so its holder is raised as well to
        // keep the dragged cell above the other holder.
        if (holder) holder->setZOrder(holds(holder, pressedView) ? 2 : 1);
    }
}

void EquipTab::onTouchMoved(const Touch& touch) {
    // Travel is measured from the start, while the maximum keeps the farthest point: a finger that
    // goes up 60 and returns has travel 0 but a maximum of 60. Sideways movement starts no drag,
    // though once dragging the cell follows the finger both ways.
    const float travel = std::abs(touch.location.y - touch.start.y);
    maxVerticalMove = std::max(maxVerticalMove, travel);
    if (!pressedView || pressedView->getDisable()) return;
    if (travel > kDragTravel) pressedView->isDragging = true;
    if (!pressedView->isDragging) return;

    // The exchange lets this run at most once a touch. Unidentified goods can be moved but get no
    // arrow or details from here.
    if (!isUnidentified(pressedView->getGoodsData()) && std::exchange(dragPending, false)) doDragFun();
    if (const Node* holder = pressedView->getParent())
        pressedView->setPosition(holder->convertToNodeSpace(touch.location));
    if (!isBusy() && pressedView->getGoodsData()->wasEquipment()) lightDropZones();
}

void EquipTab::onTouchEnded(const Touch& touch) {
    // Stopped first, so that the long tap cannot lift a cell after the finger has gone.
    unschedule(kLongTap);
    dismissSelectEquipSp();
    panelHighlight->setVisible(false);
    hideOtherZones();
    bagBox_->setHighLightBg(false);
    if (pressedView && !pressedView->getDisable() && pressedView->isDragging) drop();
    afterTouch();
    // A long tap released without moving passes through both drop and tap.
    if (maxVerticalMove <= kTapSlop) tap(touch.location);
}

// Dragging

void EquipTab::longTapSchedule() {
    if (!pressedView || pressedView->getDisable() || isUnidentified(pressedView->getGoodsData())) return;
    // Marks the cell as dragging without any travel, so that drop undoes the lift when the finger
    // goes up.
    pressedView->isDragging = true;
    pressedView->setPositionY(pressedView->getPositionY() + kLift);
    doDragFun();
}

void EquipTab::doDragFun() {
    unschedule(kLongTap);
    dismissSelectSpine();
    const GoodsData* goods = pressedView->getGoodsData();
    // The arrow points 10 above the slot's picture, and only for goods that have a slot on this
    // panel and are not worn yet.
    if (const auto slot = wearerPanel()->slotOf(*goods); slot && !goods->isWear) {
        const Node* picture = wearerPanel()->slotSprites[*slot];
        showSelectEquipSp(worldPositionOf(picture) + Vec2{0, heightOf(picture) / 2 + 10});
    }
    showDetails(pressedView);
}

void EquipTab::lightDropZones() {
    const GoodsData* goods = pressedView->getGoodsData();
    const Rect cell = pressedView->getCellRect();
    // A worn piece can only go back to the bag, so the grid alone lights up for it.
    if (goods->isWear) return bagBox_->setHighLightBg(cell.intersects(areaOf(bagBox_)));
    if (isUnidentified(goods)) return;
    panelHighlight->setVisible(cell.intersects(panelHighlight->getWorldBoundingBox()));
    lightOtherZones(*goods, cell);
}

void EquipTab::drop() {
    // A second reference keeps the cell alive, since dropOnTarget may end in takeOffIntoBag, which
    // discards pressedView.
    const RefPtr<GoodsView> cell = pressedView;
    cell->isDragging = false;
    SoundController::PlaySoundWithType(kDropSound);
    if (cell->getParent() && dropOnTarget(cell)) return;

    // Nothing took the goods, so the cell returns to the place and order saved at the press. The
    // mark is set afterwards because it reads the restored position.
    cell->setPosition(cell->dragOrigin);
    cell->setZOrder(cell->dragZOrder);
    if (cell->getParent()) showSelectSpine(worldPositionOf(cell));
}

// Compares serial numbers, so it works on cells drawn anew after the piece went on. Cells without
// a parent are passed over.
void EquipTab::markWorn(const EquipmentData* piece, const Cells& worn) {
    for (GoodsView* cell : worn) {
        if (cell->getGoodsData()->have_id != piece->have_id || !cell->getParent()) continue;
        showSelectSpine(worldPositionOf(cell));
        detailBox_->showGoodsBox(cell->getGoodsData());
    }
}

// Room is checked before takeOff runs, so on false the piece is still worn and the selection
// unchanged.
bool EquipTab::takeOffIntoBag(EquipmentData* piece, const std::function<void()>& takeOff) {
    if (!EquipmentManager::getInstance()->judgeJoinBag(GoodsList{piece})) {
        TipsLayer::tell(localText(kBagFullText));
        return false;
    }
    takeOff();
    discard(pressedView);
    clearDetails();
    dismissSelectSpine();
    return true;
}

// Tapping

void EquipTab::tap(Vec2 point) {
    GoodsView* worn = getSelectEquipedView(point);
    // Held by reference because onCellTapped may redraw the cells.
    const RefPtr<GoodsView> tappedView = worn ? worn : getSelectInBagView(point);
    if (tappedView && isDestroying()) {
        pickToDestroy(tappedView);
    } else if (tappedView) {
        showSelectSpine(worldPositionOf(tappedView));
        showDetails(tappedView);
        onCellTapped(tappedView);
    }
    // Set after onCellTapped, which can therefore still ask for the cell tapped before. A tap on
    // empty ground stores null.
    setPrevClickGoodsView(tappedView);
    // The destroy button sits inside the grid's area, so a tap on it does not count as one
    // outside.
    if (isDestroying() && !areaOf(bagBox_).contains(point)) dismissDestroy();
}

// The selection

void EquipTab::showDetails(GoodsView* cell) {
    tryEquip(cell);
    detailBox_->showGoodsBox(cell->getGoodsData());
}

void EquipTab::clearDetails() {
    // Every tryEquip override has to accept null, which here means that no goods are in hand.
    tryEquip(nullptr);
    detailBox_->showGoodsBox(nullptr);
}

void EquipTab::showSelectSpine(Vec2 point) {
    dismissSelectSpine();
    selectSpine_ = selectionMark(this, point);
}

void EquipTab::dismissSelectSpine() { discard(selectSpine_); }

void EquipTab::showSelectEquipSp(Vec2 point) {
    dismissSelectEquipSp();
    pointingArrow_ = ::slotArrow(this, point);
}

void EquipTab::dismissSelectEquipSp() { discard(pointingArrow_); }

void EquipTab::switchPageCallback() {
    // A worn piece does not belong to the page being left, so its details and mark survive the
    // change.
    if (!pressedView || !pressedView->getGoodsData()->isWear) {
        clearDetails();
        dismissSelectSpine();
    }
    destroySelection_.refreshAllSelectDestroySpine(bagBox_->pageGoodsViews);
    updateDisableGoods();
}

// Destroying goods

void EquipTab::placeDestroyButton(Button* button) {
    const Rect grid = areaOf(bagBox_);
    // The button's upper right corner lies 10 inside that of the grid. Order 3 is above the 1 and
    // 2 that onTouchBegan gives the holders.
    place(this, button,
          convertToNodeSpace(Vec2{grid.maxX() - 10, grid.maxY() - 10}) - button->getContentSize().centre(), 3);
}

void EquipTab::clickDestroy() {
    playTapSound();
    if (!isDestroying()) return showDestroy();
    // The grid is redrawn before the mode ends, so that dismissDestroy sets the enabled state on
    // the new cells.
    if (destroySelection_.destroyGoods()) refreshGoods();
    dismissDestroy();
}

void EquipTab::showDestroy() {
    dismissSelectSpine();
    bagBox_->showMultipleChoiceLayer();
    destroySelection_.showStep(DestroySelection::Step::Leave);
    clearDetails();
    detailBox_->setCanUseLock(false);
    destroyMode = true;
    for (GoodsView* cell : bagBox_->pageGoodsViews) cell->setDisable(false);
}

void EquipTab::pickToDestroy(GoodsView* cell) {
    if (destroySelection_.isClickedDestroy(cell->getGoodsData())) {
        destroySelection_.dismissSelectDestroySpine(cell);
        clearDetails();
    } else if (!cell->getLock()) {
        destroySelection_.showSelectDestroySpine(cell);
        showDetails(cell);
    }
}

void EquipTab::dismissDestroy() {
    updateDisableGoods();
    destroyMode = false;
    destroySelection_.clear();
    clearDetails();
    detailBox_->setCanUseLock(true);
    bagBox_->dismissMultipleChoiceLayer();
}
