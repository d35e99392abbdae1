/*
 * Lets the player pick a level, read about it and pay gold to hire the explorer. Taps on the
 * tagged buttons meet in clickFunction, which either marks a level and redraws the detail panel or
 * goes on to hire. Whether the explorer is hired and how much gold is left are kept outside the
 * layer, so the texts and the hire button are built from them afresh after a purchase.
 */
#include "Layer/events/ExplorerLayer.h"

#include <fmt/format.h>

#include "Layer/common/TipsLayer.h"
#include "foundation/CommonSounds.h"
#include "foundation/CommonTexts.h"
#include "foundation/MyUtil.h"
#include "foundation/Notices.h"
#include "foundation/SoundController.h"
#include "foundation/XqUtils.h"
#include "managers/events/ExplorerHire.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr std::initializer_list<const char*> kSheets{"ui_explore.plist", "ui_explore_btn_achievement.plist",
                                                     "general_equip_detail.plist", "game_general_bag.plist"};
constexpr int kLevels = explorer_hire::kLevels;
// Level buttons carry 100, 200 and 300, and clickFunction divides the tag to get the level back.
// kHireTag has to differ from these: a fourth level would be tagged 400 and hire on a tap.
constexpr int kTagPerLevel = 100;
constexpr int kHireTag = 400;

// Titles and descriptions are numbered by level, starting at 1: level 3 has title 521164 and
// description 521167.
constexpr int kFirstTitleText = 521162;
constexpr int kFirstDescriptionText = 521165;
constexpr int kFirstOfferText = 521168, kLastOfferText = 521171;
// The third follows directly on the two before it, so it can serve as a wider upper bound in
// drawGreeting.
constexpr int kFirstHiredText = 521172, kLastHiredText = 521173, kJustHiredText = 521174;

constexpr Color kInk{42, 28, 11};
constexpr Color kLossColor{206, 86, 86};
constexpr Color kGainColor{172, 198, 53};

using explorer_hire::goldMode;
using explorer_hire::isHired;

std::string goldText() { return MyUtil::getAdjustedNumberStringB(game().getGold(goldMode())); }

// The bound matters only once the explorer is hired; before that an offer is drawn and it is
// ignored.
std::string drawGreeting(int lastHiredText) {
    return localText(isHired() ? XqUtils::getRandomInt(kFirstHiredText, lastHiredText)
                               : XqUtils::getRandomInt(kFirstOfferText, kLastOfferText));
}

}  // namespace

ExplorerLayer::ExplorerLayer() {
    loadSheets(kSheets);
    loadSheets({"general_ui_symbol.plist"});
}

ExplorerLayer::~ExplorerLayer() { unloadSheets(kSheets); }

bool ExplorerLayer::init() {
    if (!SlideInUILayer::init()) return false;
    listenToTouches(true);
    return true;
}

int ExplorerLayer::getCost(int level) { return explorer_hire::cost(level); }

// Panels

Node* ExplorerLayer::createNodeAtDirection(UIDirection direction) {
    switch (direction) {
        case UIDirection::Top: return createGreeting();
        case UIDirection::Bottom: return createLevels();
        case UIDirection::Right: return createDetail();
        default: return nullptr;
    }
}

// Only the greeting is shifted for an inset here; createLevels and createDetail work the bottom
// inset into their own size and position.
Vec2 ExplorerLayer::restShift(UIDirection direction) const {
    return direction == UIDirection::Top ? Vec2{0, -topInset()} : Vec2{};
}

Node* ExplorerLayer::createGreeting() {
    Sprite* bubble = sprite("ui_explore_dialogue.png");
    Node* panel = edgePanel(bubble->getContentSize(), {windowCentre().x, windowSize().height}, anchor::kTop);
    placeCentred(panel, bubble);
    greetingLabel =
        placeCentred(bubble, textLabel(drawGreeting(kLastHiredText), 0.7f, kInk, {.wrap = widthOf(bubble) - 100}));
    return panel;
}

Node* ExplorerLayer::createLevels() {
    levelPanel = sprite("ui_explore_banner.png");
    // The extra height lies under the banner, which hangs from the panel's top edge. The panel
    // starts 24 below the window, so the banner ends 54 - 24 = 30 above the bottom inset.
    const Size size{widthOf(levelPanel), heightOf(levelPanel) + 54 + bottomInset()};
    Node* panel = edgePanel(size, {windowCentre().x, -24}, anchor::kBottom);
    place(panel, levelPanel, pointOn(panel, 0.5f, 1), anchor::kTop);

    selectMarker = place(levelPanel, hidden(loopingSkeleton("tolm_effect_ui_01", "idle")), {}, 999);
    selectMarker->setCompleteListener([this](const ClipEvent& event) {
        if (event.track == 1) selectMarker->setAnimation(0, "idle", true);
    });
    for (int level = 1; level <= kLevels; ++level) addLevel(level);

    goldStrip =
        place(levelPanel, sprite("ui_banner_itemlist_moneyinfo.png"), pointOn(levelPanel, 0, 1), anchor::kBottomLeft);
    goldLabel = place(goldStrip, numberLabel(goldText(), 0.75f), {42, heightOf(goldStrip) * 0.44f}, anchor::kLeft);
    return panel;
}

void ExplorerLayer::addLevel(int level) {
    Node* button = taggedButton(fmt::format("ui_explore_money_{}.png", level), level * kTagPerLevel);
    const float x = widthOf(levelPanel) / 2 + (level - 2) * (widthOf(button) + 12);
    place(levelPanel, button, {x, 190});

    Sprite* coin = scaled(sprite("symbol_gaming_money.png"), 0.8f);
    const Label* price = place(coin, numberLabel(MyUtil::getAdjustedNumberStringB(getCost(level))),
                               {40, heightOf(coin) / 2}, anchor::kLeft);
    // Centres coin and price as one under the button. The price starts 40 into the coin and shares
    // its scale, so a price 60 wide makes the pair (40 + 60) * 0.8 = 80 wide, and the coin starts
    // at x - 40.
    place(levelPanel, coin, {x - (40 + widthOf(price)) * coin->getScale() / 2, 55}, anchor::kLeft);
}

Node* ExplorerLayer::createDetail() {
    // Starts out empty: the texts and the hire button come with the first choice of a level, so
    // hire cannot be tapped while selectedLevel is 0.
    detailPanel = sprite("ui_banner_iteminfo_shop.png");
    Node* panel = edgePanel(detailPanel->getContentSize(), {windowSize().width - 10, rightNodeMinY + bottomInset()},
                            anchor::kBottomRight);
    placeCentred(panel, detailPanel);
    return panel;
}

Node* ExplorerLayer::taggedButton(const std::string& picture, int tag, bool enabled) {
    Button* button = pictureButton(picture, [this](MenuItem* item) { clickFunction(item->getParent()); },
                                   {.pressedScale = tag == kHireTag ? 1.1f : 1});
    button->setTag(tag);
    button->setEnabled(enabled);
    return button;
}

void ExplorerLayer::refreshDetail() {
    detailPanel->removeAllChildren();
    const auto [width, height] = detailPanel->getContentSize();
    const auto textOfLevel = [this](int first) {
        return selectedLevel == 0 ? "" : localText(first + selectedLevel - 1);
    };

    Label* title =
        place(detailPanel, textLabel(textOfLevel(kFirstTitleText), 0.9f, kDarkInk), {width / 2, height - 38});
    // Shrinks a long title in proportion: one 500 wide where 400 fits gets the scale 0.9 * 400 /
    // 500 = 0.72.
    if (widthOf(title) > width - 50) title->setScale(0.9f * (width - 50) / widthOf(title));
    place(detailPanel,
          textLabel(textOfLevel(kFirstDescriptionText), 0.8f, kBrownInk, {.dimensions = {width - 60, height - 72}}),
          {35, height - 72}, anchor::kTopLeft);

    const char* picture = isHired() ? "ui_explore_btn_achievement -disable.png" : "ui_explore_btn_achievement.png";
    place(detailPanel, taggedButton(picture, kHireTag, !isHired()), {width / 2, 42});
}

// Runs after a successful hire, while selectedLevel still names the level paid for, since the
// floating loss takes its amount from there.
void ExplorerLayer::refreshOther() {
    greetingLabel->setText(drawGreeting(kJustHiredText));
    goldLabel->setText(goldText());
    const Vec2 from = goldStrip->convertToWorldSpace({goldLabel->getPositionX(), heightOf(goldStrip) / 2});
    animateForModified(-getCost(selectedLevel), from, from + Vec2{0, heightOf(goldStrip)});
}

void ExplorerLayer::animateForModified(int amount, Vec2 from, Vec2 to) {
    const bool gain = amount > 0;
    Label* label = numberLabel((gain ? "+" : "") + std::to_string(amount), 0.75f, gain ? kGainColor : kLossColor);
    place(this, label, from, anchor::kLeft)
        ->runAction(act::sequence({act::moveTo(0.35f, to), act::fadeOut(0.35f), act::removeSelf()}));
}

// Input

void ExplorerLayer::clickFunction(Node* button) {
    playTapSound();
    // Tested before the division, which would turn 400 into level 4.
    if (button->getTag() == kHireTag) return hire();

    const int level = button->getTag() / kTagPerLevel;
    // Stores the new level and compares the old one in one step; a second tap on the chosen level
    // changes nothing.
    if (std::exchange(selectedLevel, level) == level) return;
    selectMarker->setVisible(true);
    selectMarker->setPosition(button->getPosition() + Vec2{3, 0});
    selectMarker->setAnimation(0, "trigger", false);
    refreshDetail();
}

void ExplorerLayer::hire() {
    // Only Hired leaves the switch; the other outcomes return with the choice and the panels as
    // they were.
    switch (explorer_hire::hire(selectedLevel)) {
        case explorer_hire::Outcome::AlreadyHired: return;
        case explorer_hire::Outcome::TooLittleGold: TipsLayer::tell(localText(kTooLittleGoldText)); return;
        case explorer_hire::Outcome::NotSaved: tellNotSaved(); return;
        case explorer_hire::Outcome::Held: tellSaveHeld(); return;
        case explorer_hire::Outcome::Unreadable: return;
        case explorer_hire::Outcome::Hired: break;
    }
    SoundController::PlaySoundWithType(kTradeSound);
    refreshOther();
    refreshDetail();
}

void ExplorerLayer::onTouchEnded(const Touch& touch) {
    if (isShown && isOutsidePanels(touch)) cancel();
}
