/*
 * Builds the camp shop in one of two forms, chosen by type_ when it is created, and runs the video
 * discount of the goods page. The stock and its saved state live in TolmShopManager, and this
 * layer reads them anew for each redraw. A press on the video button goes through UPManager to the
 * discount and ends in updateShop, which redraws the row and then the button and banner.
 */
#include "Layer/shops/CampShopLayer.h"

#include "Layer/common/LongWords.h"
#include "Layer/goods/GoodsView.h"
#include "foundation/Notices.h"
#include "managers/shops/TolmShopManager.h"
#include "platform/UPManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kTitleText = 521057;
constexpr const char* kVideoButtonName = "adMU";
constexpr const char* kSaleBannerName = "discountSprite";
/// In tenths of the full price.

TolmShopManager& shops() { return *TolmShopManager::getInstance(); }

}  // namespace

CampShopLayer* CampShopLayer::create(CAMP_SHOP_TYPE type) {
    auto* screen = make<CampShopLayer>(type);
    return screen->init() ? screen : nullptr;
}

CampShopLayer::CampShopLayer(CAMP_SHOP_TYPE type) : TownShopLayer("CampShopLayer"), type_(type) {}

CampShopLayer::~CampShopLayer() = default;

Node* CampShopLayer::createShopNode() {
    switch (type_) {
        case CAMP_SHOP_TYPE::Potions: return createPotionNode();
        case CAMP_SHOP_TYPE::Goods: return createGoodsNode();
    }
    return nullptr;
}

Node* CampShopLayer::createGoodsNode() {
    // The counter comes first, since the labels scaled below belong to it. It is also handed to
    // refreshADMenu directly, as it has not yet been returned to whoever places it as the top
    // panel.
    Node* counter =
        named(createGoodsCounter(kTitleText, {.english = 0.8f, .german = 0.8f, .russian = 0.7f}), "campTopNode");
    emptyLabel_->setScale(TextScales{.english = 0.9f, .german = 0.9f, .russian = 0.9f}.current());
    if (hasLongWords()) freeLabel_->setScale(0.4f);
    refreshADMenu(counter);
    return counter;
}

void CampShopLayer::updateShop(bool renewed) {
    TownShopLayer::updateShop(renewed);
    refreshADMenu(panelAt(UIDirection::Top));
}

const GoodsList& CampShopLayer::stock() const { return shops().campShopGoods; }

bool CampShopLayer::readStock() { return shops().initCampData(); }

SHOP_REFRESH_TYPE CampShopLayer::rowType(bool renewed) const {
    return renewed ? SHOP_REFRESH_TYPE::CampRenewed : SHOP_REFRESH_TYPE::Camp;
}

ShopPrice CampShopLayer::priceOf(const GoodsData& goods) const {
    // A potion's diamondPrice was filled in by createPointView, so the counter charges what its
    // cells show.
    return type_ == CAMP_SHOP_TYPE::Potions ? ShopPrice{ShopCurrency::Diamonds, goods.diamondPrice} : campPrice(goods);
}

GoodsView* CampShopLayer::getSelectInShopView(Vec2 point) const {
    // Potion cells stand outside the scrolling row and are tried first. On the goods page the list
    // is empty and the base class decides alone.
    for (GoodsView* cell : potionCells_) {
        if (cell->getCellRect().contains(point)) return cell;
    }
    return TownShopLayer::getSelectInShopView(point);
}

bool CampShopLayer::canDrag(const GoodsView& cell) const {
    return type_ != CAMP_SHOP_TYPE::Potions && TownShopLayer::canDrag(cell);
}

void CampShopLayer::showSelectSpine(Vec2 point) {
    TownShopLayer::showSelectSpine(point);
    // Whether the drink button is enabled depends on the selection, which the base call has just
    // changed.
    refreshDrinkMenuStatus();
}

// The video discount

void CampShopLayer::refreshADMenu(Node* counter) {
    if (!counter) return;
    // Both parts are found by name and removed first, so that repeated refreshes do not stack
    // them.
    counter->removeChildByName(kVideoButtonName);
    counter->removeChildByName(kSaleBannerName);

    Button* video = named(pictureButton("ui_shop_btn_free.png", [this] { handleADRefresh(); }), kVideoButtonName);
    place(counter, video, {windowCentre().x + 257, 227}, 99)
        ->setVisible(UPManager::getInstance()->isReady(AdEventType::ShopRefresh));

    // The first ware's discount speaks for the whole stock. A value of 7 puts "70%" on the banner;
    // an empty stock, 0 or the full price shows none.
    const int tenths = stock().empty() ? 0 : stock().front()->discount;
    if (tenths == 0 || tenths >= GoodsData::kFullPrice) return;
    Sprite* banner =
        place(counter, named(sprite("ui_shop_banner_sale.png"), kSaleBannerName), {windowCentre().x - 221, 221}, 99);
    place(banner, textLabel(fmt::format("{}%", tenths * 10), 1, {255, 246, 246}),
          pointOn(banner, 0.5f, 0.5f) + Vec2{0, 9});
}

void CampShopLayer::handleADRefresh() {
    const auto discount = [this] {
        // All that the video gives, and its view is counted with it.
        const UPManager::VideoReward given =
            UPManager::giveCounted(AdEventType::ShopRefresh, [] { return shops().discountCampByVideo(); });
        // When the reward was not kept, the camp data is read from the save again before the
        // redraw below, so the row does not show a discount that was never stored.
        if (given == UPManager::VideoReward::NotSaved || given == UPManager::VideoReward::Held) {
            shops().readCampSaveData();
            given == UPManager::VideoReward::Held ? tellSaveHeld() : tellNotSaved();
        }
        updateShop(false);
    };
    // The discount waits a moment as an action of this layer, and whileAlive drops it if the shop
    // has gone by the time the video ends.
    const auto later = whileAlive(this, [this, discount] { runAction(act::after(0.1f, discount)); });
    UPManager::getInstance()->checkADReady(AdEventType::ShopRefresh, "ad_video_shop", [later] {
        // Counted only with the discount, which a shop closed meanwhile never gives.
        UPManager::getInstance()->forgoView();
        later();
    });
}
