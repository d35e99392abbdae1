/*
 * Sells bag pages and warehouse sections by one procedure, with the differences between the two
 * stores kept in a small rule table. An offer freezes the owned count and the price; `buy` works
 * from these frozen values and checks the balance afresh inside its transaction. The new count and
 * the payment then stand or fall together in one commit.
 */
#include "managers/inventory/StoragePages.h"

#include <optional>

#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "foundation/UMengUtil.h"
#include "managers/inventory/EquipmentManager.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace {

// What differs between the stores: the reason reported for the spending, and the functions that
// read and write the owned count.
struct PagedStoreRules {
    COST_CRYSTAL spending;
    int (*owned)();
    bool (*setOwned)(int);
};

constexpr PagedStoreRules kBag{COST_CRYSTAL::BagPage, GameController::getBagPageCount, GameController::setBagPageCount};
constexpr PagedStoreRules kWarehouse{COST_CRYSTAL::WarehousePage, GameController::getWarehouseBagPageCount,
                                     GameController::setWarehouseBagPageCount};

constexpr const PagedStoreRules& rulesOf(PagedStore store) { return store == PagedStore::Bag ? kBag : kWarehouse; }

/// What the player holds of the price's currency, as the save has it: read inside the operation that decides on it.
int balanceFor(PagePrice price) {
    if (price.inGold) return GameController::getInstance()->getGold(EquipmentManager::effectiveMode());
    return GameController::getDiamond(DataController::DB_NAME);
}

// Spending is an addition of the negated amount, so the amount has to be positive; `buy` checks
// that beforehand.
[[nodiscard]] bool pay(PagePrice price) {
    if (price.inGold) return GameController::getInstance()->addGold(EquipmentManager::effectiveMode(), -price.amount);
    return GameController::addDiamond(-price.amount);
}

}  // namespace

namespace storage_pages {

int owned(PagedStore store) { return rulesOf(store).owned(); }

// With one page owned the next bag page costs 500 gold; with two it costs 1000 diamonds, with
// three or four 3000. The warehouse always asks diamonds: 1000 up to one section owned, 3000 from
// then on.
PagePrice priceOfNext(PagedStore store, int owned) {
    if (store == PagedStore::Warehouse) return {owned <= 1 ? 1000 : 3000, false};
    if (owned == 1) return {500, true};
    return {owned == 3 || owned == 4 ? 3000 : 1000, false};
}

PageOffer offerNext(PagedStore store) {
    const int pages = owned(store);
    return {store, pages, priceOfNext(store, pages)};
}

std::optional<PageOffer> knownOffer(PagedStore store) {
    // A quote that asks nothing of the save but to be read: the read is made under the operation's lock.
    sql::Transaction reading;
    if (!saveCycle::openedOrTold(reading, sql::Needs::Reading)) return std::nullopt;
    const int pages = rulesOf(store).owned();
    // Nothing was written, so the commit's outcome cannot change the quote.
    notActedOn(reading.commit(), "unchanged");
    return PageOffer{store, pages, priceOfNext(store, pages)};
}

PagePurchase buy(const PageOffer& offer) {
    const PagedStoreRules& rules = rulesOf(offer.store);
    // Tested on the offer alone, before a transaction is opened.
    if (offer.owned >= limit(offer.store)) return PagePurchase::AtLimit;
    sql::Transaction pageAndPayment;
    if (!saveCycle::openedOrTold(pageAndPayment)) return PagePurchase::Unreadable;
    // An amount below 1 is refused as well, since negating it would pay the player instead of
    // charging him.
    if (offer.price.amount < 1 || balanceFor(offer.price) < offer.price.amount) {
        pageAndPayment.abandon();
        return offer.price.inGold ? PagePurchase::TooLittleGold : PagePurchase::TooFewDiamonds;
    }
    // The payment is not tried when the count could not be set, and a failed payment takes the new
    // count back with it.
    if (!rules.setOwned(offer.owned + 1) || !pay(offer.price)) pageAndPayment.abandon();
    if (const sql::Commit kept = pageAndPayment.commit(); !kept) return sql::refusedAs<PagePurchase>(kept);
    // Reported only after the commit was kept, so a refused purchase never counts as spending.
    UMengUtil::useCrystal(rules.spending, 1, offer.price.amount);
    return PagePurchase::Bought;
}

}  // namespace storage_pages
