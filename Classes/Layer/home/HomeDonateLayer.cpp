/*
 * Lets the player pick an amount on a slider and hands it to HomeManager. init keeps a copy of the
 * delivery record and builds the panel; after that a slider move sets target_ and redraws the
 * count line alone. target_ is a total that includes what was delivered before, so the amount to
 * give is target_ minus haveDeliverNum. give turns the manager's answer into a notice, and a
 * successful one also runs onGiven_ and closes the dialog.
 */
#include "Layer/home/HomeDonateLayer.h"

#include <algorithm>

#include "Layer/common/CommonControlSliderCell.h"
#include "Layer/common/HomeWidgets.h"
#include "Layer/goods/GoodsView.h"
#include "data/GoodsData.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Slider.h"
#include "foundation/Notices.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Color kInk{57, 42, 4}, kBrown{105, 84, 49}, kGreen{0, 201, 0};
/// The amount label follows the slider's thumb along this track.
constexpr float kTrackStart = 119, kTrackLength = 326;
const auto kSheets = {"home_btn_ui.plist", "home_global_ui.plist", "home_outer_ui.plist", "general_icon_item.plist",
                      "general_ui_symbol.plist"};

Label* contentLabel(std::string text, float scale, Color color) { return textLabel(std::move(text), scale, color); }

}  // namespace

HomeDonateLayer* HomeDonateLayer::create(const HomeUnlockDeliverData& record, bool construction,
                                         std::function<void()> onGiven) {
    return makeWithInit<HomeDonateLayer>(record, construction, std::move(onGiven));
}

HomeDonateLayer::~HomeDonateLayer() = default;

bool HomeDonateLayer::init(const HomeUnlockDeliverData& record, bool construction, std::function<void()> onGiven) {
    BaseLayer::init();
    loadSheets(kSheets);
    record_ = record;
    goodsId_ = record.goodsId;
    construction_ = construction;
    onGiven_ = std::move(onGiven);
    refreshView();
    return true;
}

void HomeDonateLayer::refreshView() {
    place(this, dimmer(150), {});
    panel_ = place(this, sprite("ui_outer_build_bg.png"), windowCentre());
    onTouchEndingOutside(this, panel_, [this] { back(); });
    const float top = heightOf(panel_);
    // Without a display copy of the goods the icon and the name are left out, and the rest of the
    // panel is still built.
    if (const RefPtr<GoodsData> goods = home::displayCopy(goodsId_)) {
        GoodsView* icon = place(panel_, scaled(GoodsView::createWithData(goods), 0.9f), {175, top - 70});
        icon->addViewTouchListener();
        place(panel_, contentLabel(goods->getGoodsName(), 0.85f, kInk), {226, top - 54}, anchor::kLeft);
    }
    place(panel_, contentLabel(localText(514017), 0.85f, kInk), {widthOf(panel_) / 2, top - 138});
    target_ = record_.haveDeliverNum + 1;
    const int held = HomeManager::getInstance()->getItemOrCurrencyNumberByGoodsId(goodsId_);
    // The smaller of what is held and what is still lacking: with 20 of 50 delivered it is 30 when
    // 100 are held and 12 when 12 are held. At zero no slider is built and slider_ stays null.
    most_ = std::min(held, record_.needNum - record_.haveDeliverNum);
    if (most_ > 0) {
        slider_ = GameController::createControlSlider(1, most_, [this](int value) {
            // The slider counts from 1, target_ from the delivered total: at 5 with 20 delivered,
            // target_ is 25.
            target_ = value + record_.haveDeliverNum;
            updateChangeView();
        });
        place(panel_, slider_, {widthOf(panel_) / 2, 200});
    }
    place(panel_, contentLabel("1", 0.75f, kBrown), {122, 165}, anchor::kLeft);
    place(panel_, contentLabel(std::to_string(most_), 0.75f, kBrown), {444, 162}, anchor::kRight);
    place(panel_,
          named(pictureButton("ui_btn_outer_deliver.png", [this] { give(); },
                              {.disabled = "ui_btn_outer_deliver.png", .pressed = "ui_btn_outer_deliver.png"}),
                "give"),
          {widthOf(panel_) / 2, 72});
    updateChangeView();
}

void HomeDonateLayer::updateChangeView() {
    // The line is built anew on each change because its parts stand one after another, and a wider
    // number moves what follows it.
    discard(countLine_);
    countLine_ = place(panel_, Node::create(), {});
    const float line = heightOf(panel_) - 85;
    Label* caption =
        place(countLine_, contentLabel(formatText("%s:", localText(construction_ ? 514019 : 514020)), 0.75f, kInk),
              {226, line}, anchor::kLeft);
    float x = 226 + caption->getBoundingBox().size.width + 2;
    Label* target = place(
        countLine_, contentLabel(std::to_string(target_), 0.75f, target_ > record_.haveDeliverNum ? kGreen : kInk),
        {x, line}, anchor::kLeft);
    x += target->getBoundingBox().size.width;
    place(countLine_, contentLabel(formatText("/%d", record_.needNum), 0.75f, kInk), {x, line}, anchor::kLeft);
    // With no slider the amount label stands at the track's end, at 119 + 326 = 445.
    float share = 1;
    if (const auto* cell =
            slider_ ? slider_->getChildByName<CommonControlSliderCell>(CommonControlSliderCell::kName) : nullptr) {
        const Slider* slider = cell->getSlider();
        const float value = std::round(slider->getValue()), maximum = slider->getMaximum();
        // The slider starts at 1, so both value and range are shifted by one: 5 of 30 gives 4/29,
        // which puts the label near 164. A maximum of 1 would make that range zero, so it takes
        // the plain quotient instead.
        share = maximum > 1 ? (value - 1) / (maximum - 1) : value / maximum;
    }
    place(countLine_, named(contentLabel(std::to_string(target_ - record_.haveDeliverNum), 0.75f, kBrown), "amount"),
          {kTrackStart + kTrackLength * share, 238});
}

void HomeDonateLayer::give() {
    playTapSound();
    if (target_ <= record_.haveDeliverNum) return;
    HomeManager& home = *HomeManager::getInstance();
    const int count = target_ - record_.haveDeliverNum;
    // The manager gets the amount alone, not the total in target_.
    const HomeManager::Delivery given =
        construction_ ? home.universalHomeBuild(goodsId_, count) : home.deliverHomeMaterial(goodsId_, count);
    // This answer and the next three return early, so the dialog stays open with the chosen amount
    // and onGiven_ is not run.
    if (given == HomeManager::Delivery::NotSaved) {
        tellNotSaved();
        return;
    }
    if (given == HomeManager::Delivery::Held) {
        tellSaveHeld();
        return;
    }
    if (given == HomeManager::Delivery::Unreadable) return;
    if (given == HomeManager::Delivery::NotPaid) return home::tell(514014);
    home::tell(514018);
    given_ = true;
    // The caller's callback runs before back, which takes the dialog off its parent and may end
    // its life.
    if (onGiven_) onGiven_();
    back();
}

void HomeDonateLayer::back() { removeFromParent(); }
