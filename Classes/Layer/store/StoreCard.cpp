/*
 * Turns raw touches into a tap on a store card. The began handler decides whether the card takes
 * the touch and sets `pressed`, the moved handler clears it once the finger strays, and the ended
 * handler runs the action only if it still stands.
 */
#include "Layer/store/StoreCards.h"
#include "Layer/store/StoreWidgets.h"
#include "engine/input/Events.h"
#include "widgets/Taps.h"

using namespace engine;

void StoreCard::listenForTouches(PressLook pressLook, std::function<void()> action, std::function<bool()> opens) {
    look = pressLook;
    tapped = std::move(action);
    open = std::move(opens);
    TouchListener* listener = addTouchListener(false);
    listener->began = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->moved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->ended = [this](const Touch& touch) { onTouchEnded(touch); };
    listener->cancelled = [this](const Touch&) {
        if (look.grows) look.grows->setScale(look.restScale);
        pressed = false;
    };
}

bool StoreCard::onTouchBegan(const Touch& touch) {
    touchStart = touch.location;
    pressed = false;
    const Node* parent = getParent();
    // The bounding box is in the parent's coordinates, so the touch is converted into the parent's
    // space before the test.
    if (!parent || !isShown() || !getBoundingBox().contains(parent->convertToNodeSpace(touch.location))) return false;
    if (!store::kListWindow.contains(touch.location) || (open && !open())) return false;
    if (look.grows) look.grows->setScale(look.pressedScale);
    pressed = true;
    return true;
}

void StoreCard::onTouchMoved(const Touch& touch) {
    if (touch.location.distance(touchStart) >= kTapSlop) pressed = false;
}

void StoreCard::onTouchEnded(const Touch&) {
    if (look.grows) look.grows->setScale(look.restScale);
    // The flag is cleared before the action runs, so the action finds the card already released.
    if (std::exchange(pressed, false) && tapped) tapped();
}
