/*
 * Shows or hides a tick along with a stored flag, and flips both when a touch ends on the box
 * close to where it started. Taps and callers alike go through setSelected, but only a tap runs
 * the callback.
 */
#include "engine/ui/CheckBox.h"

namespace engine {
namespace {

/// A touch that travelled this far was a drag, not a tap.
constexpr float kTapReach = 10;

}  // namespace

CheckBox* CheckBox::create(Sprite* background, Sprite* tick) { return make<CheckBox>(background, tick); }

CheckBox::CheckBox(Sprite* background, Sprite* tick) : tick_(tick) {
    const Size size = background->getContentSize();
    setContentSize(size);
    setAnchorPoint(anchor::kCentre);
    background->setPosition(size.centre());
    tick->setPosition(size.centre());
    addChild(background);
    addChild(tick);
    setSelected(false);

    TouchListener* listener = addTouchListener(false);
    listener->began = [this](const Touch& touch) {
        return touchEnabled_ && isShown() && containsWorldPoint(touch.location);
    };
    listener->ended = [this](const Touch& touch) {
        if (!containsWorldPoint(touch.location) || touch.location.distance(touch.start) >= kTapReach) return;
        setSelected(!selected_);
        // Called after the flag and the tick have changed, so isSelected already agrees with the
        // argument.
        if (onChanged_) onChanged_(selected_);
    };
}

void CheckBox::setSelected(bool selected) {
    selected_ = selected;
    tick_->setVisible(selected);
}

}  // namespace engine
