/*
 * Maps a value in a range to a thumb position and a trimmed progress bar, and maps touches back to
 * a value. Dragging and setting by code both end in `setValue`, which clamps, redraws and reports.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine {

Slider* Slider::create(Sprite* background, Sprite* progress, Sprite* thumb) {
    return make<Slider>(background, progress, thumb);
}

Slider::Slider(Sprite* background, Sprite* progress, Sprite* thumb)
    : progress_(progress),
      thumb_(thumb),
      fullProgress_(progress->getFrame() ? progress->getFrame()->getRect() : Rect()) {
    const Size size = background->getContentSize();
    setContentSize(size);
    setAnchorPoint(anchor::kCentre);
    background->setPosition(size.centre());
    progress->setAnchorPoint(anchor::kLeft);
    // Centres the full bar on the track: a 180 wide bar on a 200 wide background starts at 10. The
    // left anchor keeps that edge fixed while the bar is trimmed from the right.
    progress->setPosition((size.width - fullProgress_.size.width) / 2, size.height / 2);
    for (Sprite* part : {background, progress, thumb}) addChild(part);
    setValue(minimum_);

    TouchListener* listener = addTouchListener(true);
    listener->began = [this](const Touch& touch) {
        // The thumb overhangs the track at either end, and this lets the overhang be grabbed too.
        const Rect reach = Rect({}, getContentSize()).united(thumb_->getBoundingBox());
        if (!enabled_ || !isShown() || !reach.contains(convertToNodeSpace(touch.location))) return false;
        dragTo(touch.location);
        return true;
    };
    listener->moved = [this](const Touch& touch) { dragTo(touch.location); };
}

void Slider::setRange(float minimum, float maximum) {
    minimum_ = minimum;
    // `std::clamp` needs ordered bounds, so a range of 5 to 3 becomes 5 to 5.
    maximum_ = std::max(minimum, maximum);
    setValue(value_);
}

void Slider::setValue(float value) {
    value_ = std::clamp(value, minimum_, maximum_);
    // In a range of 0 to 10, 2.5 gives 0.25. An empty range counts as full, which avoids dividing
    // by zero.
    const float part = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 1;
    thumb_->setPosition(part * getContentSize().width, getContentSize().height / 2);
    progress_->setTextureRect({fullProgress_.origin, {fullProgress_.size.width * part, fullProgress_.size.height}});
    if (onValueChanged_) onValueChanged_(value_);
}

void Slider::dragTo(Vec2 worldPoint) {
    const float width = getContentSize().width;
    if (width > 0) setValue(minimum_ + convertToNodeSpace(worldPoint).x / width * (maximum_ - minimum_));
}

}  // namespace engine
