#include "managers/inventory/StoragePages.h"

#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "foundation/UMengUtil.h"
#include "managers/inventory/EquipmentManager.h"
#include "state/GameController.h"

namespace {

struct PagedStoreRules {
    COST_CRYSTAL spending;
    int (*owned)();
    bool (*setOwned)(int);
};

constexpr PagedStoreRules kBag{COST_CRYSTAL::BagPage, GameController::getBagPageCount, GameController::setBagPageCount};
constexpr PagedStoreRules kWarehouse{COST_CRYSTAL::WarehousePage, GameController::getWarehouseBagPageCount,
                                     GameController::setWarehouseBagPageCount};

constexpr const PagedStoreRules& rulesOf(PagedStore store) { return store == PagedStore::Bag ? kBag : kWarehouse; }

bool canPay(PagePrice price) {
    if (price.amount < 1) return false;
    if (price.inGold) return GameController::getInstance()->getGold(EquipmentManager::effectiveMode()) >= price.amount;
    return GameController::getDiamond(DataController::DB_NAME) >= price.amount;
}

[[nodiscard]] bool pay(PagePrice price) {
    if (price.inGold) return GameController::getInstance()->addGold(EquipmentManager::effectiveMode(), -price.amount);
    return GameController::addDiamond(-price.amount);
}

}  // namespace

namespace storage_pages {

int owned(PagedStore store) { return rulesOf(store).owned(); }

PagePrice priceOfNext(PagedStore store, int owned) {
    if (store == PagedStore::Warehouse) return {owned <= 1 ? 1000 : 3000, false};
    if (owned == 1) return {500, true};
    return {owned == 3 || owned == 4 ? 3000 : 1000, false};
}

PageOffer offerNext(PagedStore store) {
    const int pages = owned(store);
    return {store, pages, priceOfNext(store, pages)};
}

PagePurchase buy(const PageOffer& offer) {
    const PagedStoreRules& rules = rulesOf(offer.store);
    if (offer.owned >= limit(offer.store)) return PagePurchase::AtLimit;
    if (!canPay(offer.price)) return offer.price.inGold ? PagePurchase::TooLittleGold : PagePurchase::TooFewDiamonds;
    sql::Transaction pageAndPayment;
    if (!rules.setOwned(offer.owned + 1) || !pay(offer.price)) pageAndPayment.abandon();
    if (!pageAndPayment.commit()) return PagePurchase::NotSaved;
    UMengUtil::useCrystal(rules.spending, 1, offer.price.amount);
    return PagePurchase::Bought;
}

}  // namespace storage_pages
