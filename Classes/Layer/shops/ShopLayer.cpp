/*
 * Holds what the shops share: the counter at the top, the bag below, the detail box at the right
 * and the selection for selling several pieces. createNodeAtDirection makes the panels and keeps
 * pointers to their parts, which the redrawing methods then use, so these must exist before
 * updateBag runs. Subclasses supply the counter, the stock and the prices. A touch leads through
 * showSelectSpine to the detail box, which shows a selling or a buying row according to where the
 * touched cell lies.
 */
#include "Layer/shops/ShopLayer.h"

#include "Layer/common/ShopScrollView.h"
#include "Layer/common/WealthStatusBar.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/goods/ServicePanels.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "foundation/SharedApi.h"
#include "managers/inventory/EquipmentManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kTradingGuide = 1000002;
constexpr int kMultiSelectGuide = 1000003;

constexpr DestroySelection::Pictures kMultiSellPictures{
    "ui_btn_equipment_multisell.png", "ui_btn_equipment_multisellenable.png", "ui_btn_equipment_destroyconfirm.png"};

// Dream crystals have a row of their own. Diamonds get theirs only for an amount above 0, so a
// price of 0 diamonds falls to the plain buying row, as gold does.
GoodsDetailBox_ShowType priceRowOf(ShopPrice price) {
    if (price.currency == ShopCurrency::DreamCrystals) return GoodsDetailBox_ShowType::Point;
    return price.currency == ShopCurrency::Diamonds && price.amount > 0 ? GoodsDetailBox_ShowType::Diamond
                                                                        : GoodsDetailBox_ShowType::Buy;
}

}  // namespace

float ShopLayer::TextScales::current() const {
    switch (GameController::getCurrentLanguage()) {
        case LANGUAGE_ENGLISH: return english;
        case LANGUAGE_GERMAN: return german;
        case LANGUAGE_RUSSIAN: return russian;
        default: return 1;
    }
}

// The callbacks given to selection_ are merely stored ready here; placeBagButton needs bagBox_,
// which createBagPanel makes later.
ShopLayer::ShopLayer(std::string layerId)
    : selection_(
          this, [this](Button* button) { placeBagButton(button, 107); }, [this] { clickMultiselectMenu(); },
          kMultiSellPictures) {
    _LAYER_ID = std::move(layerId);
    // The sheets are loaded before any panel is built, since the panels name pictures out of them.
    loadSheets({"ui_function_tolmshop.plist", "ui_tips.plist"});
    loadGoodsSheets();
}

ShopLayer::~ShopLayer() = default;

bool ShopLayer::init() {
    if (!SlideInUILayer::init()) return false;
    setCascadeOpacity(true);
    // Follows the base init because it uses bagBox_ and detailBox_ without a check.
    updateBag();
    listenToTouches(true);
    return true;
}

// Panels

Node* ShopLayer::createNodeAtDirection(UIDirection direction) {
    switch (direction) {
        case UIDirection::Top: return createShopNode();
        case UIDirection::Bottom: return createBagPanel();
        case UIDirection::Right: return createDetailPanel();
        default: return nullptr;
    }
}

Vec2 ShopLayer::restShift(UIDirection direction) const {
    // Only the counter is moved from its resting place, by the difference between the spare height
    // and the screen's top inset; an inset larger than kSpareTop makes the shift negative.
    return direction == UIDirection::Top ? Vec2{0, kSpareTop - topInset()} : Vec2{};
}

Node* ShopLayer::createCounter(const char* banner) {
    Node* counter = Node::create();
    counter->setContentSize({windowSize().width, kCounterHeight});
    counter->setAnchorPoint(anchor::kBottom);
    // Anchored at its bottom, the counter ends flush with the top of the window: were it 260 high
    // in a window of 640, it would stand at y 380.
    counter->setPosition(windowCentre().x, windowSize().height - kCounterHeight);
    placeCentred(counter, sprite(banner));
    return counter;
}

Label* ShopLayer::addTitle(Node* counter, int textId, TextScales scales) {
    return place(counter, titleLabel(localText(textId), scales.current(), kSignInk, {.kerning = 1}),
                 {windowCentre().x, 235});
}

void ShopLayer::addGoodsRow(Node* counter) {
    row_ = ShopScrollLayer::create();
    // The view is 552 wide and starts 276 left of the centre, so it sits in the middle. The cover
    // has a higher order than the view and is drawn over the passing wares.
    rowView_ =
        place(counter, ShopScrollView::create({552, ShopScrollLayer::kHeight}, row_), {windowCentre().x - 276, 0}, 2);
    rowView_->setDirection(ScrollView::Direction::Horizontal);
    rowView_->setDelegate(this);
    place(counter, sprite("ui_tolmshop_banner_cover.png"), {windowCentre().x, 0}, anchor::kBottom, 4);
}

Node* ShopLayer::createBagPanel() {
    bagBox_ = BagBox::createWithListener(this, BagBox_Type::Service);
    place(bagBox_, WealthStatusBar::create(purseMode()), {SharedApi::IsIPad() ? -345 : -305, 167}, anchor::kBottomLeft);
    // The first step puts its button on the bag box, which therefore has to exist by now.
    selection_.showStep(DestroySelection::Step::Begin);
    return bagPanel(bagBox_);
}

Node* ShopLayer::createDetailPanel() {
    detailBox_ = GoodsDetailBox::createWithListener(this, GoodsDetailBox_Type::Shop);
    return detailPanel(detailBox_);
}

TOLM_MODE ShopLayer::purseMode() const { return GameController::getInstance()->getChooseTolmMode(); }

void ShopLayer::placeBagButton(Button* button, float fromRight) {
    // Measured from the right edge of the box, whose origin is its centre: on a box 900 wide,
    // fromRight 107 gives x 343.
    place(bagBox_, button, {widthOf(bagBox_) / 2 - fromRight, (heightOf(bagBox_) - heightOf(button)) / 2 - 14}, 1000);
}

void ShopLayer::createJuckMenu(int tag) {
    // An earlier button is dropped first, so calling this again replaces it and takes over the new
    // tag.
    discard(junkButton_);
    junkButton_ = pictureButton("ui_btn_equipment_sellrubbishl.png", [this] { clickJuckMenu(); });
    junkButton_->setTag(tag);
    placeBagButton(junkButton_, 173);
}

// Redrawing

void ShopLayer::updateBag() {
    detailBox_->showGoodsBox(nullptr);
    bagBox_->updateBag(EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::ServiceBag));
    // The marks of the multiple selection are set again because updateBag may have filled the page
    // with other cells.
    selection_.refreshAllSelectDestroySpine(bagBox_->pageGoodsViews);
}

void ShopLayer::updateShop(bool renewed) {
    // The detail box is checked here, unlike in updateBag, so the row can be refreshed without
    // that panel.
    if (detailBox_) detailBox_->showGoodsBox(nullptr);
    dismissSelectSpine();
    // A touched ware is let go before the row is rebuilt beneath it, while a cell touched in the
    // bag stays selected.
    if (!cellInBag_) releaseTouchedCell();
    row_->refreshShow(stock(), rowType(renewed));
    // The scroll range follows the strip, whose size is settled by the refresh just before.
    rowView_->setContentSize(row_->stripSize);
}

void ShopLayer::showSelectSpine(Vec2 point) {
    SlideInUILayer::showSelectSpine(point);
    // The base call decides which cell is touched; with none, the detail box stays as it is.
    if (!touchedCell_) return;
    GoodsData* goods = touchedCell_->getGoodsData();
    detailBox_->showGoodsBox(goods, cellInBag_ ? GoodsDetailBox_ShowType::Sell : priceRowOf(priceOf(*goods)));
}

void ShopLayer::switchPageCallback() {
    // Turning the page changes the cells in view, so marks are set anew and the single selection
    // with its details is dropped.
    selection_.refreshAllSelectDestroySpine(bagBox_->pageGoodsViews);
    detailBox_->showGoodsBox(nullptr);
    dismissSelectSpine();
}

void ShopLayer::detailBoxCallback(GoodsData* goods) {
    // Redraws the cell of these goods if it is on the open page; goods on other pages match
    // nothing here.
    for (GoodsView* cell : bagBox_->pageGoodsViews) {
        if (cell->getGoodsData() == goods) cell->updateView();
    }
}

// Coming and going

// The wares stay in sight while the guide speaks of them; its overlay keeps them from being touched.
void ShopLayer::nodeDidShow() {
    // A counter without a row of goods, such as the potions, shows no guide. Once the trading
    // guide is finished, neither guide starts from here, as the second is reached through the
    // first.
    if (!rowView_ || DataController::getIsFinishGuide(kTradingGuide)) return;
    const auto explainMultiSelect = whileAlive(this, [this] {
        if (DataController::getIsFinishGuide(kMultiSelectGuide)) return;
        // The button's position is asked for when the second guide starts, not when the first one
        // does.
        screens().showGuide(kMultiSelectGuide, worldPositionOf(selection_.button()), {});
    });
    screens().showGuide(kTradingGuide, {}, explainMultiSelect);
}

void ShopLayer::onKeyReleased(Key key) {
    logKeyReleased(_LAYER_ID, key);
    // While several pieces are being selected, Back ends that selection and leaves the shop open;
    // the next press reaches the base class.
    if (key == Key::Back && selection_.isActive()) return dismissDestroy();
    SlideInUILayer::onKeyReleased(key);
}

void ShopLayer::close() { cancel(); }

void ShopLayer::hide() {
    // The selection is cleared before the base class starts hiding the panels, so no touched cell
    // or highlight stays behind.
    releaseTouchedCell();
    dismissSelectSpine();
    SlideInUILayer::hide();
}
