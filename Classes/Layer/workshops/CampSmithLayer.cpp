/*
 * Builds the smithy's banner and keeps its hint, price, rate and button in step with the slots.
 * One class serves both modes: the type decides which slots, rows and button pictures are made, so
 * the rate row and the frames for material and blessing stay null while remodelling.
 * missingStepText() is the single test of readiness, and both the texts and the button follow it.
 * After a change to a slot or to the selected attribute, updateIndicateText() and
 * updateActionButtonStatus() therefore both have to run.
 */
#include "Layer/workshops/CampSmithLayer.h"

#include <algorithm>

#include "foundation/CommonTexts.h"
#include "managers/run/GameLogic.h"
#include "roles/hero/Hero.h"
#include "state/CurrentGame.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kStrengthenGuide = 1000004;
constexpr int kRemodelGuide = 1000005;

constexpr int kPlaceTargetText = 513037;
constexpr int kPlaceMaterialText = 513038;
constexpr int kRateText = 513039;
constexpr int kSuccessText = 513040;
constexpr int kFailureText = 513041;
constexpr int kChooseAttributeText = 513043;
constexpr int kFullyStrengthenedText = 521017;

constexpr float kTextScale = 0.7f;
constexpr float kTextY = 230;
constexpr float kSlotY = 155;
constexpr float kCaptionY = 100;
constexpr float kIconSize = 25;

void showIcon(Sprite* icon, const char* picture) {
    // The frame is set first because the scale is worked out from its size: a picture of 50 by 40
    // gets 0.5. The 1.0f keeps a picture without size from causing a division by zero.
    icon->setFrameName(picture);
    icon->setScale(kIconSize / std::max({widthOf(icon), heightOf(icon), 1.0f}));
}

/// A node as large as its parts, which stand side by side.
Node* rowOf(std::initializer_list<Node*> parts) {
    constexpr float kGap = 5;
    // The width starts one gap below zero to cancel the gap added before the first part. Parts 40
    // and 25 wide start at 0 and 45, and the row ends up 70 wide.
    Size size{-kGap, kIconSize};
    // The height is settled in a pass of its own, since the second loop centres each part on half
    // of the final value.
    for (const Node* part : parts) size.height = std::max(size.height, part->getBoundingBox().size.height);
    Node* row = Node::create();
    for (Node* part : parts)
        size.width = place(row, part, {size.width + kGap, size.height / 2}, anchor::kLeft)->getBoundingBox().maxX();
    row->setContentSize(size);
    return row;
}

}  // namespace

CampSmithLayer::CampSmithLayer() : SlotWorkshopLayer({"ui_smithy.plist", "ui_smithy_buttons.plist"}) {
    loadSheets({"general_ui_unknownItemPanel.plist"});
}

bool CampSmithLayer::init(SmithType type) {
    // The type has to be known before the base class sets itself up, because createWorkbench()
    // runs during that call and reads it. The two updates below in turn need the labels and the
    // button made there.
    type_ = type;
    if (!SlotWorkshopLayer::init()) return false;
    updateIndicateText();
    updateActionButtonStatus();
    return true;
}

void CampSmithLayer::hide() {
    if (Hero* hero = GameLogic::getInstance()->getHero()) hero->refreshAttrData();
    SlotWorkshopLayer::hide();
}

void CampSmithLayer::nodeDidShow() {
    showGuide(isStrengthening() ? kStrengthenGuide : kRemodelGuide, banner_->getBoundingBox().centre() - Vec2{0, 78});
}

WorkshopLayer::Furnishing CampSmithLayer::furnishing() const {
    using Purse = WealthStatusBar::Type;
    // The cast relies on payingMode() and WealthStatusBar::Type numbering their values alike. In a
    // dungeon the purse does not depend on the kind of work.
    if (inDungeon()) return {.purse = static_cast<Purse>(payingMode())};
    return {.purse = isStrengthening() ? Purse::Strengthening : Purse::Remodelling};
}

Node* CampSmithLayer::createWorkbench() {
    banner_ = sprite("ui_smithy_banner.png");
    banner_->setAnchorPoint(anchor::kTop);
    banner_->setPosition(windowCentre().x, windowSize().height);
    const float middle = widthOf(banner_) / 2;

    // The hint shares its height with the cost and rate rows, so either the hint or the rows may
    // be visible, not both.
    hint_ = place(banner_, textLabel({}, kTextScale, kBenchInk, {.align = HAlign::Center}), {middle, kTextY});
    buildCostRow();
    // This frame must exist before buildStrengthenSlots(), which measures the connecting line and
    // the arrow from it.
    target_.frame = place(banner_, sprite("ui_smithy_banner_target.png"), {isStrengthening() ? 254 : 270, kSlotY}, 1);
    place(banner_, sprite("ui_smithy_icon_target.png"), {target_.frame->getPositionX(), kCaptionY});
    if (isStrengthening()) {
        buildRateRow();
        buildStrengthenSlots();
    } else {
        buildAttributeBanners();
    }

    const std::string picture = isStrengthening() ? "ui_smithy_btn_strengthen" : "ui_smithy_btn_remodel";
    // The handler is optional and runs after every tap, whether or not the work was done, since
    // doAction() reports nothing back.
    const auto act = [this] {
        doAction();
        if (confirmHandler) confirmHandler();
    };
    actionButton_ = pictureButton(picture + ".png", withTapSound(act), {.disabled = picture + "_disable.png"});
    place(banner_, actionButton_, {middle, 30}, anchor::kBottom);
    return banner_;
}

void CampSmithLayer::buildCostRow() {
    currencyIcon_ = Sprite::create();
    showIcon(currencyIcon_, "symbol_gaming_money.png");
    // The "9999" reserves room, as rowOf() measures its parts just once. The label comes last in
    // the row, so a longer or shorter price moves none of the other parts.
    costLabel_ = textLabel("9999", kTextScale, kBenchInk);
    costRow_ = rowOf({textLabel(localText(kCostText), kTextScale, kBenchInk), currencyIcon_, costLabel_});
    // Strengthening moves the cost to the right to leave room for the rate row, which starts at
    // 210.
    if (isStrengthening()) {
        place(banner_, costRow_, {430, kTextY}, anchor::kLeft);
    } else {
        place(banner_, costRow_, {widthOf(banner_) / 2, kTextY}, anchor::kCentre);
    }
}

void CampSmithLayer::buildRateRow() {
    rateLabel_ = textLabel("9999", kTextScale, kBenchInk);
    rateRow_ = rowOf({textLabel(localText(kRateText), kTextScale, kBenchInk), rateLabel_});
    place(banner_, rateRow_, {210, kTextY}, anchor::kLeft);
}

void CampSmithLayer::buildStrengthenSlots() {
    constexpr float kMaterialX = 399;
    constexpr float kBlessingX = 533;
    const Rect target = target_.frame->getBoundingBox();

    place(banner_, sprite("ui_smithy_icon_line.png"), {target.maxX() - 15, kSlotY}, anchor::kLeft);
    // The arrow stands halfway between the two slots: a target centred on 254 and the material at
    // 399 give 326.5.
    place(banner_, sprite("ui_smithy_icon_arrow.png"), {(target.centre().x + kMaterialX) / 2, kCaptionY});
    material_.frame = place(banner_, sprite("ui_smithy_banner_material.png"), {kMaterialX, kSlotY}, 1);
    place(banner_, sprite("ui_smithy_icon_material.png"), {kMaterialX, kCaptionY});

    place(banner_, sprite("ui_smithy_icon_line.png"), {kBlessingX - 67, kSlotY});
    place(banner_, sprite("ui_smithy_icon_plus.png"), {kBlessingX - 60, kCaptionY});
    blessing_.frame = place(banner_, sprite("ui_smithy_banner_material.png"), {kBlessingX, kSlotY}, 1);
    place(banner_, sprite("ui_smithy_icon_bottle.png"), {kBlessingX, kCaptionY});
}

// The order of the tests matters. An empty target is ruled out first because the level is read
// from its goods, and a piece at the highest level is reported even when a material already lies
// beside it.
std::optional<int> CampSmithLayer::missingStepText() const {
    if (!target_) return kPlaceTargetText;
    if (!isStrengthening())
        return selectedAttribute_ == kNoAttribute ? std::optional(kChooseAttributeText) : std::nullopt;
    if (target_.goods()->strengthen_level >= kMaxStrengthenLevel) return kFullyStrengthenedText;
    if (!material_) return kPlaceMaterialText;
    return std::nullopt;
}

void CampSmithLayer::updateIndicateText() {
    // While a step is missing, this returns before the price is worked out, so actionCost_ and
    // costIsGold_ keep their previous values.
    if (const std::optional<int> text = missingStepText()) return showHint(*text);
    hint_->setVisible(false);
    costRow_->setVisible(true);
    actionCost_ = getActionCost(&costIsGold_);
    // When props pay, the label shows how many of them are needed instead of the price in
    // actionCost_.
    costLabel_->setText(std::to_string(currency() == Currency::Props ? canUseRemodelProps() : actionCost_));
    updateCurrencyIcon();
    if (!rateRow_) return;
    rateRow_->setVisible(true);
    rateLabel_->setText(fmt::format("{}%", getFinalStrengthenSuccessRate()));
}

// Shows the outcome in place of the price until the next call of the overload without arguments.
void CampSmithLayer::updateIndicateText(bool success) { showHint(success ? kSuccessText : kFailureText); }

void CampSmithLayer::showHint(int textId) {
    costRow_->setVisible(false);
    if (rateRow_) rateRow_->setVisible(false);
    hint_->setVisible(true);
    hint_->setText(localText(textId));
}

void CampSmithLayer::updateCurrencyIcon() {
    // Indexed by the numeric value of Currency, so the pictures must stay in the order of its
    // enumerators.
    constexpr const char* kByCurrency[] = {"symbol_gaming_money.png", "symbol_gaming_diamond.png", "symbol_ore.png",
                                           "symbol_gaming_equipment.png"};
    showIcon(currencyIcon_, kByCurrency[static_cast<int>(currency())]);
}

// The negation asks whether the optional is empty, which means that no step is missing; it does
// not test the text id.
void CampSmithLayer::updateActionButtonStatus() { actionButton_->setEnabled(isShown && !missingStepText()); }
