/*
 * Draws a store card that trades coupons for diamonds, and runs the trade when its crystal is
 * tapped. init copies the offer for the card's type into fields, and exchange builds the offer
 * again from them, so the trade uses the amounts that the card shows. Whether the coupons are too
 * few is known at once, while the diamonds are announced from a callback that may come later.
 */
#include <fmt/core.h>

#include "Layer/common/TipsLayer.h"
#include "Layer/store/StoreCards.h"
#include "Layer/store/StoreWidgets.h"
#include "engine/input/Events.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "foundation/CommonSounds.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "foundation/SoundController.h"
#include "managers/store/DiamondExchange.h"
#include "widgets/Builders.h"

using namespace engine;

void placeBonusBadge(Node* card, int bonus);

namespace {

/// How far the cost of each offer stands right in its row; another type's stands where the sixth's does.
constexpr int kPriceShifts[store::DiamondExchange::kTypes] = {10, 8, 6, 4, 2, 0};
constexpr int kCouponTab = 1;

}  // namespace

IapCrystalCell* IapCrystalCell::create(int type) { return makeWithInit<IapCrystalCell>(type); }

bool IapCrystalCell::init(int type) {
    exchangeType = type;
    const store::DiamondExchange offer = store::DiamondExchange::ofType(type);
    couponCost = offer.coupons;
    diamondAmount = offer.diamonds;
    bonusAmount = offer.bonus;
    // Types run from 1, the table from 0: type 3 reads entry 2 and shifts by 6. The range check
    // keeps other types from reading outside the table.
    const int shift = type >= 1 && type <= store::DiamondExchange::kTypes ? kPriceShifts[type - 1] : 0;

    setContentSize({237, 282});
    setAnchorPoint(anchor::kCentre);
    background = placeCentred(this, sprite("ui_iapshop_paper_1.png"));
    crystal = Skeleton::create("fx_crystal.json", "fx_crystal_iapshop.atlas", 1);
    crystal->setScale(0.7f);
    crystal->setAnimation(1, "idle", true);
    // Types above 6 show the sixth crystal.
    crystal->setAttachment("fx-crystal-crystal", fmt::format("fx-crystal-crystal-{}", std::min(type, 6)));
    place(background, crystal, {widthOf(background) / 2, heightOf(background) / 2 + 20}, 2);
    place(background,
          textLabel(fmt::format("{}{}", diamondAmount, localText("212063")), 0.7f, store::kCardInk,
                    {.align = HAlign::Center}),
          {widthOf(background) / 2, 236}, anchor::kCentre);

    if (bonusAmount >= 1) placeBonusBadge(this, bonusAmount);

    Node* row = place(this, scaled(Node::create(), 0.85f), {widthOf(this) / 2, heightOf(this) * 0.25f - 23});
    Sprite* symbol = sprite("symbol_gaming_reel.png");
    Label* cost = titleLabel(std::to_string(couponCost), 1, store::kMoneyPrice, {.kerning = 2});
    cost->setAnchorPoint(anchor::kCentre);
    // The row's width is the symbol, a gap of 3 and the cost. With a symbol 40 wide and a cost 60
    // wide, w is 103: the symbol goes to x -31.5 and the cost to 19.25 plus the shift.
    const float s = widthOf(symbol), l = widthOf(cost), w = s + 3 + l;
    place(row, symbol, {s / 2 - w / 2, 2});
    place(row, cost, {static_cast<float>(shift) + l - (w - s / 2 - 1.5f) / 2, 0});
    addTouchEvent();
    return true;
}

void IapCrystalCell::addTouchEvent() {
    // The 0.7 repeats the scale that init gives the crystal, so a change to one belongs in both.
    listenForTouches({crystal, 0.8f, 0.7f}, [this] { exchange(); });
}

void IapCrystalCell::exchange() {
    SoundController::PlaySoundWithType(kTapSound);
    // The answer may come after the store has closed; it needs nothing of the card.
    const store::DiamondExchange offer{couponCost, diamondAmount, bonusAmount};
    const auto asked = offer.exchange([diamonds = offer.given()](const CouponSpendOutcome& outcome) {
        // Any other outcome ends without a sound or a message here.
        if (outcome.result != CouponSpendOutcome::Given) return;
        SoundController::PlaySoundWithType(kRewardSound);
        TipsLayer::createNewProductShotNotFull({}, {TIPS_CURRENCY_TYPE::Diamond}, {diamonds}, {})->show();
    });
    if (asked == store::DiamondExchange::Asked::TooFewCoupons)
        TipsLayer::ask(localText(kTooFewCouponsText), [] { events::postValue("IAP_REFRESH_LAYER", kCouponTab); });
}
