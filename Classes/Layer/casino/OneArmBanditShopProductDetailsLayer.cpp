/*
 * Shows one ware in a panel with a price button, and carries the purchase from tap to
 * confirmation. buy checks the coins and asks the player; confirmPurchase then hands the order to
 * the manager, whose callback closes the layer. Touches are judged against panelRect, so a tap
 * that starts and ends outside the panel also closes it.
 */
#include "Layer/casino/OneArmBanditShopProductDetailsLayer.h"

#include "Layer/common/TipsLayer.h"
#include "Layer/goods/UnknownItemPanelLayer.h"
#include "data/GoodsData.h"
#include "foundation/SoundController.h"
#include "managers/casino/OneArmBanditManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kButtonSound = 140, kTooFewCoinsText = 700153, kConfirmText = 700152;

}  // namespace

OneArmBanditShopProductDetailsLayer* OneArmBanditShopProductDetailsLayer::create(GoodsData* goods, int price) {
    return makeWithInit<OneArmBanditShopProductDetailsLayer>(goods, price);
}

bool OneArmBanditShopProductDetailsLayer::init(GoodsData* goods, int price) {
    if (!BaseLayer::init() || !goods) return false;
    _LAYER_ID = "OneArmBanditShopProductDetailsLayer";
    loadSheets({"general_ui_symbol.plist", "camp_general_iapshop.plist"});
    price_ = price;
    // Keeps a reference, so the goods outlast the shop cell they came from should the list be
    // rebuilt while this layer is open.
    goods_ = goods;
    listenToTouches(true);
    place(this, dimmer(150), {});
    panel_ = UnknownItemPanelLayer::create(goods, false);
    const Size size = panel_->getContentSize();
    place(this, panel_, windowCentre() - Vec2{size.width / 2, size.height / 2}, 1);
    refreshView();
    return true;
}

void OneArmBanditShopProductDetailsLayer::refreshView() {
    Sprite* background = panel_->bgSprite;
    const Size picture = pictureSize("ui_iapshop_btn_tips.png");
    // Both faces share the picture's unscaled size and centre the picture in it, so pressing
    // enlarges it from 0.7 to 0.8 without shifting it.
    const auto face = [&picture](float scale) {
        Node* holder = Node::create();
        holder->setContentSize(picture);
        placeCentred(holder, scaled(sprite("ui_iapshop_btn_tips.png"), scale));
        return holder;
    };
    const Vec2 at{widthOf(background) / 2, 54};
    place(background,
          nodeButton(
              face(0.7f), face(0.8f), [this] { buy(); }, 1),
          at, 5);
    Sprite* gold = place(background, sprite("symbol_gold.png"), {at.x - 20, at.y}, 6);
    place(background, scaled(titleLabel(std::to_string(price_)), 0.7f), gold->getPosition() + Vec2{38, 0}, 6);
}

void OneArmBanditShopProductDetailsLayer::buy() {
    SoundController::PlaySoundWithType(kButtonSound);
    // Checked before the question is asked, so a player who cannot pay sees no confirmation.
    if (!OneArmBanditManager::coinsPay(price_)) return tellTooFewCoins();
    TipsLayer::createNormal(localText(kConfirmText, std::abs(price_)), "",
                            whileAlive(this, [this] { confirmPurchase(); }), {})
        ->show();
}

// The balance may have changed since buy looked at it, so too few coins can still be the answer
// here. The other results bring no message from this method.
void OneArmBanditShopProductDetailsLayer::confirmPurchase() {
    // The purchase may end after the window has closed, once the player has made room in a full bag.
    const CoinShopPurchase purchase =
        OneArmBanditManager::buyFromShop(goods_->goods_id, goods_->have_num, price_, [shown = WeakRef<Node>(this)] {
            if (shown) shown->removeFromParent();
        });
    if (purchase == CoinShopPurchase::TooFewCoins) tellTooFewCoins();
}

void OneArmBanditShopProductDetailsLayer::tellTooFewCoins() {
    TipsLayer::createSingle(localText(kTooFewCoinsText), "", {})->show();
}

// The vertical terms reduce to the window's centre minus half the panel's height: a height of 600
// gives -568 + 268 = -300.
Rect OneArmBanditShopProductDetailsLayer::panelRect() const {
    const Size window = windowSize();
    const Size size = panel_->getContentSize();
    // Centred on the window, as the panel is, whatever its width.
    return {window.width / 2 - size.width / 2, window.height / 2 - 568 + (1136 - size.height) / 2, size.width,
            size.height};
}

bool OneArmBanditShopProductDetailsLayer::onTouchBegan(const Touch& touch) {
    touchStart_ = touch.location;
    if (!panelRect().contains(touch.location)) startedOutside_ = true;
    return true;
}

void OneArmBanditShopProductDetailsLayer::onTouchMoved(const Touch& touch) {
    // A drag is not a tap: once the finger has moved this far, lifting it outside leaves the layer
    // open.
    if (touch.location.distance(touchStart_) >= kTapSlop) startedOutside_ = false;
}

void OneArmBanditShopProductDetailsLayer::onTouchEnded(const Touch& touch) {
    if (startedOutside_ && !panelRect().contains(touch.location) && panel_->getParent()) removeFromParent();
}
