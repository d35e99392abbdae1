/*
 * Asks how many packages of a stack to open and then acts on the answer. The slider writes the
 * number to chosen_, and confirm reads it. A fixed package is granted here, and opened_ is told
 * the number once the goods are handed out. A choice package passes opened_ on to
 * ToolPackageSelectLayer, and this layer leaves without a report of its own.
 */
#include "Layer/packages/ToolPackageLayer.h"

#include <algorithm>

#include "Layer/common/BaseLayer.h"
#include "Layer/common/CommonControlSliderCell.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/packages/ToolPackageSelectLayer.h"
#include "data/GoodsData.h"
#include "engine/ui/Slider.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kQuestionText = 700163;
constexpr int kHeldText = 513072;
constexpr float kTextScale = 0.7f;
constexpr float kTrackLeft = 119;
constexpr float kTrackWidth = 326;

}  // namespace

ToolPackageLayer* ToolPackageLayer::create(GoodsData* package, PackagesOpened opened) {
    return makeWithInit<ToolPackageLayer>(package, std::move(opened));
}

// The sheets are loaded in the constructor, before init asks for their pictures.
ToolPackageLayer::ToolPackageLayer() {
    loadSheets({"home_outer_ui.plist", "toolpackage_btn.plist"});
    loadGoodsSheets();
}

// Defined here because the header only declares GoodsData, while releasing package_ needs the full
// class.
ToolPackageLayer::~ToolPackageLayer() = default;

bool ToolPackageLayer::init(GoodsData* package, PackagesOpened opened) {
    BaseLayer::staysOnBack(this);
    package_ = package;
    opened_ = std::move(opened);
    place(this, dimmer(package::kBackdropOpacity), {});
    panel_ = place(this, sprite("ui_outer_build_bg.png"), windowCentre());
    swallowTouches(this)->ended = [this](const Touch& touch) {
        // A tap that ends outside the panel closes the layer and reports 0 packages.
        if (!panel_->containsWorldPoint(touch.location)) back(0);
    };
    refreshView();
    return true;
}

void ToolPackageLayer::refreshView() {
    const float middle = widthOf(panel_) / 2;
    const float top = heightOf(panel_);
    if (GoodsData* picture = package::preview({package_->goods_id, 0}))
        place(panel_, scaled(GoodsView::createWithData(picture), 0.9f), {150, top - 78})->addViewTouchListener();
    place(panel_, textLabel(package_->getGoodsName(), 0.85f, kDarkInk), {202, top - 62}, anchor::kLeft);
    place(panel_, textLabel(fmt::format("{}: {}", localText(kHeldText), package_->have_num), kTextScale, kBrownInk),
          {202, top - 96}, anchor::kLeft);
    place(panel_, textLabel(localText(kQuestionText), kTextScale, kDarkInk), {middle, 276});

    // An empty stack gets no slider. chosen_ then stays 1, which is more than 0 held, so confirm
    // does nothing.
    if (package_->have_num > 0) buildSlider();
    place(
        panel_,
        pictureButton("ui_toolpackage_btn_determine_02.png", withTapSound([this] { confirm(); }), {.pressedScale = 1}),
        {middle, 80});
}

void ToolPackageLayer::buildSlider() {
    const int held = package_->have_num;
    Node* row = GameController::createControlSlider(1, held, [this, held](int count) {
        // Never more than the stack held when the slider was built.
        chosen_ = std::min(count, held);
        updateChangeView();
    });
    place(panel_, row, {kTrackLeft + kTrackWidth / 2, 200});
    slider_ = row->getChildByName<CommonControlSliderCell>(CommonControlSliderCell::kName)->getSlider();
    place(panel_, textLabel("1", kTextScale, kBrownInk), {kTrackLeft, 166});
    place(panel_, textLabel(std::to_string(held), kTextScale, kBrownInk), {kTrackLeft + kTrackWidth, 166});
    chosenLabel_ = place(panel_, textLabel({}, 0.8f, kDarkInk), {});
    // Needs slider_ and chosenLabel_, so it comes after both are set; it gives the empty label its
    // first text and place.
    updateChangeView();
}

/// The number rides above the slider's thumb.
void ToolPackageLayer::updateChangeView() {
    const float most = slider_->getMaximum();
    // The share of the track to the left of the thumb. With 5 held and the slider at 3 it is 2 /
    // 4, so x is 119 + 163 = 282. A stack of one would divide by zero, so it takes the right end.
    const float share = most > 1 ? (slider_->getValue() - 1) / (most - 1) : 1;
    chosenLabel_->setText(std::to_string(chosen_));
    chosenLabel_->setPosition(kTrackLeft + kTrackWidth * share, 238);
}

void ToolPackageLayer::confirm() {
    // Checked against the stack's present count, which may differ from the one the slider was
    // built with.
    if (chosen_ < 1 || chosen_ > package_->have_num) return;
    if (package_->itemType == ItemType::ChoicePackage) {
        // The preview carries chosen_ as its count, and the next screen reads that as the number
        // of picks.
        if (GoodsData* picks = package::preview({package_->goods_id, chosen_}))
            present(ToolPackageSelectLayer::create(picks, opened_));
        return removeFromParent();
    }

    std::vector<PackageEntry> entries = package::contentsOf(*package_);
    if (package_->itemType != ItemType::Package || entries.empty()) return;
    // Opening 3 packages turns an entry of 90030 times 3 into 9. The callback closes the layer
    // only after a grant; if refused, the layer stays and the player can try again.
    for (PackageEntry& entry : entries) entry = entry.times(chosen_);
    package::grant(entries, keepingAlive(this, [this] { back(chosen_); }));
}

void ToolPackageLayer::back(int count) {
    // Reports before leaving the parent, since the layer may not outlive its removal.
    if (opened_) opened_(count);
    removeFromParent();
}
