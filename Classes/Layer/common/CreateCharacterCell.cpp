/*
 * Builds a banner with an arrow at each end and a numbered title between them. An arrow leads to
 * `step`, which moves the choice round in a circle, rewrites the title and then reports the part
 * and the new index. The choice is stored counted from 1, as the title shows it, but goes in and
 * out counted from 0.
 */
#include "Layer/common/CreateCharacterCell.h"

#include <array>

#include "widgets/Builders.h"

using namespace engine;

namespace {

/// The title of each part, by its number.
constexpr std::array<int, kFaceParts.size()> kPartTitleTexts{521032, 521033, 521034};

// Parts are numbered from 1, the array from 0.
int titleTextOf(FacePart part) { return kPartTitleTexts[static_cast<std::size_t>(part) - 1]; }

}  // namespace

bool CreateCharacterCell::init(int choices, FacePart part) {
    count = choices;
    partType = part;
    setContentSize({200, 60});
    setAnchorPoint(anchor::kCentre);
    createFrame();
    titleLabel = textLabel({}, 0.65f, {49, 37, 0}, {.align = HAlign::Center, .dimensions = {118, 46}});
    place(this, titleLabel, getContentSize().centre() - Vec2{0, 3});
    // Needs the title label, so it comes after it. The first choice is shown without a report.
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
    // With nothing to choose from, the remainder below would divide by zero.
    if (count == 0) return;
    // Adding `count` keeps the left side from going negative. With 5 choices, left from 1 gives (1
    // - 1 - 1 + 5) % 5 + 1 = 5, and right from 5 gives 10 % 5 + 1 = 1.
    current = (current - 1 + direction + count) % count + 1;
    updataContent(current - 1);
    if (onChange) onChange(partType, current - 1);
}

void CreateCharacterCell::updataContent(int index) {
    current = index + 1;
    titleLabel->setText(fmt::format("{} {}", localText(titleTextOf(partType)), current));
}
