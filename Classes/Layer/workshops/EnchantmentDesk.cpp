/*
 * Lays out the enchanting desk and shows on it what the current offer would bring. Creation
 * follows a fixed order, because the result panels are placed around the rate banner and the slots
 * beside the confirm button. Later updates read the slots and offer_: the indicator names the
 * missing step, the panels and the coloured bar show the possible results, and the button opens
 * once everything is in place and affordable.
 */
#include <cmath>

#include "Layer/workshops/EnchantmentLayer.h"
#include "engine/render/NineSlice.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kGuideStep = 1000021;
constexpr int kPlaceEquipmentText = 700001;
constexpr int kPlaceMaterialText = 700002;
constexpr int kLacksMpText = 521031;

constexpr const char* kEmptyResult = "ui_enchant_enchantinfo_unable.png";
constexpr Color kWarningInk{116, 29, 29};
constexpr Color kSuccessInk{255, 246, 214};
constexpr Color kResultColors[] = {{207, 67, 67},  {201, 127, 83}, {240, 199, 74},
                                   {184, 217, 50}, {81, 202, 121}, {74, 160, 192}};

/// Answers where the next segment begins.
float addRateSegment(Node* bar, float left, int rate, Color color) {
    NineSlice* segment = NineSlice::createWithFrameName("ui_enchant_banner_successrate_2.png");
    // The segment takes its percentage of the bar: a rate of 25 on a bar 410 wide gives 102.5.
    segment->setContentSize({widthOf(bar) * rate / 100, heightOf(bar)});
    segment->setColor(color);
    place(bar, segment, {left, heightOf(bar) / 2}, anchor::kLeft);
    placeCentred(segment, numberLabel(fmt::format("{}%", rate), 0.5f));
    // Cutting off the fraction keeps each start on a whole unit. Two such segments of 102.5 begin
    // at 0 and 102, and a third would begin at 204.
    return std::trunc(left + widthOf(segment));
}

}  // namespace

Node* EnchantmentLayer::createWorkbench() {
    Sprite* top = sprite("ui_enchant_banner.png");
    desk_ = Node::create();
    desk_->setContentSize(top->getContentSize());
    desk_->setAnchorPoint(anchor::kTop);
    desk_->setPosition(windowCentre().x, windowSize().height);
    placeCentred(desk_, top);

    buildRateBanner();
    buildResultPanels();
    buildConfirmButton();
    buildSlots();
    return desk_;
}

Vec2 EnchantmentLayer::restShift(UIDirection direction) const {
    // Only the top panel is moved, down by the inset; the other directions rest where they are.
    return direction == UIDirection::Top ? Vec2{0, -topInset()} : Vec2{};
}

void EnchantmentLayer::nodeDidShow() { showGuide(kGuideStep, panelRect(UIDirection::Top).centre()); }

void EnchantmentLayer::buildRateBanner() {
    rateBanner_ = place(desk_, sprite("ui_enchant_banner_successrate_1.png"), pointOn(desk_, 0.5f, 0.75f), 1);
    // The segments get a node of their own, as large as the banner, so that removing all its
    // children leaves the frame and the indicator alone.
    rateBar_ = place(rateBanner_, Node::create(), {});
    rateBar_->setContentSize(rateBanner_->getContentSize());

    // Lies above the bar, so the indicator's text and the glow appear in front of the coloured
    // segments.
    Sprite* frame = placeCentred(rateBanner_, sprite("ui_enchant_banner_successrate_3.png"), 1);
    indicator_ = placeCentred(frame, textLabel(localText(kPlaceEquipmentText), 0.65f, kDarkInk));
    resultGlow_ = placeCentred(frame, hidden(loopingSkeleton("fx_enchant_tube", "fx_enchant_textlight")));
}

/// Three columns, each with one panel above the bar and one below it.
void EnchantmentLayer::buildResultPanels() {
    constexpr float kMargin = 95;
    const float width = pictureSize(kEmptyResult).width;
    // The space left by the margins and three panels is split into four equal gaps. A desk 960
    // wide with panels of 200 gives (960 - 190 - 600) / 4 = 42.5.
    const float gap = (widthOf(desk_) - 2 * kMargin - 3 * width) / 4;
    const Rect bar = rateBanner_->getBoundingBox();
    for (int i = 0; i < kResultPanels; ++i) {
        const bool above = i % 2 == 0;
        // The integer division i / 2 gives the column and must come before the multiplication.
        // Panel 3 is odd and so lies below the bar in column 1; with a gap of 42.5 and a width of
        // 200 its left edge is 95 + 42.5 + 242.5 = 380.
        const Vec2 corner{std::trunc(kMargin + gap + i / 2 * (gap + width)),
                          std::trunc(above ? bar.maxY() + 10 : bar.minY() - 10)};
        auto& [ground, label] = resultPanels_[i];
        ground = place(desk_, sprite(kEmptyResult), corner, above ? anchor::kBottomLeft : anchor::kTopLeft, 1);
        label = placeCentred(ground,
                             hidden(textLabel({}, 0.6f, {248, 239, 205}, {.align = HAlign::Center, .wrap = width})));
    }
}

void EnchantmentLayer::buildConfirmButton() {
    confirmButton_ = pictureButton("btn_enchant_enchantconfirm.png", withTapSound([this] { doEnchantment(); }),
                                   {.disabled = "btn_enchant_enchantconfirm_disable.png"});
    // Starts disabled, as the slots are still empty; updateConfirmButton() decides from then on.
    place(desk_, confirmButton_, pointOn(desk_, 0.5f, 0.05f), anchor::kBottom)->setEnabled(false);

    Sprite* icon = scaled(sprite("symbol_gaming_mp.png"), 0.8f);
    place(confirmButton_, icon, pointOn(confirmButton_, 0.15f, 0.55f) + Vec2{widthOf(icon) / 2, 0});
    // Anchored at its left against the icon, so a longer cost grows to the right. It stays empty
    // until updateEnchantmentResultInfo() first writes the cost.
    mpLabel_ = place(confirmButton_, numberLabel({}, 0.8f), {icon->getBoundingBox().maxX(), icon->getPositionY()},
                     anchor::kLeft);
}

void EnchantmentLayer::buildSlots() {
    const Rect button = confirmButton_->getBoundingBox();
    equipment_.frame =
        place(desk_, sprite("ui_enchant_slot_equipment.png"), {button.minX(), button.maxY() + 5}, anchor::kBottomRight);

    const float y = std::trunc(equipment_.frame->getBoundingBox().centre().y);
    // The arrow starts the chain in which each material slot begins at the right edge of the node
    // before it. Resizing one picture therefore moves all that follow.
    const Node* previous = place(desk_, sprite("ui_enchant_icon_arrow.png"), {button.minX(), y}, anchor::kLeft);
    for (Slot& slot : materials_) {
        const float x = std::trunc(previous->getBoundingBox().maxX());
        previous = slot.frame = place(desk_, sprite("ui_enchant_slot_material.png"), {x, y}, anchor::kLeft);
    }
}

void EnchantmentLayer::updateIndicatorText() {
    using enum EnchantmentIndicateType;
    // The glow belongs to a success message alone, so a return to the ordinary hints has to switch
    // it off.
    resultGlow_->setVisible(false);
    // Missing equipment is named before missing material, even when materials already lie there.
    updateIndicatorText(!equipment_ ? NeedsEquipment : placedMaterials().empty() ? NeedsMaterial : Ready);
}

void EnchantmentLayer::updateIndicatorText(EnchantmentIndicateType type) {
    using enum EnchantmentIndicateType;
    indicator_->setColor(type == LacksMp ? kWarningInk : type == Success ? kSuccessInk : kDarkInk);
    switch (type) {
        case Ready: return indicator_->setText({});
        case NeedsEquipment: return indicator_->setText(localText(kPlaceEquipmentText));
        case NeedsMaterial: return indicator_->setText(localText(kPlaceMaterialText));
        case LacksMp: return indicator_->setText(localText(kLacksMpText));
        // The text of a success varies, so it is left to updateIndicatorWithSuccessText(), which
        // writes it after this call has set the colour.
        case Success: return;
    }
}

void EnchantmentLayer::updateIndicatorWithSuccessText(const std::string& text) {
    updateIndicatorText(EnchantmentIndicateType::Success);
    indicator_->setText(text);
    resultGlow_->setVisible(true);
}

void EnchantmentLayer::removeEnchantmentResultInfo() {
    rateBar_->removeAllChildren();
    for (const auto& [ground, label] : resultPanels_) {
        ground->setFrameName(kEmptyResult);
        // White takes away the tint that the last result gave the panel.
        ground->setColor(colors::kWhite);
        label->setVisible(false);
    }
}

void EnchantmentLayer::updateEnchantmentResultInfo() {
    // Segments are only ever added to the bar, so without this step the old ones would remain
    // among the new.
    removeEnchantmentResultInfo();
    updateEnchantmentResultDatas();
    mpLabel_->setText(std::to_string(offer_.mpCost));
    // The cost is already written at this point. A player who cannot pay it sees the number, while
    // the panels and the bar stay empty.
    if (!canAfford()) return;

    float left = 0;
    // The index serves the panels and kResultColors alike, so an offer must not hold more entries
    // than either; there are six colours. The shared colour ties each panel to its segment.
    for (int i = 0; i < std::ssize(offer_.entries); ++i) {
        const auto& [ground, label] = resultPanels_[i];
        ground->setFrameName("ui_enchant_enchantinfo_enable.png");
        ground->setColor(kResultColors[i]);
        label->setText(offer_.entries[i].rangeText);
        label->setVisible(true);

        // A divider stands at the start of every segment but the first, one level higher so that
        // the segment added next does not cover it.
        if (i > 0)
            place(rateBar_, sprite("ui_enchant_banner_successrate_line.png"), {left, heightOf(rateBar_) / 2},
                  anchor::kLeft, 1);
        left = addRateSegment(rateBar_, left, offer_.entries[i].rate, kResultColors[i]);
    }
}

void EnchantmentLayer::updateConfirmButton() {
    const bool complete = equipment_ && !placedMaterials().empty();
    confirmButton_->setEnabled(complete && canAfford());
    // The lack of MP is mentioned only once the slots are complete, so it does not hide the hint
    // for a missing step. It replaces the indicator's text, and a later updateIndicatorText()
    // without arguments would overwrite it.
    if (complete && !canAfford()) updateIndicatorText(EnchantmentIndicateType::LacksMp);
}
