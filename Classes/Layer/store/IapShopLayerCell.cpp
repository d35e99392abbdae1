/*
 * Draws one coupon tier's card and starts its purchase on a tap. init fills tierTable in the
 * currency of the current language and places the icon and amount; numberSet, called by the coupon
 * tab after create, adds the price and the bonus badge from that table, so it must follow init. A
 * tap registers onCredited and then pays for tierNumber.
 */
#include <fmt/core.h>

#include <optional>

#include "Layer/common/LastTold.h"
#include "Layer/store/StoreCards.h"
#include "Layer/store/StoreWidgets.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/Notices.h"
#include "foundation/PriceTiers.h"
#include "foundation/SoundController.h"
#include "managers/store/IapShopDataManage.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kChineseLanguage = 1;
constexpr int kTiers = static_cast<int>(priceTiers::kCount);

/// The first-purchase flag of the coupon tier at this place, as the save last told it.
std::optional<bool> isFirstPurchase(int index) {
    // Shared by all cards and kept between openings of the store, so a flag told once can still be
    // shown when the save cannot be read.
    static LastTold<bool> shown[kTiers];
    const int flag = static_cast<int>(GameController::FirstPurchase::CouponOne) + index;
    return shown[index].shown(GameController::knownFirstPurchase(static_cast<GameController::FirstPurchase>(flag)));
}

}  // namespace

/// The badge of a card's extra amount, as the tier and exchange cards show it.
void placeBonusBadge(Node* card, const std::string& bonus) {
    Sprite* badge = sprite("ui_iapshop_article_02.png");
    place(card, badge, {widthOf(badge) / 2 - 11, heightOf(card) / 2 - 47}, 11);
    Label* label = titleLabel(fmt::format("{}+{}", localText("513051"), bonus), 0.7f, {217, 218, 193},
                              {.align = HAlign::Center, .kerning = 1});
    place(badge, label, {98, 31}, anchor::kCentre);
    // Text 250 wide at scale 0.7 measures 175, over the 170 that fit, and is set to 170 / 250 =
    // 0.68.
    if (label->getBoundingBox().size.width > 170) label->setScale(170 / label->getContentSize().width);
}

void placeBonusBadge(Node* card, int bonus) { placeBonusBadge(card, std::to_string(bonus)); }

IapShopLayerCell* IapShopLayerCell::create(int tier, bool flag, std::function<void()> onCredited) {
    auto* cell = make<IapShopLayerCell>();
    cell->init(tier, flag);
    cell->onCredited = std::move(onCredited);
    return cell;
}

bool IapShopLayerCell::init(int tier, bool) {
    tierNumber = tier;
    const bool chinese = GameController::getCurrentLanguage() == kChineseLanguage;
    currencySymbol = chinese ? "￥" : "$";
    for (int i = 0; i < kTiers; ++i)
        tierTable[i] = {chinese ? priceTiers::kYuan[i] : priceTiers::kDollars[i], priceTiers::kAmounts[i], 0};

    setContentSize({237, 282});
    setAnchorPoint(anchor::kCentre);
    background = placeCentred(this, sprite("ui_iapshop_paper_1.png"));
    tierIcon = place(background, sprite(fmt::format("ui_iapshop_icon_reel{:02}.png", tier)),
                     {widthOf(background) / 2, heightOf(background) / 2 + 5}, 2);
    // A tier outside the table gets an empty amount, not a read past its end.
    const bool known = tier >= 1 && tier <= kTiers;
    const std::string amount = known ? fmt::format("{}{}", tierTable[tier - 1].coupons, localText("212072")) : "";
    place(background, textLabel(amount, 0.7f, store::kCardInk, {.align = HAlign::Center}),
          {widthOf(background) / 2, 236}, anchor::kCentre);
    addTouchEvent();
    return true;
}

void IapShopLayerCell::numberSet(int index, int row) {
    if (index < 0 || index >= kTiers) return;
    const Tier& tier = tierTable[index];
    // The first purchase of a tier is credited twice over: the badge shows what comes on top of the amount. A flag
    // that the save has not told shows no badge, rather than one on a guess.
    const std::optional<bool> first = isFirstPurchase(index);
    drawnUntold = !first;
    if (drawnUntold) tellSaveHeld();
    // With 60 coupons and a bonus of 0, a first purchase gives 60 and later ones 0, which draws no
    // badge; with a bonus of 5 the badges read 70 and 5.
    const int bonus = !first ? 0 : *first ? tier.coupons + 2 * tier.bonus : tier.bonus;
    const int column = index - 2 * row;
    // The cents are only text added here: a price of 4 becomes $4.99, and one of 30 in Chinese
    // ￥30.00.
    const std::string price = fmt::format("{}{}{}", currencySymbol, tier.price,
                                          GameController::getCurrentLanguage() == kChineseLanguage ? ".00" : ".99");
    place(this, titleLabel(price, 0.85f, store::kMoneyPrice, {.kerning = 2}),
          {widthOf(this) / 2 + 2.0f * static_cast<float>(column), heightOf(this) * 0.25f - 23}, anchor::kCentre, 2);
    if (bonus >= 1) placeBonusBadge(this, bonus);
}

void IapShopLayerCell::addTouchEvent() {
    listenForTouches(
        {tierIcon, 1.1f, 1},
        [this] {
            SoundController::PlaySoundWithType(kTapSound);
            // Registered before the payment starts, so the callback is in place whenever the
            // credit comes.
            IapShopDataManage::getInstance()->playSuccessCallBack(onCredited);
            switchIapKey(tierNumber);
        },
        [this] { return !locked; });
}

void IapShopLayerCell::switchIapKey(int tier) {
    // Tiers count from 1 here and map to consecutive ids: tier 3 pays for kCouponTierOne + 2.
    if (tier < 1 || tier > kTiers) return;
    store::payFor(kCouponTierOne + tier - 1);
}
