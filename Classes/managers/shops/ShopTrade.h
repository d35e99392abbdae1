#pragma once

#include <cstdint>
#include <optional>

#include "data/GoodsData.h"
#include "foundation/GameModes.h"
#include "managers/shops/ShopRules.h"

/// The counters at which goods are traded: the dungeon's merchant, the camp shop and the dream's point shop.
enum class ShopCounter { Merchant, Camp, Dream };

/// `Held`: another program held the save against the trade's commit, `NotSaved`: the device refused it; nothing changed
/// and the screen tells the player. `Unreadable`: the save could not be read or written just now as the trade opened;
/// the player has been told.
enum class [[nodiscard]] TradeOutcome{Done,           Nothing,  BagFull, TooLittleGold, TooFewDiamonds,
                                      TooFewCrystals, NotSaved, Held,    Unreadable};

struct [[nodiscard]] Sale {
    TradeOutcome outcome = TradeOutcome::Nothing;
    int gold = 0;
    /// A worn piece was among the goods sold, so that the hero looks and counts anew.
    bool wornSold = false;
};

namespace shop_trade {

/// The camp and the dream's shops renew their stock for free once in this time, and for diamonds before.
inline constexpr int kRenewalPeriod = 4 * 60 * 60;
inline constexpr int kRenewalPrice = 150;

/// The mode whose gold and bag a counter trades with.
TOLM_MODE modeOf(ShopCounter counter);

/// `count` of the goods at `unitPrice` each, from the counter's stock into the bag, paid in the same commit. The
/// merchant's goods bought for diamonds are saved with the whole run, since the diamonds are written at once.
[[nodiscard]] TradeOutcome buy(ShopCounter counter, GoodsData* goods, int count, ShopPrice unitPrice);
/// `count` of the goods, or each goods whole, for their gold.
[[nodiscard]] Sale sell(ShopCounter counter, GoodsData* goods, int count);
[[nodiscard]] Sale sellWhole(ShopCounter counter, const GoodsList& goods);

/// When the camp's or the dream's shop last renewed its stock.
std::int64_t lastRenewal(ShopCounter counter);
/// The same; nothing when the save could not be read just now.
std::optional<std::int64_t> knownLastRenewal(ShopCounter counter);
/// A new stock drawn at `now`, paid in the same commit unless it is free.
[[nodiscard]] TradeOutcome renew(ShopCounter counter, bool free, std::int64_t now);

}  // namespace shop_trade
