#include "Layer/common/CreateCharacterCell.h"

#include "widgets/Builders.h"

using namespace engine;

namespace {
/// The titles of the other parts follow it.
constexpr int kHairText = 521032;
}  // namespace

bool CreateCharacterCell::init(int choices, FacePart part) {
    count = choices;
    partType = part;
    setContentSize({200, 60});
    setAnchorPoint(anchor::kCentre);
    createFrame();
    caption_ = textLabel({}, 0.65f, {49, 37, 0}, {.align = HAlign::Center, .dimensions = {118, 46}});
    place(this, caption_, getContentSize().centre() - Vec2{0, 3});
    updataContent(0);
    return true;
}

void CreateCharacterCell::createFrame() {
    const auto arrow = [](MenuCallback action) {
        return pictureButton("ui_main_btn_arrow.png", std::move(action), {.pressedScale = 1.5f});
    };
    const Rect ground = placeCentred(this, sprite("ui_main_banner_partselect.png"))->getBoundingBox();
    place(this, scaled(arrow([this] { getNameCallLeft(); }), -1), {ground.minX(), ground.centre().y}, 2);
    place(this, arrow([this] { getNameCallRight(); }), {ground.maxX(), ground.centre().y}, 2);
}

void CreateCharacterCell::step(int direction) {
    playTapSound();
    if (count == 0) return;
    updataContent((index_ + direction + count) % count);
    if (onChange) onChange(partType, index_);
}

void CreateCharacterCell::updataContent(int index) {
    index_ = index;
    caption_->setText(fmt::format("{} {}", localText(kHairText + static_cast<int>(partType) - 1), index + 1));
}
