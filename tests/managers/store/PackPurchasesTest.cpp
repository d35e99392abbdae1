#include "managers/store/PackPurchases.h"

#include "managers/store/IapShopDataManage.h"
#include "managers/store/PackGrants.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/RefusedWrites.h"

namespace {

constexpr int kPotionBundle = 3001;  // 50 diamonds, three a day

class PackPurchases : public InventoryTest {
protected:
    PackPurchases() {
        IapShopDataManage::destroyInstance();
        DataController::setAllPackagesId(std::to_string(kPotionBundle));
        DataController::setPurchasedNumber("0");
        GameController::addDiamond(80 - diamonds());
    }
    ~PackPurchases() override { IapShopDataManage::destroyInstance(); }

    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }
    static store::StorePack bundle() { return store::StorePack::local(kPotionBundle).value(); }
};

TEST_F(PackPurchases, APackBoughtForDiamondsIsCountedAndItsGoodsOwedInTheSameCommit) {
    ASSERT_EQ(bundle().amount, 50);
    EXPECT_EQ(store::recordPurchase(bundle(), 50), store::PackPurchase::Bought);
    EXPECT_EQ(diamonds(), 30);
    EXPECT_EQ(bundle().purchased, 1);
    EXPECT_EQ(PackGrants::owedCount(), 1);

    EXPECT_EQ(store::recordPurchase(bundle(), 50), store::PackPurchase::TooFewDiamonds);
    EXPECT_EQ(bundle().purchased, 1);
    EXPECT_EQ(PackGrants::owedCount(), 1);
}

TEST_F(PackPurchases, APurchaseThatTheSaveCannotKeepIsNeitherPaidCountedNorOwed) {
    {
        const RefusedWrites full;
        EXPECT_EQ(store::recordPurchase(bundle(), 50), store::PackPurchase::NotSaved);
    }
    EXPECT_EQ(diamonds(), 80);
    EXPECT_EQ(bundle().purchased, 0);
    EXPECT_EQ(PackGrants::owedCount(), 0);
}

}  // namespace
