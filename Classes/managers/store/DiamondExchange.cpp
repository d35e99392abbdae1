/*
 * Turns an offer's type into its terms, adds the bonus of an open activity, and asks for the
 * coupons to be spent once enough are held.
 */
#include "managers/store/DiamondExchange.h"

#include <string>

#include "net/web/ActivityManager.h"

namespace store {
namespace {

constexpr DiamondExchange kOffers[DiamondExchange::kTypes] = {{50, 250, 0},     {100, 500, 0},     {300, 1500, 0},
                                                              {500, 2500, 250}, {1000, 5000, 750}, {2000, 10000, 2000}};
constexpr DiamondExchange kOtherOffer{50, 250, 0};

}  // namespace

DiamondExchange DiamondExchange::ofType(int type) {
    // Types count from 1; others get the fallback offer. The copy keeps the activity's bonus out
    // of the constants.
    DiamondExchange offer = type >= 1 && type <= kTypes ? kOffers[type - 1] : kOtherOffer;
    const ActivityData* activity = ActivityManager::getInstance()->getActivityByType(ACTIVITY_DIAMOND_EXCHANGE);
    if (activity && activity->isOpen) offer.bonus += offer.diamonds * activityFactor(activity->num);
    return offer;
}

// Whole hundreds beyond the first: 250 gives 1, 199 gives 0. Below 100 the formula would turn
// negative and cut the bonus.
int DiamondExchange::activityFactor(int percent) { return percent < 100 ? 0 : percent / 100 - 1; }

DiamondExchange::Asked DiamondExchange::exchange(CouponSpending::Settled onSettled) const {
    switch (couponsHeldFor(coupons)) {
        case CouponsHeld::Unknown: return Asked::BalanceUnknown;
        case CouponsHeld::TooFew: return Asked::TooFewCoupons;
        case CouponsHeld::Enough: break;
    }
    // Reached only with enough coupons; the early returns leave `onSettled` uncalled.
    couponSpending().spend({CouponPurchase::DiamondExchange, coupons, std::to_string(given())}, std::move(onSettled));
    return Asked::Asked;
}

}  // namespace store
