/*
 * Buys pages for the bag and the warehouse and compares page counts, gold and diamonds before and
 * after. An offer from `offerNext` goes to `buy`, whose result names the outcome; one other than
 * Bought must leave the diamonds and the pages as they were. The writes that set up a case sit in
 * scopes that end before the purchase.
 */
#include "managers/inventory/StoragePages.h"

#include "foundation/DBUtil.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/RefusedWrites.h"

namespace {

class StoragePages : public InventoryTest {
protected:
    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }
    static int gold() { return game().getGold(kNormal); }
};

TEST_F(StoragePages, EachStoreSellsItsNextPageAtItsOwnPrice) {
    struct Case {
        PagedStore store;
        int owned;
        int price;
        bool inGold;
    };
    // `owned` counts the pages before the purchase. Only the bag's second page costs gold; with 2
    // pages the next costs 1000 diamonds, and with 3 or 4 it costs 3000. The warehouse goes from
    // 1000 to 3000 once 2 are owned.
    const Case cases[] = {{PagedStore::Bag, 1, 500, true},         {PagedStore::Bag, 2, 1000, false},
                          {PagedStore::Bag, 3, 3000, false},       {PagedStore::Bag, 4, 3000, false},
                          {PagedStore::Warehouse, 0, 1000, false}, {PagedStore::Warehouse, 1, 1000, false},
                          {PagedStore::Warehouse, 2, 3000, false}, {PagedStore::Warehouse, 23, 3000, false}};
    for (const auto [store, owned, price, inGold] : cases) {
        const PagePrice next = storage_pages::priceOfNext(store, owned);
        EXPECT_EQ(next.amount, price) << owned;
        EXPECT_EQ(next.inGold, inGold) << owned;
    }
}

TEST_F(StoragePages, ABoughtPageIsPaidForAndStored) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(kNormal, 600));
        // Adding the difference sets the diamonds to exactly 5000, whatever the new game holds.
        EXPECT_TRUE(GameController::addDiamond(5000 - diamonds()));
    }
    // Read after the 600 are added, so that the price of 500 is the only change left to see.
    const int goldBefore = gold();
    ASSERT_EQ(storage_pages::owned(PagedStore::Bag), 1);
    EXPECT_EQ(storage_pages::buy(storage_pages::offerNext(PagedStore::Bag)), PagePurchase::Bought);
    EXPECT_EQ(storage_pages::owned(PagedStore::Bag), 2);
    EXPECT_EQ(gold(), goldBefore - 500);
    EXPECT_EQ(diamonds(), 5000);

    ASSERT_EQ(storage_pages::owned(PagedStore::Warehouse), 1);
    EXPECT_EQ(storage_pages::buy(storage_pages::offerNext(PagedStore::Warehouse)), PagePurchase::Bought);
    EXPECT_EQ(storage_pages::owned(PagedStore::Warehouse), 2);
    EXPECT_EQ(diamonds(), 4000);
    EXPECT_EQ(gold(), goldBefore - 500);
}

TEST_F(StoragePages, APurchaseThatCannotBePaidOrIsPastTheLimitChangesNothing) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(2000 - diamonds()));
        // Leaves no gold, and the 2000 diamonds must not stand in for the 500 that the second page
        // costs.
        EXPECT_TRUE(game().addGold(kNormal, -gold()));
    }
    EXPECT_EQ(storage_pages::buy(storage_pages::offerNext(PagedStore::Bag)), PagePurchase::TooLittleGold);
    {
        const DBUtil::PreparingSave preparing;
        // The fourth page costs 3000 diamonds, more than the 2000 held.
        EXPECT_TRUE(GameController::setBagPageCount(3));
    }
    EXPECT_EQ(storage_pages::buy(storage_pages::offerNext(PagedStore::Bag)), PagePurchase::TooFewDiamonds);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setBagPageCount(kBagPageLimit));
    }
    // Written out by hand with a price that 2000 diamonds cover, so that only the limit can refuse
    // it.
    EXPECT_EQ(storage_pages::buy({PagedStore::Bag, kBagPageLimit, {1000, false}}), PagePurchase::AtLimit);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setWarehouseBagPageCount(kWarehouseSectionLimit));
    }
    EXPECT_EQ(storage_pages::buy(storage_pages::offerNext(PagedStore::Warehouse)), PagePurchase::AtLimit);
    EXPECT_EQ(diamonds(), 2000);
    EXPECT_EQ(storage_pages::owned(PagedStore::Bag), kBagPageLimit);
    EXPECT_EQ(storage_pages::owned(PagedStore::Warehouse), kWarehouseSectionLimit);
}

TEST_F(StoragePages, APurchaseThatTheSaveCannotKeepKeepsTheDiamondsAndThePages) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(5000 - diamonds()));
        // With two pages owned, the bag's next one is priced in diamonds like the warehouse's, so
        // the same check of the diamonds serves both stores.
        EXPECT_TRUE(GameController::setBagPageCount(2));
    }
    for (const PagedStore store : {PagedStore::Bag, PagedStore::Warehouse}) {
        const int owned = storage_pages::owned(store);
        {
            // Lives only for the purchase, so the checks below run after it has ended.
            const RefusedWrites full;
            EXPECT_EQ(storage_pages::buy(storage_pages::offerNext(store)), PagePurchase::NotSaved);
        }
        EXPECT_EQ(storage_pages::owned(store), owned);
        EXPECT_EQ(diamonds(), 5000);
    }
}

}  // namespace
