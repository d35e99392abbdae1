#pragma once

#include <string>
#include <vector>

#include "data/GoodsData.h"

enum class TIPS_CURRENCY_TYPE;

/// The reward cards offered at a floor's stairs: each a buff, a currency or goods. What the chosen cards give is kept
/// in one commit of the run with the floor's mark that its cards were taken, so that a game ended at any moment finds
/// either the cards still offered and nothing given, or all of it given and no cards left.
namespace stairs_reward {

struct Card {
    int id = 0;
    int count = 0;
};

/// The cards of this floor's stairs as "id,count;id,count", stored so that a restart offers the same ones; drawn and
/// stored when none are. Empty once the floor's cards were taken, or when the game state has none to offer.
std::string cardsToOffer();
/// Whether the floor's cards were taken: the stored ones are then no longer offered.
bool taken();

enum class [[nodiscard]] Outcome{Granted, BagFull, NotSaved, Held, Unreadable};

struct [[nodiscard]] Reward {
    Outcome outcome = Outcome::Granted;
    /// The buffs granted, for their notices.
    std::vector<int> buffs;
    /// What goes into the bag, or would go with room for it.
    GoodsList goods;
    /// The currencies, in the order of `currencyKinds()`.
    std::vector<int> amounts;
    /// Whether a card besides buffs was chosen: only then is a reward shown.
    bool shown = false;
};

/// Grants the chosen cards, and forgets the stored ones. Goods that do not all fit into the bag grant nothing and
/// answer `BagFull`; with `forfeitGoods` their goods and currencies are given up, and only the buffs are granted. A
/// commit that did not hold leaves the run in memory as it was and answers `NotSaved` when the device refused it, or
/// `Held` when another program kept it out, which the caller tells; a save that another program holds as the take
/// opens is told so then, and it answers `Unreadable` with nothing changed.
[[nodiscard]] Reward take(const std::vector<Card>& chosen, bool forfeitGoods = false);

/// The currency kinds of the reward dialog, from gold to pet books.
std::vector<TIPS_CURRENCY_TYPE> currencyKinds();

}  // namespace stairs_reward
