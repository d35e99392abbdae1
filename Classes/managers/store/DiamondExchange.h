#pragma once

#include "managers/run/CouponSpending.h"

namespace store {

/// What an offer of the store's diamond exchange costs in coupons and gives in diamonds, the bonus apart.
struct DiamondExchange {
    int coupons = 50, diamonds = 250, bonus = 0;

    /// The offers that the store shows, types 1 to this.
    static constexpr int kTypes = 6;
    /// Offer `type` as it stands now: its own bonus, and the extra of a running exchange activity. Another type is the
    /// smallest offer with no bonus.
    static DiamondExchange ofType(int type);
    /// How many times over the base diamonds a running exchange activity of `percent` adds: one for each whole
    /// hundred past the first.
    static int activityFactor(int percent);

    /// The diamonds that a spend brings, the bonus included.
    int given() const { return diamonds + bonus; }

    /// `BalanceUnknown`: the coupon service has told no balance yet, and the player has been told that it does not
    /// answer.
    enum class Asked { TooFewCoupons, BalanceUnknown, Asked };
    /// Spends the offer's coupons for its diamonds and bonus; `onSettled` hears the spend's outcome. With fewer coupons
    /// than the offer costs, or a balance not known, nothing is asked of the service.
    Asked exchange(CouponSpending::Settled onSettled) const;
};

}  // namespace store
