/*
 * Builds the frame around three card screens and swaps the one inside it. create runs initView,
 * which loads the picture sheets and lets createView lay out the background, currency labels, tab
 * buttons and panel. A tab button sets currentTab_ and calls switchTabToType, which discards the
 * shown screen and builds the chosen one through showTab. The panel's vertical scale is passed to
 * each new screen as its height factor, so the panel has to exist first.
 */
#include "Layer/cards/MonsterCardRootLayer.h"

#include <algorithm>

#include "Layer/cards/CardWidgets.h"
#include "Layer/cards/MonsterCardLayer.h"
#include "Layer/cards/MonsterCardMosaicLayer.h"
#include "Layer/cards/MonsterCastingCardLayer.h"
#include "Layer/common/BaseLayer.h"
#include "Layer/common/HelperLayer.h"
#include "foundation/DataController.h"
#include "managers/cards/MonsterCardManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kDesignHeight = 1136, kDesignWidth = 640;
// Insets beyond these limits do not push the bars any further: a top inset of 140 moves the top
// bar down by 127.
constexpr float kTopInsetCap = 127, kBottomInsetCap = 32;

/// The pressed picture is the same, and the disabled one shows the chosen tab.
Button* tabButton(const std::string& stem, std::function<void()> action) {
    return pictureButton(stem + ".png", [action = std::move(action)](MenuItem*) { action(); },
                         {.disabled = stem + "_selected.png", .pressed = stem + ".png", .pressedScale = 1});
}

Button* pressButton(const std::string& picture, std::function<void()> action) {
    return pictureButton(picture, [action = std::move(action)](MenuItem*) { action(); });
}

// Returns the number label, not the bar, so that the caller can rewrite the amount later. The
// label is anchored on its left and longer numbers grow away from the symbol.
Label* currencyBar(Node* parent, Vec2 at, const char* symbol, int amount) {
    Sprite* bar = place(parent, sprite("ui_card_currencybar.png"), at, anchor::kLeft);
    place(bar, sprite(symbol), {24, heightOf(bar) / 2});
    return place(bar, numberLabel(std::to_string(amount), 0.75f), {60, heightOf(bar) / 2}, anchor::kLeft);
}

}  // namespace

MonsterCardRootLayer* MonsterCardRootLayer::create() {
    auto* screen = make<MonsterCardRootLayer>();
    screen->initView();
    return screen;
}

MonsterCardRootLayer::~MonsterCardRootLayer() { unloadSheets({"card_ui.plist"}); }

bool MonsterCardRootLayer::initView() {
    BaseLayer::staysOnBack(this);
    // The sheets come before createView, which places pictures and measures some of them by name.
    loadSheets({"card_ui.plist", "camp_general_iapshop.plist", "ui_tips.plist", "card_btn_ui.plist",
                "general_ui_symbol.plist"});
    swallowTouches(this);
    createView();
    return true;
}

void MonsterCardRootLayer::createView() {
    const Size window = windowSize();
    const float width = window.width, height = window.height;
    const float top = std::min(topInset(), kTopInsetCap), bottom = std::min(bottomInset(), kBottomInsetCap);

    background_ = place(this, sprite("ui_card_bg_0.png"), {width / 2, height / 2});
    // Stretches the height alone: a window 1420 high gives 1420 / 1136 = 1.25.
    background_->setScaleY(height / kDesignHeight);
    Sprite* topBar = place(this, sprite("ui_card_bg_up.png"), {width / 2, height - 68 - top}, anchor::kBottom);
    const Vec2 goldAt{widthOf(topBar) / 2 - 292, 32};
    goldLabel_ = currencyBar(topBar, goldAt, "symbol_gaming_money.png", game().getGold(TOLM_MODE_NORMAL));
    // The second bar starts 28 after the first one's picture ends, so a wider picture moves it
    // along.
    diamondLabel_ = currencyBar(topBar, {goldAt.x + pictureSize("ui_card_currencybar.png").width + 28, goldAt.y},
                                "symbol_gaming_diamond.png", GameController::getDiamond(DataController::DB_NAME));
    // The new balance travels in the event as an int and the store is not read again; whoever
    // posts this event has to send the total, not the change.
    listen("SET_DIAMOND_EVENT",
           [this](const Event& event) { diamondLabel_->setText(std::to_string(event.value<int>())); });
    listen("SET_GOLD_EVENT", [this](const Event& event) { goldLabel_->setText(std::to_string(event.value<int>())); });
    Sprite* decoration =
        place(this, sprite("ui_card_decoration.png"), {width, topBar->getPositionY() + 7}, anchor::kBottomRight);

    // The order matters: switchTabToType picks the buttons by index 0, 1 and 2, which differ from
    // the Tab values 1, 3 and 4.
    tabs_ = {tabButton("ui_card_btn_card", [this] { switchTabToCard(); }),
             tabButton("ui_card_btn_mosaic", [this] { switchTabToMosaic(); }),
             tabButton("ui_card_btn_casting", [this] { switchTabToCasting(); })};
    place(this, sprite("ui_card_bg_down.png"), {width / 2, 0}, anchor::kBottom);
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        // In a window 640 wide the buttons stand at x 96, 261 and 426. Their z-order of 2 keeps
        // them above the tab's screen, which is added later at the default order.
        place(this, tabs_[i], {width / 2 - 224 + 165 * static_cast<float>(i), 63 + bottom}, 2);
    }

    heightFactor_ = (height - bottom - topInset()) / kDesignHeight;
    panel_ = place(this, sprite("ui_card_bg_01.png"), {width / 2, height / 2 - top / 2});
    panel_->setScaleY(heightFactor_);
    // Comes after the panel has its scale, because the refresh methods read it from panel_.
    switchTabToType();

    // Hangs the help button 28 below the lower edge of the decoration, so it follows the top bar
    // when the inset moves that.
    const float helpY = decoration->getPositionY() - pictureSize("ui_btn_help.png").height / 2 - 28;
    place(this, pressButton("ui_btn_help.png", withTapSound([] {
                                present(HelperLayer::create(HELPER_LAYER_TYPE::MonsterCards));
                            })),
          {width - 45, helpY}, 10);
    place(this, pressButton("ui_iapshop_btn_close1.png", [this] { back(); }), {width - 60, bottom + 60}, 999);
}

void MonsterCardRootLayer::switchTabToCard() {
    playTapSound();
    currentTab_ = kCards;
    switchTabToType();
}

void MonsterCardRootLayer::switchTabToMosaic() {
    playTapSound();
    currentTab_ = kMosaic;
    switchTabToType();
}

void MonsterCardRootLayer::switchTabToCasting() {
    playTapSound();
    currentTab_ = kCasting;
    switchTabToType();
}

void MonsterCardRootLayer::switchTabToType() {
    // The old screen goes before the new one is built. For the casting tab, leaving the scene also
    // clears screenAlive, which turns its late time answers into no-ops.
    discard(shown_);
    switch (currentTab_) {
        case kCards: cards::chooseTab(tabs_, 0); return refreshCardView();
        case kMosaic: cards::chooseTab(tabs_, 1); return refreshMosaicView();
        case kCasting: cards::chooseTab(tabs_, 2); return refreshCastingView();
        // A value outside the enum leaves the panel empty.
        default: return;
    }
}

void MonsterCardRootLayer::refreshCardView() { showTab(MonsterCardLayer::create(panel_->getScaleY())); }
void MonsterCardRootLayer::refreshMosaicView() { showTab(MonsterCardMosaicLayer::create(panel_->getScaleY())); }
void MonsterCardRootLayer::refreshCastingView() { showTab(MonsterCastingCardLayer::create(panel_->getScaleY())); }

void MonsterCardRootLayer::showTab(Node* screen) {
    const Size window = windowSize();
    const Size size = screen->getContentSize();
    // Half of the screen's own size is taken off to centre it in the window, and it is then lifted
    // by 20. The size must therefore be set when the screen is created, even if its content comes
    // later.
    shown_ = place(this, screen, {window.width / 2 - size.width / 2, window.height / 2 - size.height / 2 + 20});
    // A window larger than the design grows the tab by the smaller gain, and never shrinks it.
    const float grow = std::min((window.width - kDesignWidth + size.width) / size.width,
                                (window.height - kDesignHeight + size.height) / size.height);
    // A 612 by 940 tab in a 768 by 1230 window could grow by 740 / 612 = 1.21 across and 1034 /
    // 940 = 1.1 upwards, so it is scaled by 1.1. In a smaller window the result would be under 1
    // and is raised to 1.
    shown_->setScale(std::max(1.0f, grow));
}

void MonsterCardRootLayer::back() {
    playTapSound();
    // Happens when the frame closes through this method and not on a tab switch; code that removes
    // the layer directly skips it.
    MonsterCardManager::getInstance()->clearNewCardSlot();
    removeFromParent();
}
