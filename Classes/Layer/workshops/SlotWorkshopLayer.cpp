/*
 * Handles touches, slots and the bag's display for workshops with slots. `fingerDown` picks a cell
 * from the bag or a slot, `fingerMoved` carries it, and `fingerUp` hands it to the subclass's
 * `cellDropped`, which must finish through `cancelDragging` or `endDragging`. `updateBag` shows
 * stacks without their laid pieces and records in `shownStacks_` which copy stands for which
 * stack. Goods read from the grid therefore need `stackOf` before they are used as inventory
 * goods.
 */
#include "Layer/workshops/SlotWorkshopLayer.h"

#include <map>

#include "Layer/goods/GoodsView.h"
#include "managers/inventory/EquipmentManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kHoldSeconds = 0.1f;
constexpr int kSlotCellTag = 777;
/// A dragged cell stays a child of its slot, so the slot rises above its neighbours.
constexpr int kDragSlotZ = 2;

}  // namespace

GoodsData* SlotWorkshopLayer::Slot::goods() const { return cell ? cell->getGoodsData() : nullptr; }

void SlotWorkshopLayer::Slot::put(GoodsData* goods, float scale) {
    // This drops `source` too, so whoever lays a piece sets `source` after `put`.
    clear();
    if (!goods) return;
    cell = placeCentred(frame, scaled(GoodsView::createWithData(goods), scale));
    cell->setTag(kSlotCellTag);
    cell->setLockSp(false);
}

void SlotWorkshopLayer::Slot::clear() {
    discard(cell);
    source = nullptr;
}

SlotWorkshopLayer::SlotWorkshopLayer(std::initializer_list<const char*> ownSheets) : WorkshopLayer(ownSheets) {}

SlotWorkshopLayer::~SlotWorkshopLayer() = default;

// Selecting

void SlotWorkshopLayer::selectGoodsItem(GoodsView* cell, bool onBagCell) {
    bagCellSelected_ = onBagCell;
    showSelectSpine(worldPositionOf(cell));
}

void SlotWorkshopLayer::unselectGoodsItem() {
    bagCellSelected_ = false;
    dismissSelectSpine();
}

void SlotWorkshopLayer::inspect(const Slot& slot) {
    if (!slot) return;
    detailBox_->showGoodsBox(slot.goods());
    detailBox_->setCanUseLock(false);
    selectGoodsItem(slot.cell, false);
}

void SlotWorkshopLayer::switchPageCallback() {
    // A selected slot cell is not on the page, so its mark stays when the page turns.
    if (bagCellSelected_) unselectGoodsItem();
    WorkshopLayer::switchPageCallback();
}

SlotWorkshopLayer::Slot* SlotWorkshopLayer::getTouchedSlot(Vec2 point) {
    for (Slot* slot : slots()) {
        // Empty slots are passed over; a touch on one counts as touching no slot.
        if (*slot && slot->frame->containsWorldPoint(point)) return slot;
    }
    return nullptr;
}

GoodsView* SlotWorkshopLayer::getGoodsItemInBg(const GoodsData& goods) const {
    // The first lookalike is only a fallback: the loop goes on, because the very goods may follow
    // later on the page. Lookalikes matter since a stack with laid pieces is shown as a copy,
    // whose address differs from the stack's.
    GoodsView* alike = nullptr;
    for (GoodsView* cell : bagBox_->pageGoodsViews) {
        const GoodsData* shown = cell->getGoodsData();
        if (shown == &goods) return cell;
        if (!alike && shown->goods_id == goods.goods_id && shown->gold_point == goods.gold_point) alike = cell;
    }
    return alike;
}

void SlotWorkshopLayer::putPieceOf(Slot& slot, GoodsData* stack, float scale) {
    slot.put(EquipmentManager::getInstance()->pieceOf(stack, 1), scale);
    // Set after `put`, which clears it. When no piece could be laid, the slot remains empty and
    // has no source.
    if (slot) slot.source = stack;
}

GoodsData* SlotWorkshopLayer::stackOf(GoodsData* shown) const {
    for (const auto& [copy, stack] : shownStacks_) {
        if (copy.get() == shown) return stack.get();
    }
    // Goods shown as themselves are returned unchanged, so callers need not know whether a cell
    // shows a copy.
    return shown;
}

void SlotWorkshopLayer::updateBag() {
    GoodsList goods = EquipmentManager::getInstance()->getGoodsVec(furnishing().goods);
    for (const auto& placed : goodsOnWorkbench()) std::erase(goods, placed);
    // Counts the laid pieces by stack, as several slots can draw on the same one. A stack of 5
    // with two pieces laid is replaced by a copy of 3; a stack of 2 with both laid disappears from
    // the grid.
    std::map<const GoodsData*, int> laid;
    for (const Slot* slot : slots()) {
        if (*slot && slot->source) ++laid[slot->source.get()];
    }
    // From here on, copies from the previous redraw no longer resolve to their stacks, so callers
    // look up the stack before they redraw.
    shownStacks_.clear();
    for (auto& shown : goods) {
        const auto found = laid.find(shown);
        if (found == laid.end()) continue;
        const int rest = shown->have_num - found->second;
        GoodsData* stack = shown;
        shown = rest >= 1 ? EquipmentManager::getInstance()->pieceOf(stack, rest) : nullptr;
        // The null entry stays until the loop is over; erasing it here would invalidate the
        // iteration.
        if (!shown) continue;
        shown->new_goods = stack->new_goods;
        shownStacks_.emplace_back(shown, stack);
    }
    std::erase(goods, nullptr);
    bagBox_->updateBag(goods);
    updateBagItemsStatus();
}

void SlotWorkshopLayer::detailBoxCallback(GoodsData* goods) {
    // The detail box works on the real stack, so a changed lock has to be carried over to the copy
    // in the grid before the cells are redrawn.
    for (const auto& [shown, stack] : shownStacks_) {
        if (stack.get() == goods) shown->lock = goods->lock;
    }
    for (GoodsView* cell : bagBox_->pageGoodsViews) {
        if (stackOf(cell->getGoodsData()) == goods) cell->updateView();
    }
}

// Dragging

bool SlotWorkshopLayer::canDrag(const GoodsView& cell) const { return !cell.getDisable(); }

GoodsData* SlotWorkshopLayer::draggedGoods() const { return draggedCell_ ? draggedCell_->getGoodsData() : nullptr; }

void SlotWorkshopLayer::fingerDown(const Touch& touch) {
    GoodsView* cell = getTouchedGoodsItem(touch.location);
    Slot* slot = cell ? nullptr : getTouchedSlot(touch.location);
    if (slot) cell = slot->cell;
    if (!cell) return;

    // A bag cell is described by its real stack, so that locking reaches the inventory. A slot
    // cell shows its piece, which cannot be locked.
    detailBox_->showGoodsBox(slot ? cell->getGoodsData() : stackOf(cell->getGoodsData()));
    detailBox_->setCanUseLock(!slot);
    // A cell that cannot be dragged is still described. `draggedCell_` stays null, so `fingerUp`
    // treats the touch as a tap.
    if (!canDrag(*cell)) return;

    rememberPlace(*cell);
    draggedCell_ = cell;
    dragSlot_ = slot;
    if (slot) {
        dragSlotZ_ = slot->frame->getZOrder();
        slot->frame->setZOrder(kDragSlotZ);
    }
    dragStarted();
    // The drag has already begun; the delay concerns just the lift, which also follows if the
    // finger moves earlier. `lift` uses `draggedCell_` unchecked, so `endDragging` must unschedule
    // it before clearing that cell.
    scheduleOnce(kLongPress, kHoldSeconds, [this](float) { lift(); });
}

void SlotWorkshopLayer::lift() {
    bringNodeToFront(dragSlot_ ? UIDirection::Top : UIDirection::Bottom);
    unselectGoodsItem();
    draggedCell_->setLockSp(false);
    draggedCell_->setZOrder(kLiftedZ);
    draggedCell_->setPositionY(draggedCell_->getPositionY() + kLift);
    cellLifted();
}

void SlotWorkshopLayer::fingerMoved(const Touch& touch) {
    if (!draggedCell_) return;
    // Tells a real drag from a mere press, which also reaches `cellDropped`.
    draggedCell_->isDragging = true;
    moveToFinger(*draggedCell_, touch.location);
    cellMoved(draggedCell_->getCellRect());
}

void SlotWorkshopLayer::fingerUp(const Touch& touch) {
    if (draggedCell_) {
        cellDropped(draggedCell_->getCellRect());
    } else if (isOutsidePanels(touch)) {
        cancel();
    } else if (GoodsView* cell = getTouchedGoodsItem(touch.location)) {
        selectGoodsItem(cell, true);
    } else if (const Slot* slot = getTouchedSlot(touch.location)) {
        inspect(*slot);
    }
}

void SlotWorkshopLayer::cancelDragging() {
    if (!draggedCell_) return;
    // Read before `endDragging` forgets the slot. The cell is also selected before that call,
    // which drops `draggedCell_`.
    const bool fromBag = !dragSlot_;
    restorePlace(*draggedCell_);
    draggedCell_->setVisible(true);
    draggedCell_->setLockSp(fromBag && draggedCell_->getLock());
    selectGoodsItem(draggedCell_, fromBag);
    endDragging();
}

void SlotWorkshopLayer::endDragging() {
    unschedule(kLongPress);
    // The indicator is hidden while `draggedCell_` and `dragSlot_` are still set, because they
    // decide whose beckoning stops. The frame's depth is restored through `dragSlot_` as well, so
    // both are cleared last.
    if (indicatorVisible) setIndicatorVisible(false);
    bagBox_->setHighLightBg(false);
    resetSlotZOrders();
    draggedCell_ = nullptr;
    dragSlot_ = nullptr;
}

void SlotWorkshopLayer::resetSlotZOrders() {
    if (dragSlot_) dragSlot_->frame->setZOrder(dragSlotZ_);
}

void SlotWorkshopLayer::setIndicatorVisible(bool visible) {
    WorkshopLayer::setIndicatorVisible(visible);
    // Goods from a slot make the visitor beckon, goods from the bag the owner; without a dragged
    // cell neither changes.
    if (draggedCell_) dragSlot_ ? setVisitorBeckoning(visible) : setOwnerBeckoning(visible);
}

// Results

Skeleton* SlotWorkshopLayer::playResult(const std::string& stem, std::string_view clip, std::string moment,
                                        Handler onResult, Handler onEnd) {
    isShown = false;
    Skeleton* effect = passingEffect(stem, clip, 1, [this, onEnd = std::move(onEnd)] {
        // Input is open again before `onEnd` runs, so the handler finds the layer in its normal
        // state.
        isShown = true;
        onEnd();
    });
    effect->setEventListener([moment = std::move(moment), onResult = std::move(onResult)](const SkeletonEvent& event) {
        // Other events of the clip, and events of other tracks, are ignored.
        if (event.track == 0 && event.name == moment) onResult();
    });
    return effect;
}
