/*
 * Tests how purchases of server packs are counted and what follows from the counts. They are kept
 * in the save as one text, a record such as 7x2 for each pack, joined by underscores. The list of
 * packs is held in memory by GiftPackageManager, apart from the counts, so a test fills the two
 * separately. A pack's limit is compared with its count, and its price level gives its recharge
 * amount.
 */
#include <gmock/gmock.h>

#include "foundation/DBUtil.h"
#include "managers/store/GiftPackageManager.h"
#include "managers/store/IapShopDataManage.h"
#include "tests/net/web/WebTest.h"

namespace {

class ServerPackCounts : public WebTest {
protected:
    // The manager outlives the fixture, and the listed packs with it.
    ~ServerPackCounts() override { packs().packages.clear(); }

    static GiftPackageManager& packs() { return *GiftPackageManager::getInstance(); }
    static void listed(int id, const char* soldType, int limit, int grade = 0) {
        auto pack = std::make_shared<GiftPackageData>();
        pack->id = id;
        pack->soldtype = soldType;
        pack->limitnum = limit;
        pack->grade = grade;
        packs().packages.push_back(pack);
    }
};

// A pack with a record has its number raised in place; one without gets a new record at the end,
// with the count 1.
TEST_F(ServerPackCounts, AreKeptAsOneRecordForEachPackBought) {
    const struct {
        const char* stored;
        int bought;
        const char* after;
    } cases[] = {{"", 7, "7x1"},
                 {"7x2_9x1", 9, "7x2_9x2"},
                 {"7x2_9x1", 12, "7x2_9x1_12x1"},
                 {"7x2__x_9x1", 9, "7x2_9x2"}};  // a damaged record is dropped
    for (const auto& c : cases) {
        {
            const DBUtil::PreparingSave preparing;
            // The value is passed as a quoted SQL literal, while the getter below returns the bare
            // text.
            EXPECT_TRUE(GameController::DB_setWebPackagesIdAndLimitNum(sql::quote(c.stored)));
        }
        {
            // A scope of its own, so that the purchase is counted on top of a text that the save
            // already holds.
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(packs().addPackagePurchasedNumberById(c.bought));
        }
        EXPECT_EQ(GameController::DB_getWebPackagesIdAndLimitNum(), c.after) << c.stored << " + " << c.bought;
    }
    // Each case overwrites the text of the one before, so this is the result of the last: 9x2, and
    // no record of 12.
    EXPECT_EQ(packs().getPackagePurchasedNumberById(9), 2);
    EXPECT_EQ(packs().getPackagePurchasedNumberById(12), 0);
}

TEST_F(ServerPackCounts, OpenAFreeOrAdvertPackUntilItsLimit) {
    listed(7, "Free", 2);  // not exactly "free"
    listed(8, "coupon", 2);
    EXPECT_FALSE(IapShopDataManage::getInstance()->isFreePacks());
    listed(9, "advert", 1);
    EXPECT_TRUE(IapShopDataManage::getInstance()->isFreePacks());
    {
        const DBUtil::PreparingSave preparing;
        // One purchase against a limit of 1 uses the pack up.
        EXPECT_TRUE(packs().addPackagePurchasedNumberById(9));
    }
    EXPECT_FALSE(IapShopDataManage::getInstance()->isFreePacks());
}

TEST_F(ServerPackCounts, PriceAListedPackByItsLevel) {
    listed(7, "direct", 1, 3);
    listed(8, "direct", 1, 40);
    // The fraction is cut off, not rounded. Below, level 40 has no price and pack 9 is not listed;
    // both give 0.
    EXPECT_EQ(packs().getPackageRechargeAmountById(7), 4);  // 4.99 in the sample's dollars
    EXPECT_EQ(packs().getPackageRechargeAmountById(8), 0);
    EXPECT_EQ(packs().getPackageRechargeAmountById(9), 0);
}

}  // namespace
