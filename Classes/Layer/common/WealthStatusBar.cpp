/*
 * Draws the currency strip and keeps its numbers equal to the game state. init builds a hidden
 * panel for each currency, reveals the ones its type asks for and follows those, plus gold.
 * Following means reading the balance once and then listening for its event, and both ways end in
 * setValue. setValue floats the difference upwards, updates the label and passes the number to
 * shown_balances. The order of the enum, of kKinds and of the panels must stay the same, because
 * one index serves them all.
 */
#include "Layer/common/WealthStatusBar.h"

#include <optional>

#include "Layer/common/ExtendedRectMenuItemSprite.h"
#include "foundation/MyUtil.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kNumberScale = 0.75f;
constexpr float kMargin = 20;
constexpr int kStoreZ = 998;

using Counter = GameController::Counter;

// Describes how one currency is drawn, read and watched. The event has a second use: together with
// the mode it identifies the balance in shown_balances.
struct CurrencyKind {
    const char* picture;
    bool onTheRight;
    const char* event;
    /// Nothing when the save could not be read just now.
    std::optional<int> (*read)(const GameController& game, TOLM_MODE mode);
    /// Whether each mode keeps its own balance.
    bool byMode;
};

/// In the order of `WealthStatusBar::Currency`.
constexpr CurrencyKind kKinds[] = {
    {"ui_banner_itemlist_moneyinfo.png", false, SET_GOLD_EVENT,
     [](auto& game, auto mode) { return game.knownGold(mode); }, true},
    {"ui_banner_itemlist_geminfo.png", true, SET_DIAMOND_EVENT,
     [](auto&, auto) { return GameController::knownDiamond(); }, false},
    {"ui_banner_itemlist_dreamcrystal.png", true, SET_DREAMSCORE_EVENT,
     [](auto&, auto) { return GameController::knownDreamScore(); }, false},
    {"ui_banner_itemlist_ordinary.png", false, SET_ERMN_EVENT,
     [](auto& game, auto mode) { return game.knownCounter(Counter::Ermn, mode); }, true},
    {"ui_banner_itemlist_senior.png", true, SET_ERMS_EVENT,
     [](auto& game, auto mode) { return game.knownCounter(Counter::Erms, mode); }, true},
    {"ui_banner_itemlist_ore.png", false, SET_STRENGTHENING_STONE,
     [](auto& game, auto mode) { return game.knownCounter(Counter::StrengtheningStone, mode); }, true},
    {"ui_banner_itemlist_hammer.png", false, SET_MODIFICATION_HAMMER,
     [](auto& game, auto mode) { return game.knownCounter(Counter::ModificationHammer, mode); }, true},
};

}  // namespace

// Each pair joins a currency of the left place with one of the right. Two from the same side would
// be drawn on top of each other, since buildPanels knows only these two places.
std::vector<WealthStatusBar::Currency> WealthStatusBar::shownBy(Type type) {
    switch (type) {
        case Type::Dream: return {kGold, kDreamScore};
        case Type::RepairMaterials: return {kErmn, kErms};
        case Type::Strengthening: return {kStone};
        case Type::Remodelling: return {kHammer, kDiamond};
        default: return {kGold, kDiamond};
    }
}

bool WealthStatusBar::init(Type type) {
    const GameController& game = *GameController::getInstance();
    // Outside the dungeon the balances of the normal mode are shown, whichever mode was chosen
    // last.
    mode_ = game.currentScene == GameScene::Dungeon ? game.getChooseTolmMode() : TOLM_MODE_NORMAL;
    loadSheets({"game_general_bag.plist"});
    // The sheet must be loaded before the panels take their pictures, and the plus button needs
    // the diamond panel to hang on.
    buildPanels();
    buildPlusButton();

    float width = kMargin;
    for (const Currency currency : shownBy(type)) {
        panels_[currency].picture->setVisible(true);
        width += widthOf(panels_[currency].picture);
        // Gold is left to the call after the loop, which follows it even when its panel stays
        // hidden. Following it here too would register a second listener and handle each gold
        // event twice.
        if (currency != kGold) follow(currency);
    }
    follow(kGold);
    // The workshops place their bar by its left end and count on it having no width.
    setContentSize({type == Type::RepairMaterials ? 0 : width, heightOf(panels_[kDiamond].picture)});
    return true;
}

void WealthStatusBar::buildPanels() {
    // The right place begins 10 past the width of the gold picture, whichever currency stands on
    // the left.
    const float rightX = pictureSize(kKinds[kGold].picture).width + 10;
    for (int currency = 0; currency < kCurrencyCount; ++currency) {
        const CurrencyKind& kind = kKinds[currency];
        Panel& panel = panels_[currency];
        panel.picture =
            place(this, hidden(sprite(kind.picture)), {kind.onTheRight ? rightX : 0, 0}, anchor::kBottomLeft);
        panel.label =
            place(panel.picture, numberLabel({}, kNumberScale), {42, 0.44f * heightOf(panel.picture)}, anchor::kLeft);
    }
}

void WealthStatusBar::buildPlusButton() {
    constexpr const char* kPlus = "ui_banner_itemlist_geminfo_plus.png";
    const auto openStore = [](MenuItem* plus) {
        // The button stays disabled until the store's callback enables it again, so that a second
        // tap cannot open another store. The callback is tied to the button, which may be gone by
        // then.
        plus->setEnabled(false);
        screens().openStore(kStoreDefaultTab, kStoreZ, whileAlive(plus, [plus] { plus->setEnabled(true); }));
        playTapSound();
    };

    // As a child of the diamond panel the button is hidden along with it, so strips without
    // diamonds offer no way to the store.
    Node* panel = panels_[kDiamond].picture;
    auto* plus = ExtendedRectMenuItemSprite::create(sprite(kPlus), scaled(sprite(kPlus), 1.1f), nullptr, openStore);
    // The item gets the size of the whole panel, while the plus picture keeps its own size near
    // the right edge.
    plus->setExtendedSize(panel->getContentSize());
    plus->setSpriteAnchorPoint(anchor::kCentre);
    plus->setSpritePosition({widthOf(panel) - 3 - pictureSize(kPlus).width / 2, heightOf(panel) / 2});
    placeCentred(panel, Button::create(plus));
}

shown_balances::Balance WealthStatusBar::balanceOf(Currency currency) const {
    // Balances shared by the modes use 0 in place of the mode, so that they are remembered once
    // and not per mode.
    return {kKinds[currency].event, kKinds[currency].byMode ? mode_ : 0};
}

void WealthStatusBar::follow(Currency currency) {
    const GameController& game = *GameController::getInstance();
    // Without a value the label stays empty until the first event arrives. The player is told only
    // for a visible panel, so a hidden gold panel fails silently.
    if (const std::optional<int> value = shown_balances::shown(balanceOf(currency), kKinds[currency].read(game, mode_)))
        setValue(currency, *value);
    else if (panels_[currency].picture->isVisible())
        tellSaveHeld();
    // Not a listener of this node: the numbers must stay right while a popup has paused the screen.
    listeners_.push_back(events::listen(
        kKinds[currency].event, [this, currency](const Event& event) { setValue(currency, event.value<int>()); }));
}

WealthStatusBar::~WealthStatusBar() {
    // The listeners hold a plain pointer to this bar and do not end with the node, so they must be
    // removed before it is gone.
    for (Listener* listener : listeners_) listener->remove();
}

void WealthStatusBar::setValue(Currency currency, int value) {
    Panel& panel = panels_[currency];
    // Panels start at 0, so the first value appears without a floating change, and so does a rise
    // from an empty balance. The difference has to be taken before panel.value is overwritten: 500
    // followed by 450 floats -50.
    if (panel.value != 0) {
        const Rect box = panel.picture->getBoundingBox();
        // The label's box is relative to its panel, so the panel's own left edge is added to get a
        // position in the bar.
        const Vec2 from{box.minX() + panel.label->getBoundingBox().minX(), box.centre().y};
        animateForModified(value - panel.value, from, from + Vec2{0, box.size.height});
    }
    panel.value = value;
    panel.label->setText(MyUtil::getAdjustedNumberStringB(value));
    shown_balances::remember(balanceOf(currency), value);
}

void WealthStatusBar::animateForModified(int delta, Vec2 from, Vec2 to) {
    // A gain needs its plus sign written out, while to_string already brings the minus. The label
    // rises for 0.35 seconds, fades for another 0.35 and then removes itself.
    Label* change = delta > 0 ? numberLabel(fmt::format("+{}", delta), kNumberScale, {172, 198, 53})
                              : numberLabel(std::to_string(delta), kNumberScale, {206, 86, 86});
    place(this, change, from, anchor::kLeft);
    change->runAction(act::sequence({act::moveTo(0.35f, to), act::fadeOut(0.35f), act::removeSelf()}));
}
