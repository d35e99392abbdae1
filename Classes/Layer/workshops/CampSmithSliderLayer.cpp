/*
 * Lets the player choose how many blessings to use and shows the bonus that the number brings. The
 * slider changes count_ through setCount(), which rewrites both labels, and the deliver button
 * hands the number to the confirm callback. A tap outside the panel cancels instead; either way
 * the layer removes itself.
 */
#include "Layer/workshops/CampSmithSliderLayer.h"

#include "Layer/goods/GoodsView.h"
#include "data/GoodsData.h"
#include "managers/inventory/SmithyRules.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kCountText = 521210;
constexpr int kRateText = 521211;
constexpr Color kInk{57, 42, 4};
constexpr Color kRangeInk{105, 84, 49};
constexpr Color kBonusInk{81, 163, 96};
constexpr float kTextScale = 0.7f;

}  // namespace

CampSmithSliderLayer* CampSmithSliderLayer::create(GoodsData* blessings, int baseRate, Confirm confirm, Cancel cancel) {
    return makeWithInit<CampSmithSliderLayer>(blessings, baseRate, std::move(confirm), std::move(cancel));
}

bool CampSmithSliderLayer::init(GoodsData* blessings, int baseRate, Confirm confirm, Cancel cancel) {
    loadSheets({"ui_tips.plist", "ui_tips_btn.plist", "home_btn_ui.plist"});
    onTapOutside(this, Rect(windowCentre() - Vec2{267, 212.5f}, {565, 425}), [this, cancel = std::move(cancel)] {
        removeFromParent();
        if (cancel) cancel();
    });
    place(this, dimmer(150), {});
    panel_ = place(this, sprite("ui_tips_donate_bg.png"), windowCentre());

    buildHeading(blessings, baseRate);
    // The upper end depends on the base rate as well as on the number owned, so a large stack need
    // not be usable in full.
    buildSlider(smithy::mostBlessings(baseRate, blessings->have_num));
    const auto deliver = [this, confirm = std::move(confirm)] {
        if (confirm) confirm(count_);
        removeFromParent();
    };
    place(panel_, pictureButton("ui_btn_outer_deliver.png", deliver), {widthOf(panel_) / 2, 70});
    // Comes last because setCount() writes to countLabel_ and bonusLabel_, which the two build
    // methods create.
    setCount(1);
    return true;
}

void CampSmithSliderLayer::buildHeading(GoodsData* blessings, int baseRate) {
    const float top = heightOf(panel_);
    place(panel_, GoodsView::createWithData(blessings), {200, top - 71});
    place(panel_, textLabel(blessings->getGoodsName(), 0.85f, kInk), {252, top - 75}, anchor::kBottomLeft);

    Label* rate = textLabel(fmt::format("{} {}%", localText(kRateText), baseRate), kTextScale, kInk);
    place(panel_, rate, {252, top - 103}, anchor::kBottomLeft);
    // The bonus starts 4 units after the measured end of the rate, so the rate must already hold
    // its final text. Anchored at its left, the bonus can grow without touching it.
    bonusLabel_ = place(panel_, textLabel({}, kTextScale, kBonusInk), rate->getPosition() + Vec2{widthOf(rate) + 4, 0},
                        anchor::kBottomLeft);
}

void CampSmithSliderLayer::buildSlider(int maximum) {
    const float middle = widthOf(panel_) / 2;
    // Keeps the count within the range whatever the slider reports. std::clamp needs a maximum of
    // at least 1; the smithy opens this layer just for stacks of two or more and a rate below
    // kCertain.
    const auto choose = [this, maximum](int count) { setCount(std::clamp(count, 1, maximum)); };
    place(panel_, GameController::createControlSlider(1, maximum, choose), {middle, 214});
    place(panel_, textLabel("1", kTextScale, kRangeInk), {116, 180}, anchor::kLeft);
    place(panel_, textLabel(std::to_string(maximum), kTextScale, kRangeInk), {447, 180}, anchor::kRight);
    countLabel_ = place(panel_, textLabel({}, kTextScale, kInk), {middle, 112});
}

void CampSmithSliderLayer::setCount(int count) {
    count_ = count;
    countLabel_->setText(fmt::format("{} {}", localText(kCountText), count));
    // The bonus is the plain product, so three blessings show three times kRatePerBlessing; the
    // base rate beside it stays as it was.
    bonusLabel_->setText(fmt::format("(+{}%)", smithy::kRatePerBlessing * count));
}
