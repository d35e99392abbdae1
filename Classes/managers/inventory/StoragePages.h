#pragma once

#include <optional>

/// The bag's pages and the warehouse's sections, which the player buys one after another up to a limit.
enum class PagedStore { Bag, Warehouse };

inline constexpr int kBagPageLimit = 5;
/// Eight pages of three.
inline constexpr int kWarehouseSectionLimit = 24;

struct PagePrice {
    int amount = 0;
    bool inGold = false;
};

/// What the player is offered as he taps the lock: the purchase keeps it, whatever changes until he confirms.
struct PageOffer {
    PagedStore store;
    int owned;
    PagePrice price;
};

/// `Unreadable`: the balance could not be read from the save just now; the player has been told, and nothing is bought.
/// `NotSaved`: the save could not keep the purchase; `Held`: another program held the save as it was kept.
enum class [[nodiscard]] PagePurchase{Bought, AtLimit, TooLittleGold, TooFewDiamonds, NotSaved, Held, Unreadable};

namespace storage_pages {

/// Bag pages, or warehouse sections of ten cells.
int owned(PagedStore store);
constexpr int limit(PagedStore store) { return store == PagedStore::Bag ? kBagPageLimit : kWarehouseSectionLimit; }
PagePrice priceOfNext(PagedStore store, int owned);
PageOffer offerNext(PagedStore store);
/// The same for the question that the purchase answers, read as the save holds it: nothing when the save cannot be
/// read just now, which the player has then been told, so that no price is asked that the save could not give.
std::optional<PageOffer> knownOffer(PagedStore store);
/// Takes the price and adds the page in one commit, and reports the spending.
[[nodiscard]] PagePurchase buy(const PageOffer& offer);

}  // namespace storage_pages
