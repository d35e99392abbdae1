/*
 * Shows a question over a dimmed screen, either a slider for the number of pieces to trade or the
 * sale of all junk, and passes the answer to the listener. init picks one of the two forms, and
 * both build their frame through buildPanel. Touches run through handleSlider, which sets the
 * slider value and the whole quantity, then through refreshSlider, which moves the parts and
 * updates the total. Each answer takes the dialog off the scene first and tells the listener
 * after.
 */
#include "Layer/shops/ShopDialogLayer.h"

#include <algorithm>

#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/shops/ShopScrollLayer.h"
#include "engine/core/Log.h"
#include "foundation/WholeRange.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kJunkQuestionText = 700007;
/// How far from the line a finger may come down, and how far it may wander afterwards.
constexpr Vec2 kGrabReach{40, 40};
constexpr Vec2 kDragReach{1000, 20000};
/// Between the slider block at an end of the line and the number of that end.
constexpr float kLimitGap = 6;

// Widens a box on all four sides: one at (100, 280) of 400 by 20, with a reach of 40 by 40,
// becomes one at (60, 240) of 480 by 100.
Rect grown(Rect box, Vec2 reach) {
    return {box.origin - reach, Size{box.size.width + 2 * reach.x, box.size.height + 2 * reach.y}};
}

}  // namespace

ShopDialogLayer* ShopDialogLayer::create(GoodsView* cell, bool buying, SHOP_DIALOG_TYPE type,
                                         ShopDialogListener* listener) {
    return makeWithInit<ShopDialogLayer>(cell, buying, type, listener);
}

bool ShopDialogLayer::init(GoodsView* cell, bool buying, SHOP_DIALOG_TYPE type, ShopDialogListener* listener) {
    if (!BaseLayer::init()) return false;
    // buying_ must be set before the panel is built, since the currency icon, the price and the
    // sign of the total depend on it.
    buying_ = buying;
    listener_ = listener;
    setCascadeOpacity(true);
    type == SHOP_DIALOG_TYPE::Quantity ? showNumDialog(cell) : showJuckDialog();
    listenToTouches(true);
    return true;
}

void ShopDialogLayer::buildPanel(void (ShopDialogLayer::*onOk)()) {
    loadSheets({"ui_tips.plist", "general_ui_symbol.plist"});
    addChild(dimmer(170));
    panel_ = place(this, sprite("ui_tips_banner.png"), windowCentre());
    // The icon is chosen once, here, so showNumDialog sets goods_ before it calls this. For junk
    // goods_ stays null and the icon is gold.
    currencyIcon_ =
        place(panel_, sprite(currencyIcon(judegeWasDiamond() ? ShopCurrency::Diamonds : ShopCurrency::Gold)), {});
    totalLabel_ = place(panel_, numberLabel(""), {});
    place(panel_, pictureButton(TipsLayer::kOkPicture, [this, onOk] { (this->*onOk)(); }), {widthOf(panel_) / 3, 112});
    place(panel_, pictureButton(TipsLayer::kCancelPicture, [this] { clickNumCancel(); }),
          {widthOf(panel_) * 2 / 3, 112});
}

void ShopDialogLayer::showTotal(int amount) {
    // The text is set before the positions because they depend on its width. On a panel 600 wide,
    // a label of 60 and an icon of 40 stand at 320 and 270, so the pair spans 250 to 350 around
    // the middle.
    totalLabel_->setText(fmt::format("{}{}", buying_ ? '-' : '+', amount));
    currencyIcon_->setPosition((widthOf(panel_) - widthOf(totalLabel_)) / 2, 222);
    totalLabel_->setPosition((widthOf(panel_) + widthOf(currencyIcon_)) / 2, 222);
}

void ShopDialogLayer::showJuckDialog() {
    buildPanel(&ShopDialogLayer::clickSellAllEquipment);
    place(panel_, textLabel(localText(kJunkQuestionText), 1, {}, {.align = HAlign::Center, .wrap = 550}),
          {widthOf(panel_) / 2, 312});
    int total = 0;
    for (const GoodsData* piece : junkEquipment()) whole::add(total, piece->sell_price);
    showTotal(total);
}

void ShopDialogLayer::showNumDialog(GoodsView* cell) {
    // Without a cell nothing is built, line_ stays null and handleSlider ignores touches.
    if (!cell) return;
    goods_ = cell->getGoodsData();
    // A stack that reports no pieces still gets a range of 1 to 1, so the lower limit never
    // exceeds the upper.
    maximum_ = std::max(goods_->have_num, kMinimum);
    buildPanel(&ShopDialogLayer::clickNumOk);

    line_ = place(panel_, sprite("ui_tips_slide_line.png"), {widthOf(panel_) / 2, 292});
    block_ = place(panel_, sprite("ui_tips_slide_block.png"), line_->getPosition());
    for (const auto [limit, side] : {std::pair{kMinimum, -1.0f}, std::pair{maximum_, 1.0f}}) {
        Label* number = numberLabel(std::to_string(limit));
        // Beyond the block's reach, so that the block at either end leaves the number readable.
        const float fromCentre = (widthOf(line_) + widthOf(block_) + widthOf(number)) / 2 + kLimitGap;
        place(panel_, number, line_->getPosition() + Vec2{side * fromCentre, 0});
    }
    bubble_ = place(panel_, sprite("ui_tips_slide_info.png"), {widthOf(panel_) / 2, 350});
    quantityLabel_ = place(panel_, numberLabel(""), bubble_->getPosition());
    // Moves the block, first placed mid-line, to the starting quantity of 1 and fills in the
    // number and the total.
    refreshSlider();
}

bool ShopDialogLayer::judegeWasDiamond() const {
    // Diamonds come up in purchases alone; a sale is shown in gold whatever the ware once cost.
    return buying_ && goods_ && merchantPrice(*goods_).currency == ShopCurrency::Diamonds;
}

int ShopDialogLayer::calculationTotalPrice() const {
    return goods_ ? whole::product(quantity_, buying_ ? merchantPrice(*goods_).amount : goods_->sell_price) : 0;
}

// The slider

float ShopDialogLayer::stepWidth() const {
    // The line is shared out among the steps between the limits: 400 wide with a stack of 5 gives
    // 100 a step. The floor of 1 avoids dividing by zero for a single piece.
    return widthOf(line_) / static_cast<float>(std::max(maximum_ - kMinimum, 1));
}

void ShopDialogLayer::handleSlider(const Touch& touch, bool began) {
    if (!line_) return;
    const Rect line = line_->getBoundingBox();
    const Vec2 finger = panel_->convertToNodeSpace(touch.location);
    // A touch has to begin near the line to take hold, after which the much wider drag reach lets
    // the finger stray without losing the block.
    if (!grown(line, began ? kGrabReach : kDragReach).contains(finger)) return;

    dragging_ = true;
    // With the line starting at x 100, steps of 100 and a maximum of 5, a finger at 270 gives 2.7
    // and quantity 3, while one at 250 gives 2.5 and quantity 2.
    sliderValue_ = std::clamp<float>(kMinimum + (finger.x - line.origin.x) / stepWidth(), kMinimum, maximum_);
    // Exactly half way counts for the lower number.
    quantity_ = static_cast<int>(std::ceil(sliderValue_ - 0.5f));
    refreshSlider();
}

void ShopDialogLayer::refreshSlider() {
    const float x = line_->getBoundingBox().origin.x + (sliderValue_ - kMinimum) * stepWidth();
    // The parts follow the unrounded value, so the block glides with the finger while the number
    // changes in whole steps.
    for (Node* part : std::initializer_list<Node*>{quantityLabel_, bubble_, block_}) part->setPositionX(x);
    quantityLabel_->setText(std::to_string(quantity_));
    showTotal(calculationTotalPrice());
}

bool ShopDialogLayer::onTouchBegan(const Touch& touch) {
    // Cleared at each new touch, so that moves count only if this touch took hold of the slider.
    dragging_ = false;
    handleSlider(touch, true);
    return true;
}

void ShopDialogLayer::onTouchMoved(const Touch& touch) {
    if (dragging_) handleSlider(touch, false);
}

// A cancelled touch leaves the quantity as it was last set.
void ShopDialogLayer::onTouchCancelled(const Touch&) { logInfo("touch cancelled "); }

// Answers

void ShopDialogLayer::onKeyReleased(Key key) {
    logKeyReleased("ShopDialogLayer", key);
    // Back answers like the cancel button, so the listener hears of it too.
    if (key != Key::Back) return BaseLayer::onKeyReleased(key);
    clickNumCancel();
}

void ShopDialogLayer::clickNumOk() {
    removeFromParent();
    if (listener_) listener_->clickNumOk(quantity_, buying_);
}

void ShopDialogLayer::clickNumCancel() {
    removeFromParent();
    if (listener_) listener_->clickNumCancel();
}

void ShopDialogLayer::clickSellAllEquipment() {
    removeFromParent();
    if (listener_) listener_->clickSellAllEquipment();
}
