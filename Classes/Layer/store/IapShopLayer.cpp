/*
 * Builds the store's frame and its coupon and exchange tabs, and rules when a tab may change. init
 * builds the shell once; after that a switch goes through openTab, which empties listNode, and a
 * new list is hung by hangList. The coupon tab then sends a request and holds requestPending until
 * httpRequestIAPServerCallback clears it; openTab refuses to run in between. Cards drawn from a
 * save that could not be read are replaced later by drawAgainOnceTold, through the same refresh
 * path as the store's events. The destructor withdraws the callbacks that point back here.
 */
#include "Layer/store/IapShopLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "Layer/common/ShownBalances.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/store/PayStatusLayer.h"
#include "Layer/store/StoreCards.h"
#include "Layer/store/StoreWidgets.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/DataController.h"
#include "foundation/SoundController.h"
#include "managers/store/DiamondExchange.h"
#include "managers/store/IapShopDataManage.h"
#include "net/web/ActivityManager.h"
#include "platform/PurchasePlatform.h"
#include "roles/TownView.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kDesignHeight = 1136;
constexpr float kCardPitch = 292;
constexpr float kColumnPitch = 253;
constexpr int kFreeMarkTag = 100;
constexpr int kRestoreZOrder = 1998;
constexpr char kFreeMark[] = "fx-firstchargeget-hint2.png";
constexpr char kDrawAgainKey[] = "drawAgainOnceTold";

/// Whether the save tells the tiers' first-purchase flags, which their badges stand on.
bool firstPurchasesTold() {
    for (int tier = 0; tier < static_cast<int>(priceTiers::kCount); ++tier) {
        // The flags follow CouponOne in tier order, so tier 2 reads CouponOne + 2; a single untold
        // flag answers false for the lot.
        const int flag = static_cast<int>(GameController::FirstPurchase::CouponOne) + tier;
        if (!GameController::knownFirstPurchase(static_cast<GameController::FirstPurchase>(flag))) return false;
    }
    return true;
}

struct TabLook {
    const char* picture;
    const char* caption;
    const char* title;
};
/// Tabs 1, 2 and 3.
constexpr TabLook kTabs[3] = {{"ui_iapshop_btn_reel.png", "212072", "521192"},
                              {"ui_iapshop_btn_gift.png", "212073", "521194"},
                              {"ui_iapshop_btn_diamond.png", "212063", "521193"}};

/// A card's centre in its list, measured down from the list's top.
Vec2 cardPosition(const Node* card, int column, float depth) {
    // Depth is positive downwards while y is negative. A card 237 by 282 in column 1 at depth 292
    // is centred at x = 253 + 118.5 + 12 = 383.5 and y = -292 - 141 = -433.
    return {static_cast<float>(column) * kColumnPitch + widthOf(card) / 2 + 12, -depth - heightOf(card) / 2};
}

}  // namespace

IapShopLayer* IapShopLayer::create(int tab) {
    auto* store = make<IapShopLayer>();
    store->currentTab = tab;
    return store->init() ? store : nullptr;
}

bool IapShopLayer::init() {
    if (!BaseLayer::init()) return false;
    _LAYER_ID = "IapShopLayer";
    loadSheets({"camp_general_iapshop.plist", "camp_general_iapshop_title.plist", "ui_icon_loadingcircle.plist",
                "general_ui_symbol.plist", "general_icon_item.plist", "general_icon_equipment.plist",
                "general_icon_equipment_2.plist", "pet_icon_equipment.plist", "box_quality_sheet.plist",
                "ui_fund.plist", "ui_fund_image.plist"});
    setContentSize(windowSize());
    setAnchorPoint(anchor::kCentre);
    buildShell();
    switch (currentTab) {
        case 3: switchTabToCrystal(); break;
        case 2: switchTabToPacks(); break;
        case 1: switchTabToIap(); break;
        default: break;
    }
    // openTab plays the tap sound only when this is false, so the first tab opens silently.
    buildingView = false;
    return true;
}

void IapShopLayer::buildShell() {
    const Size window = windowSize();
    // The bottom inset counts for 32 at most. A window 1280 high with insets of 40 below and 0
    // above gives a scale of (1280 - 32 - 0) / 1136, about 1.10.
    const float bottom = std::min(bottomInset(), 32.0f);
    verticalScale = (window.height - bottom - topInset()) / kDesignHeight;

    // Nothing under the store is touched, and nothing in it while the server time is awaited.
    TouchListener* dimmed = swallowTouches(place(this, dimmer(128), {}));
    dimmed->began = [this](const Touch& touch) { return onTouchBegan2(touch); };
    dimmed->ended = [this](const Touch& touch) { onTouchEnded2(touch); };
    Layer* touchBlocker = place(this, Layer::create(), {}, 100);
    touchBlocker->setContentSize(window);
    TouchListener* blocking = touchBlocker->addTouchListener(true);
    // The claim is decided at each touch: with inputOpen true the blocker lets it pass to the
    // buttons and cards below.
    blocking->began = [this](const Touch& touch) { return onTouchBegan1(touch); };
    blocking->ended = [this](const Touch& touch) { onTouchEnded1(touch); };

    listenToStore();
    schedule("updateTimeLabel", 1.0f, [this](float seconds) { updateTimeLabel(seconds); });

    Sprite* background = place(this, sprite("ui_iapshop_banner_2.png"), windowCentre());
    background->setScaleY(window.height / kDesignHeight);
    contentRoot = place(this, Node::create(), {});
    contentRoot->setContentSize(window);
    Sprite* board = placeCentred(contentRoot, sprite("ui_iapshop_banner_5.png"));
    board->setScaleY(verticalScale);
    place(contentRoot, sprite("ui_iapshop_banner_1.png"), {}, anchor::kBottomLeft);
    Sprite* titleBanner = place(
        contentRoot, sprite("ui_iapshop_banner_3.png"),
        {board->getPositionX(), board->getPositionY() + heightOf(board) * 0.5f * verticalScale - 22}, anchor::kTop);

    Sprite* topBar = sprite("ui_iapshop_banner_4.png");
    place(contentRoot, topBar, {window.width / 2, window.height - std::min(topInset() + 83, heightOf(topBar))},
          anchor::kBottom);
    couponCounter = place(topBar, numberLabel(std::to_string(GameController::getInstance()->getCoupon()), 0.75f),
                          {157, 51}, anchor::kLeft);
    static constexpr shown_balances::Balance kDiamonds{SET_DIAMOND_EVENT};
    // The balance may not be readable now. shown_balances is asked for a value to show, and with
    // none the label stays empty instead of reading 0.
    const std::optional<int> diamonds = shown_balances::shown(kDiamonds, GameController::knownDiamond());
    diamondCounter =
        place(topBar, numberLabel(diamonds ? std::to_string(*diamonds) : "", 0.75f), {356, 51}, anchor::kLeft);
    listen(SET_DIAMOND_EVENT, [this](const Event& event) {
        diamondCounter->setText(std::to_string(event.value<int>()));
        shown_balances::remember(kDiamonds, event.value<int>());
    });
    listen("SET_COUPON_EVENT",
           [this](const Event& event) { couponCounter->setText(std::to_string(event.value<int>())); });

    titleLabel =
        place(titleBanner, ::titleLabel(localText(kTabs[0].title), 1.2f, store::kCardCream, {.align = HAlign::Center}),
              {widthOf(titleBanner) / 2, heightOf(titleBanner) - 44}, anchor::kCentre);
    listNode = place(contentRoot, Node::create(), {widthOf(contentRoot) / 2 - 256, heightOf(contentRoot) / 2});

    loadingOverlay = place(this, dimmer(127), {}, 333);
    spinner = place(this, sprite("ui_icon_loadingcircle.png"), windowCentre(), 333);
    spinner->runAction(act::repeatForever(act::rotateBy(1, 180)));

    buildTabButtons(bottom);
    const float w = window.width;
    for (const auto& [picture, x, y] : {std::tuple{"ui_iapshop_gear2.png", 24.0f, 27.0f},
                                        {"ui_iapshop_gear1.png", 51.0f, 65.0f},
                                        {"ui_iapshop_gear3.png", 94.0f, 12.0f},
                                        {"ui_iapshop_gear2.png", w - 24, 26.0f},
                                        {"ui_iapshop_gear1.png", w - 81, 43.0f},
                                        {"ui_iapshop_gear3.png", w - 7, 91.0f}})
        place(contentRoot, sprite(picture), {x, y}, 2);
    place(contentRoot, pictureButton("ui_iapshop_btn_close1.png", [this] { close(); }), {w - 60, 60}, 3);
}

void IapShopLayer::buildTabButtons(float bottom) {
    // Left to right: the coupons, the exchange, the packs.
    const float left = widthOf(contentRoot) / 2 - 144, y = bottom + 63;
    // Indexed by tab, not by place: with contentRoot 640 wide, tab 1 stands at 176, tab 3 at 286
    // and tab 2 at 396.
    const float xs[3] = {left, left + 220, left + 110};
    const std::function<void()> actions[3] = {[this] { switchTabToIap(); }, [this] { switchTabToPacks(); },
                                              [this] { switchTabToCrystal(); }};
    for (int i = 0; i < 3; ++i) {
        const std::string picture = kTabs[i].picture;
        tabButtons[i] = place(contentRoot,
                              pictureButton(picture, [action = actions[i]] { action(); },
                                            {.disabled = picture, .pressed = picture, .pressedScale = 1}),
                              {xs[i], y}, 2);
        Label* caption = place(
            contentRoot, ::titleLabel(localText(kTabs[i].caption), 0.75f, {211, 218, 201}, {.align = HAlign::Center}),
            {xs[i] + 3, y - 35}, anchor::kCentre, 2);
        shrinkToWidth(caption, 100);
    }
    markFreePacks();
    tabHighlight = place(contentRoot, sprite("ui_iapshop_bright.png"), tabButtons[0]->getPosition(), 2);
}

// Old marks go first, from both buttons, so calling this again after a refresh never stacks a
// second one. Only the packs button can get a new mark.
void IapShopLayer::markFreePacks() {
    for (Button* button : {tabButtons[0], tabButtons[1]})
        if (Node* mark = button->item()->getChildByTag(kFreeMarkTag)) mark->removeFromParent();
    if (IapShopDataManage::getInstance()->isFreePacks())
        place(tabButtons[1]->item(), Sprite::createWithFile(kFreeMark), {66, 66})->setTag(kFreeMarkTag);
}

bool IapShopLayer::onTouchBegan1(const Touch&) { return !inputOpen; }
void IapShopLayer::onTouchEnded1(const Touch&) {}
bool IapShopLayer::onTouchBegan2(const Touch&) { return true; }
void IapShopLayer::onTouchEnded2(const Touch&) {}

void IapShopLayer::showOverlay(bool shown) {
    loadingOverlay->setVisible(shown);
    spinner->setVisible(shown);
}

// One key serves all callers, so a new wait replaces the old one, and openTab cancels it when a
// tab is opened.
void IapShopLayer::drawAgainOnceTold(std::function<bool()> told) {
    unschedule(kDrawAgainKey);
    schedule(kDrawAgainKey, 1, [this, told = std::move(told)](float) {
        // openTab would refuse while a request is pending and the redraw would be lost, so the
        // check is put off to the next second.
        if (requestPending || !told()) return;
        // Stopped before the redraw, which may start a new wait under the same key; stopping
        // afterwards would cancel that one.
        unschedule(kDrawAgainKey);
        onRefresh(nullptr);
    });
}

// The order matters: the scroll offset is read while the old list still exists, then the nodes are
// removed, then the pointers to the list and its countdown labels are cleared.
bool IapShopLayer::openTab(int tab, bool hideOverlay) {
    if (requestPending) return false;
    unschedule(kDrawAgainKey);
    currentTab = tab;
    if (!buildingView) SoundController::PlaySoundWithType(kTapSound);
    // These cards are children of the list about to be removed; httpRequestIAPServerCallback walks
    // this vector and must not meet them.
    tierCells.clear();
    // The open tab's button goes dead, so a tap cannot rebuild the tab it is on.
    for (int i = 0; i < 3; ++i) tabButtons[i]->setEnabled(i + 1 != tab);
    tabHighlight->setPosition(tabButtons[tab - 1]->getPosition());
    if (hideOverlay) showOverlay(false);

    savedScrollOffset = {0, 1};
    // Only the tab drawn last has an entry here, so the offset survives a redraw of the same tab,
    // while a change from 1 to 2 finds null and starts from {0, 1}.
    if (ScrollView* shown = tabLists[tab - 1]; shown && !dropScrollOffset)
        savedScrollOffset = shown->getContentOffset();
    dropScrollOffset = false;
    listNode->removeAllChildren();
    std::fill(std::begin(tabLists), std::end(tabLists), nullptr);
    dailyLabel = weeklyLabel = nullptr;
    titleLabel->setText(localText(kTabs[tab - 1].title));
    Sprite* gradient =
        place(listNode, sprite("ui_iapshop_gradually.png"), {0, -445 * verticalScale}, anchor::kBottomLeft, 1);
    gradient->setScaleY(verticalScale);
    return true;
}

// The cards hang below the container's origin, at the top of the list. It is a plain node with no height, so that
// the list judges each card by its own box and draws those on view, however far it is scrolled.
Node* IapShopLayer::newContainer() {
    Node* container = Node::create();
    container->setContentSize({524, 0});
    return container;
}

// With a verticalScale of 1 the view is 834 high and its foot is at -444, so its top is 390 above
// the origin of listNode. savedScrollOffset must already be set by openTab.
ScrollView* IapShopLayer::hangList(Node* container, float height) {
    ScrollView* list = verticalList({524, 834 * verticalScale}, container, height, savedScrollOffset);
    return place(listNode, list, {0, -444 * verticalScale}, anchor::kBottomLeft);
}

// Draws the cards at once, then asks the server. The overlay stays until the answer, hence openTab
// is told not to hide it.
void IapShopLayer::switchTabToIap() {
    if (!openTab(1, false)) return;
    Node* container = newContainer();
    fillCouponTab(container);
    // State is set before the request goes out, so that an answer arriving during the call is not
    // overwritten by it. Set any earlier, requestPending would make openTab refuse.
    requestPending = true;
    showOverlay(true);
    backKeyEnabled = false;
    GameController::getInstance()->setHttpRequestCallback(this);
    GameController::getInstance()->httpRequestIAPfile();
    if (Node* mark = tabButtons[0]->item()->getChildByTag(kFreeMarkTag)) mark->removeFromParent();
}

void IapShopLayer::fillCouponTab(Node* container) {
    for (int i = 0; i < 8; ++i) {
        IapShopLayerCell* card = IapShopLayerCell::create(i + 1, false, [this] { callBackLightIcon(); });
        const int row = i / 2;
        place(container, card, cardPosition(card, i % 2, static_cast<float>(row) * kCardPitch));
        card->numberSet(i, row);
        tierCells.push_back(card);
    }
    if (std::ranges::any_of(tierCells, &StoreCard::drawnUntold)) drawAgainOnceTold(firstPurchasesTold);
    const float width = widthOf(container);
    Label* userId = textLabel(fmt::format("USER ID:{}", DataController::getWebUserID()), 0.7f, {55, 42, 25});
    userId->setOpacity(179);
    place(container, userId, {width / 2, -30 - 4 * kCardPitch}, anchor::kCentre);
    Label* notice = textLabel(localText("521072"), 0.6f, {55, 42, 25}, {.align = HAlign::Center, .wrap = width - 30});
    notice->setOpacity(179);
    place(container, notice, {width / 2, -(4 * kCardPitch + 30) - 15}, anchor::kTop);
    // The notice is drawn at 0.6, so its height counts at that scale: 100 high, it makes the list
    // 1168 + 30 + 60 + 60 = 1318.
    tabLists[0] = hangList(container, 4 * kCardPitch + 30 + heightOf(notice) * 0.6f + 60);
}

void IapShopLayer::switchTabToCrystal() {
    if (!openTab(3, true)) return;
    Node* container = newContainer();
    fillExchangeTab(container);
}

void IapShopLayer::fillExchangeTab(Node* container) {
    float top = 0;
    const ActivityData* activity = ActivityManager::getInstance()->getActivityByType(ACTIVITY_DIAMOND_EXCHANGE);
    if (activity && activity->isOpen) {
        Sprite* banner = sprite("ui_iapshop_categorize_01.png");
        place(container, banner, {widthOf(container) / 2, -5 - heightOf(banner) / 2});
        for (const auto& [text, share] : {std::pair{activity->timeText, 0.65f}, {activity->text, 0.35f}})
            place(banner, ::titleLabel(text, 0.8f, store::kCardCream, {.align = HAlign::Center}),
                  pointOn(banner, 0.5f, share), anchor::kCentre);
        top = heightOf(banner) + 10;
    }
    for (int i = 0; i < store::DiamondExchange::kTypes; ++i) {
        IapCrystalCell* card = IapCrystalCell::create(i + 1);
        place(container, card, cardPosition(card, i % 2, top + static_cast<float>(i / 2) * kCardPitch));
    }
    tabLists[2] = hangList(container, top + 3 * kCardPitch);
}

// Neither argument is read: the amounts come from tierAmountTable whether or not the request
// succeeded, and the tab is released in both cases.
void IapShopLayer::httpRequestIAPServerCallback(bool, std::vector<std::string>) {
    for (std::size_t tier = 0; tier < tierAmountTable.size(); ++tier) {
        const auto [base, extra] = tierAmountTable[tier];
        IapShopDataManage::getInstance()->setIapNum(static_cast<int>(tier), fmt::format("{}", base + extra));
    }
    requestPending = false;
    showOverlay(false);
    for (IapShopLayerCell* card : tierCells) card->locked = false;
    backKeyEnabled = true;
    offerRestore();
}

// Asked after each answer to the coupon tab's request, as long as unfinished purchases remain.
// whileAlive ties the reply to this store, which may be gone by the time the question is answered.
void IapShopLayer::offerRestore() {
    if (purchases::unfinishedCount() <= 0) return;
    TipsLayer::createNormal(localText("700083"), "", whileAlive(this, [this] { restore(); }), {})->show();
}

void IapShopLayer::restore() {
    if (PayStatusLayer* overlay = PayStatusLayer::createRestore()) addChild(overlay, kRestoreZOrder);
}

// Passed to the cards as onCredited. The first gift is due only when both first-pay flags are
// false; that or IsCanDraw leads to the coupon tab, even from another tab, and otherwise the open
// tab stays as it is.
void IapShopLayer::callBackLightIcon() {
    const bool firstGiftDue = !GameController::getIsGivenIsFirstPay() && !GameController::getIsFirstPay();
    if (firstGiftDue || IapShopDataManage::getInstance()->IsCanDraw()) switchTabToIap();
}

void IapShopLayer::onKeyReleased(Key key) {
    logInfo("IapShopLayer Key with onKeyReleased {} released, _LAYER_ID : {} ", static_cast<int>(key), _LAYER_ID);
    if (key != Key::Back) return BaseLayer::onKeyReleased(key);
    // The coupon and packs tabs clear this while they wait for an answer, so Back cannot close the
    // store in the middle of a request.
    if (!backKeyEnabled) return;
    if (closeCallback) closeCallback();
    removeFromParent();
}

void IapShopLayer::onExit() {
    townView().refreshCorner();
    BaseLayer::onExit();
}

IapShopLayer::~IapShopLayer() {
    // A tapped card handed over an onCredited that captures this store; an empty callback takes
    // its place. The two calls below likewise withdraw the pointers given with the requests.
    IapShopDataManage::getInstance()->playSuccessCallBack({});
    GameController::getInstance()->setHttpRequestCallback(nullptr);
    GameController::getInstance()->removeHttpRequestTimeServerListener(this);
}
