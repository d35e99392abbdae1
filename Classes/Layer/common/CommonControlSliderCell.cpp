/*
 * Wraps a slider made of three pictures on a track and turns its fractional values into whole
 * numbers for a callback. The slider calls back into the cell, which rounds the value and passes
 * it on once a receiver is set.
 */
#include "Layer/common/CommonControlSliderCell.h"

#include "engine/ui/Slider.h"
#include "widgets/Builders.h"

using namespace engine;

CommonControlSliderCell* CommonControlSliderCell::create(int min, int max, std::function<void(int)> onValue) {
    auto* cell = makeWithInit<CommonControlSliderCell>(min, max);
    // Set last, so that the starting value is not reported.
    if (cell) cell->onValue_ = std::move(onValue);
    return cell;
}

CommonControlSliderCell::CommonControlSliderCell() {
    loadSheets({"ui_tips.plist"});
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({330, 26});
}

bool CommonControlSliderCell::init(int min, int max) {
    Sprite* track = sprite("ui_tips_donate_green01.png");
    placeCentred(track, sprite("ui_tips_donate_green03.png"));
    slider_ = Slider::create(track, sprite("ui_tips_donate_green02.png"), sprite("ui_tips_donate_diamond.png"));
    place(this, slider_, track->getContentSize().centre());
    // Connected before the range is set, so a change made by `setRange` already arrives here,
    // while `onValue_` is still empty.
    slider_->setOnValueChanged([this](float value) { onControlSlider(value); });
    slider_->setRange(static_cast<float>(min), static_cast<float>(max));
    return true;
}

void CommonControlSliderCell::onControlSlider(float value) {
    // Adding a half before the cast rounds values from 0 up to the nearest whole number: 2.4 gives
    // 2 and 2.5 gives 3. Repeats are not filtered, so 2.6 and 2.8 both report 3.
    if (onValue_) onValue_(static_cast<int>(value + 0.5f));
}
