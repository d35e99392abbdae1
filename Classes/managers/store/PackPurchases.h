#pragma once

#include "managers/store/StorePack.h"

namespace store {

enum class [[nodiscard]] PackPurchase{Bought, TooFewDiamonds, NotDue, NotSaved};

/// Counts a pack bought and owes its goods, with the diamonds that it cost, in one commit; the goods are then granted
/// from what is owed.
[[nodiscard]] PackPurchase recordPurchase(const StorePack& pack, int diamonds);
/// The first-charge and the second-charge gifts: due once after the first purchase, and again once the store allows
/// the next draw. The draw is marked and the goods owed in one commit.
[[nodiscard]] PackPurchase claimChargeGift(const StorePack& pack);

}  // namespace store
