/*
 * Turns touches on the item bar into taps, drags and drops. With the panel closed a tap uses a
 * slot directly; with it open a tap selects, a second quick tap uses, and a long press or a small
 * movement lifts the icon. The lifted slot and its icon are kept in dragged_ and dragIcon_ from
 * handleGrab until the drop, which changes the quick slots and then refreshes all marks and
 * counts.
 */
#include <algorithm>

#include "Layer/dungeon/GameItemLayer.h"
#include "Layer/goods/GoodsGestures.h"
#include "engine/actions/Actions.h"
#include "foundation/CommonSounds.h"
#include "foundation/SoundController.h"
#include "managers/inventory/EquipmentManager.h"
#include "roles/skills/ItemGame.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr char kLongPressKey[] = "longPress";
constexpr float kLongPressSeconds = 0.15f;
constexpr float kDragDistance = 11;
constexpr float kBarHeight = 101;
constexpr float kPanelWidthShare = 0.83125f;
/// A quick slot's content that is let go above this height leaves the slot.
constexpr float kDiscardHeight = 100;
constexpr int kDragIconZ = 10000;

bool isQuickSlot(const ItemGame* slot) { return slot && slot->showType == ITEM_GAME_SHOW_TYPE::QuickSlot; }
void empty(ItemGame* slot) { slot->setItemData(nullptr, HERO_USE_TYPE::None); }

ItemGame* firstUnder(const GameItemLayer::Slots& slots, Vec2 point) {
    for (ItemGame* slot : slots) {
        if (slot->getBoundingBox().contains(point)) return slot;
    }
    return nullptr;
}

}  // namespace

bool GameItemLayer::beginTouch(Vec2 point) {
    touchStart_ = point;
    // Clears what an unfinished drag may have left behind, so the new touch starts with neither an
    // icon nor a slot in the moving state.
    discard(dragIcon_);
    if (const RefPtr<ItemGame> leftover = std::exchange(dragged_, nullptr)) leftover->setMovintStatus(false);
    // A closed panel claims only touches on the visible bar. An open one claims every touch, which
    // lets endTouch close it on a tap outside.
    if (!panelOpen) return isVisible() && point.y < bottomInset() + kBarHeight;
    unschedule(kLongPressKey);
    scheduleOnce(kLongPressKey, kLongPressSeconds, [this](float) { handleGrab(touchStart_); });
    return true;
}

void GameItemLayer::moveTouch(Vec2 point) {
    if (!panelOpen) return;
    if (dragIcon_)
        dragIcon_->setPosition(point);
    else if (point.distance(touchStart_) >= kDragDistance)
        handleGrab(touchStart_);
}

void GameItemLayer::endTouch(Vec2 point) {
    setChoiceStatus(false);
    unschedule(kLongPressKey);
    ItemGame* target = getItemForVec(point);
    if (dragIcon_) {
        moveItemGame(target, point);
    } else if (target) {
        clickItemGame(target);
    } else if (panelOpen) {
        refreshClickStatus(true);
        // Only taps above the panel or to its right close it. In a window 640 wide the right-hand
        // limit is 640 * 0.83125 = 532; a tap on an empty spot inside just drops the selection.
        if (point.y >= bottomInset() + kPanelHeight || point.x >= windowSize().width * kPanelWidthShare)
            openButtonClick();
    }
}

ItemGame* GameItemLayer::getItemForVec(Vec2 point) const {
    if (ItemGame* slot = firstUnder(quickSlots, point)) return slot;
    // Touches between quick slots go to the nearest one. In a window 640 wide the area runs from x
    // = 96 to 96 + 414 = 510.
    const Rect catchArea{96, bottomInset(), windowSize().width * 0.646875f, 106};
    if (catchArea.contains(point) && !quickSlots.empty()) {
        return *std::min_element(quickSlots.begin(), quickSlots.end(), [point](const Node* a, const Node* b) {
            return a->getPosition().distance(point) < b->getPosition().distance(point);
        });
    }
    // The entries are compared in the clipping view's space, which matches their own positions
    // because the open panel and content_ both rest at its origin.
    return firstUnder(panelEntries, panel_->getParent()->convertToNodeSpace(point));
}

void GameItemLayer::handleGrab(Vec2 point) {
    // An icon already in hand blocks a second grab, for instance when the long press fires after a
    // movement has started the drag.
    ItemGame* slot = dragIcon_ ? nullptr : getItemForVec(point);
    Node* icon = slot ? slot->createIconSprite() : nullptr;
    if (!icon) return;
    if (!isQuickSlot(slot)) setChoiceStatus(true);
    dragged_ = slot;
    dragIcon_ = place(this, icon, worldPositionOf(slot) + Vec2{0, 30}, kDragIconZ);
    slot->setMovintStatus(true);
    select(slot);
    refreshClickStatus(false);
}

void GameItemLayer::setChoiceStatus(bool receiving) {
    for (ItemGame* slot : quickSlots) slot->setChangeStatus(receiving);
}

void GameItemLayer::moveItemGame(ItemGame* target, Vec2 point) {
    SoundController::PlaySoundWithType(kDropSound);
    // The local reference keeps the source alive through the drop, after dragged_ has let go of
    // it.
    const RefPtr<ItemGame> source = std::exchange(dragged_, nullptr);
    if (isQuickSlot(source))
        dropQuickSlot(source, target, point);
    else
        dropEntry(source, target);
    discard(dragIcon_);
    source->setMovintStatus(false);
    refreshChoiceStatus();
    refreshHaveNum();
    refreshUseStatus();
}

void GameItemLayer::dropEntry(ItemGame* entry, ItemGame* target) {
    if (isQuickSlot(target)) {
        // Must come before the target is filled: the target may already hold the same content, and
        // clearing repeats afterwards would empty it again.
        refreshRepeatChoice(entry);
        target->setItemData(entry->data, entry->useType);
        return select(target);
    }
    select(entry);
    const Action flyBack = act::spawn({act::moveTo(0.15f, worldPositionOf(entry)), act::fadeOut(0.15f)});
    // Taking the icon out of dragIcon_ leaves it to the fly-back action, so the discard in
    // moveItemGame does not cut the flight short.
    std::exchange(dragIcon_, nullptr)->runAction(act::sequence({flyBack, act::removeSelf()}));
}

void GameItemLayer::dropQuickSlot(ItemGame* source, ItemGame* target, Vec2 point) {
    if (isQuickSlot(target) && target != source) {
        // Held by reference while the target is overwritten. An empty target passes null and None
        // back, so the swap becomes a plain move.
        const RefPtr<BaseData> displaced = target->data;
        const HERO_USE_TYPE displacedType = displaced ? target->useType : HERO_USE_TYPE::None;
        target->setItemData(source->data, source->useType);
        source->setItemData(displaced, displacedType);
        select(target);
    } else if (target != source && point.y > kDiscardHeight) {
        empty(source);
        refreshClickStatus(true);
    } else {
        select(source);
    }
}

void GameItemLayer::refreshRepeatChoice(const ItemGame* entry) {
    for (ItemGame* slot : quickSlots) {
        if (slot->useType == entry->useType && slot->getId() == entry->getId()) empty(slot);
    }
}

void GameItemLayer::clickItemGame(ItemGame* slot) {
    // A second tap counts only on the slot already selected; tapping another one while armed just
    // selects that one.
    if (!panelOpen || (doubleTapArmed && slot == EquipmentManager::getInstance()->getPreChoiceItemGame()))
        return useItem(slot);
    doubleTapArmed = true;
    runAction(act::after(kDoubleTapSeconds, [this] { doubleTapArmed = false; }));
    select(slot);
}
