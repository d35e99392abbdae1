/*
 * Builds one row of a choice package: the goods, their name, and a number between a minus and a
 * plus sign. A tap on a sign does not change the number; it calls the step callback, whose owner
 * knows the total and calls changeNumber if the pick is allowed.
 */
#include "Layer/packages/ToolPackageCell.h"

#include <algorithm>

#include "Layer/goods/GoodsView.h"
#include "data/GoodsData.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

ToolPackageCell* ToolPackageCell::create(PackageEntry option, const Step& step, ScrollView* list) {
    return makeWithInit<ToolPackageCell>(option, step, list);
}

bool ToolPackageCell::init(PackageEntry option, const Step& step, ScrollView* list) {
    constexpr float kScale = 0.7f;
    constexpr float kMiddle = kSize.height / 2;
    option_ = option;
    setContentSize(kSize);
    setAnchorPoint(anchor::kCentre);
    placeCentred(this, sprite("ui_toolpackage_list.png"));

    // Without goods for the id, the row still gets its signs and number, but no picture or name.
    if (GoodsData* goods = package::preview(option)) {
        place(this, scaled(GoodsView::createWithData(goods, list), kScale), {50, kMiddle})->addViewTouchListener();
        Label* name =
            place(this, textLabel(goods->getGoodsName(), 1, kDarkInk, {.align = HAlign::Center}), {152, kMiddle});
        GameController::adapterLabelView(name, {134, 42});
        // adapterLabelView fits the name to its box; the cap then keeps a short name from standing
        // larger than 0.7.
        name->setScale(std::min(name->getScale(), kScale));
    }

    const auto addStepper = [&](const char* picture, float fromRight, int by) {
        Sprite* sign = place(this, sprite(picture), {kSize.width - fromRight, kMiddle});
        // `step` is captured by value, because the reference passed to init may be gone when the
        // tap comes.
        onTap(sign, withTapSound([this, step, by] { step(this, by); }), list);
    };
    addStepper("ui_toolpackage_less.png", 142, -1);
    Sprite* frame = place(this, sprite("ui_toolpackage_frame.png"), {kSize.width - 88, kMiddle});
    numberLabel_ = placeCentred(frame, titleLabel("0", kScale));
    addStepper("ui_toolpackage_plus.png", 38, +1);
    return true;
}

void ToolPackageCell::changeNumber(int by) {
    // Only the lower end is held here: -1 at 0 stays 0. The upper limit depends on the other rows
    // and is checked by the callback's owner.
    number_ = std::max(number_ + by, 0);
    numberLabel_->setText(std::to_string(number_));
}
