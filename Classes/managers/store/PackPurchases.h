#pragma once

#include "managers/store/StorePack.h"

namespace store {

/// `Held`: another program held the save as the purchase was kept; nothing was kept.
enum class [[nodiscard]] PackPurchase{Bought, TooFewDiamonds, NotDue, NotSaved, Held, Unreadable};

/// Counts a pack bought and owes its goods, with the diamonds that it cost, in one commit; the goods are then granted
/// from what is owed. While the save cannot read the diamonds just now nothing is written, and the player is told so.
[[nodiscard]] PackPurchase recordPurchase(const StorePack& pack, int diamonds);
/// The first-charge and the second-charge gifts: due once after the first purchase, and again once the store allows
/// the next draw. The draw is marked and the goods owed in one commit. While the save cannot tell whether they are due,
/// nothing is written, and the player is told so.
[[nodiscard]] PackPurchase claimChargeGift(const StorePack& pack);

}  // namespace store
