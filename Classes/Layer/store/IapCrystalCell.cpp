#include <fmt/core.h>

#include "Layer/common/TipsLayer.h"
#include "Layer/store/StoreCards.h"
#include "Layer/store/StoreWidgets.h"
#include "engine/input/Events.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "foundation/CommonSounds.h"
#include "foundation/Notices.h"
#include "foundation/SoundController.h"
#include "managers/run/CouponSpending.h"
#include "net/web/ActivityManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

void placeBonusBadge(Node* card, int bonus);

namespace {

struct Exchange {
    int coupons, diamonds, bonus, shift;
};

constexpr Exchange kExchanges[] = {{50, 250, 0, 10},    {100, 500, 0, 8},     {300, 1500, 0, 6},
                                   {500, 2500, 250, 4}, {1000, 5000, 750, 2}, {2000, 10000, 2000, 0}};
constexpr Exchange kOtherExchange{50, 250, 0, 0};
constexpr int kCouponTab = 1;

/// The extra that a running exchange bonus of `percent` gives: whole hundreds, less the first.
int activityFactor(int percent) { return percent < 100 ? 0 : percent / 100 - 1; }

}  // namespace

IapCrystalCell* IapCrystalCell::create(int type) { return makeWithInit<IapCrystalCell>(type); }

bool IapCrystalCell::init(int type) {
    exchangeType = type;
    const Exchange& exchange = type >= 1 && type <= 6 ? kExchanges[type - 1] : kOtherExchange;
    couponCost = exchange.coupons;
    diamondAmount = exchange.diamonds;
    bonusAmount = exchange.bonus;

    setContentSize({237, 282});
    setAnchorPoint(anchor::kCentre);
    background = placeCentred(this, sprite("ui_iapshop_paper_1.png"));
    crystal = Skeleton::create("fx_crystal.json", "fx_crystal_iapshop.atlas", 1);
    crystal->setScale(0.7f);
    crystal->setAnimation(1, "idle", true);
    crystal->setAttachment("fx-crystal-crystal", fmt::format("fx-crystal-crystal-{}", std::min(type, 6)));
    place(background, crystal, {widthOf(background) / 2, heightOf(background) / 2 + 20}, 2);
    place(background,
          textLabel(fmt::format("{}{}", diamondAmount, localText("212063")), 0.7f, store::kCardInk,
                    {.align = HAlign::Center}),
          {widthOf(background) / 2, 236}, anchor::kCentre);

    const ActivityData* activity = ActivityManager::getInstance()->getActivityByType(ACTIVITY_DIAMOND_EXCHANGE);
    if (activity && activity->isOpen) bonusAmount += diamondAmount * activityFactor(activity->num);
    if (bonusAmount >= 1) placeBonusBadge(this, bonusAmount);

    Node* row = place(this, scaled(Node::create(), 0.85f), {widthOf(this) / 2, heightOf(this) * 0.25f - 23});
    Sprite* symbol = sprite("symbol_gaming_reel.png");
    Label* cost = titleLabel(std::to_string(couponCost), 1, store::kMoneyPrice, {.kerning = 2});
    cost->setAnchorPoint(anchor::kCentre);
    const float s = widthOf(symbol), l = widthOf(cost), w = s + 3 + l;
    place(row, symbol, {s / 2 - w / 2, 2});
    place(row, cost, {static_cast<float>(exchange.shift) + l - (w - s / 2 - 1.5f) / 2, 0});
    addTouchEvent();
    return true;
}

void IapCrystalCell::addTouchEvent() {
    onCardTap(this, store::kListWindow, {crystal, 0.8f, 0.7f}, [this] { exchange(); });
}

void IapCrystalCell::exchange() {
    SoundController::PlaySoundWithType(kTapSound);
    if (GameController::getInstance()->getCoupon() < couponCost) {
        TipsLayer::ask(localText("700145"), [] { events::postValue("IAP_REFRESH_LAYER", kCouponTab); });
        return;
    }
    // The answer may come after the store has closed; it needs nothing of the card.
    const int diamonds = diamondAmount + bonusAmount;
    couponSpending().spend(
        {CouponPurchase::DiamondExchange, couponCost, std::to_string(diamonds)},
        [diamonds](const CouponSpendOutcome& outcome) {
            if (outcome.result != CouponSpendOutcome::Given) return;
            SoundController::PlaySoundWithType(kRewardSound);
            TipsLayer::createNewProductShotNotFull({}, {TIPS_CURRENCY_TYPE::Diamond}, {diamonds}, {})->show();
        });
}
