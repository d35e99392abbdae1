/*
 * Tests buying a pack for diamonds, where the payment, the count and the debt of goods are saved
 * together or not at all. The fixture holds 80 diamonds and a pack at 50, so one purchase is
 * within reach and the next is not. bundle() reads the pack anew at each call, which is how its
 * purchased count follows the save. The last test is about clocks: the seconds left of the limited
 * sale and of the weekly packs.
 */
#include "foundation/SoleInstance.h"
#include "managers/store/PackPurchases.h"

#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/Text.h"
#include "managers/store/IapShopDataManage.h"
#include "managers/store/PackGrants.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/AgreeingPlayer.h"
#include "tests/support/LockedSave.h"
#include "tests/support/RefusedWrites.h"

namespace {

constexpr int kPotionBundle = 3001;  // 50 diamonds, three a day

class PackPurchases : public InventoryTest {
protected:
    PackPurchases() {
        sole::makeAnew<IapShopDataManage>();
        EXPECT_TRUE(DataController::setAllPackagesId(std::to_string(kPotionBundle)));
        EXPECT_TRUE(DataController::setPurchasedNumber("0"));
        // Adds the difference to 80, so the balance is the same whatever a new game starts with.
        EXPECT_TRUE(GameController::addDiamond(80 - diamonds()));
    }
    ~PackPurchases() override { sole::makeAnew<IapShopDataManage>(); }

    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }
    static store::StorePack bundle() { return store::StorePack::local(kPotionBundle).value(); }
};

TEST_F(PackPurchases, APackBoughtForDiamondsIsCountedAndItsGoodsOwedInTheSameCommit) {
    ASSERT_EQ(bundle().amount, 50);
    EXPECT_EQ(store::recordPurchase(bundle(), 50), store::PackPurchase::Bought);
    EXPECT_EQ(diamonds(), 30);
    EXPECT_EQ(bundle().purchased, 1);
    EXPECT_EQ(PackGrants::owedCount(), 1);

    // 30 diamonds are left against a price of 50. The refusal leaves the count and the debts at
    // one.
    EXPECT_EQ(store::recordPurchase(bundle(), 50), store::PackPurchase::TooFewDiamonds);
    EXPECT_EQ(bundle().purchased, 1);
    EXPECT_EQ(PackGrants::owedCount(), 1);
}

TEST_F(PackPurchases, APurchaseThatTheSaveCannotKeepIsNeitherPaidCountedNorOwed) {
    {
        const RefusedWrites full;
        // The save can still be read here, so the balance is found sufficient and it is the
        // writing that fails. That is why the answer is NotSaved and not Unreadable.
        EXPECT_EQ(store::recordPurchase(bundle(), 50), store::PackPurchase::NotSaved);
    }
    EXPECT_EQ(diamonds(), 80);
    EXPECT_EQ(bundle().purchased, 0);
    EXPECT_EQ(PackGrants::owedCount(), 0);
}

// Another program holds the save locked: the diamonds and the charge gift's flags are not taken for their fallbacks
// ("too few", "not due"), and nothing is written.
TEST_F(PackPurchases, APurchaseOrAGiftThatTheSaveCannotReadJustNowIsToldSoAndChangesNothing) {
    AgreeingPlayer player;
    serveNotices(&player);
    {
        const LockedSave locked;
        EXPECT_EQ(store::recordPurchase(bundle(), 50), store::PackPurchase::Unreadable);
        // A price of 0 needs no diamonds, but the purchase still depends on the save and is
        // refused alike.
        EXPECT_EQ(store::recordPurchase(bundle(), 0), store::PackPurchase::Unreadable) << "a free pack";
        EXPECT_EQ(store::claimChargeGift(bundle()), store::PackPurchase::Unreadable);
    }
    serveNotices(nullptr);
    // One notice for each of the three refused calls.
    EXPECT_EQ(player.told, std::vector(3, localText(kUnreadableText)));
    EXPECT_EQ(diamonds(), 80);
    EXPECT_EQ(bundle().purchased, 0);
    EXPECT_EQ(PackGrants::owedCount(), 0);
    // The same purchase goes through once the lock is gone; the refusals have left nothing behind
    // that stands in its way.
    EXPECT_EQ(store::recordPurchase(bundle(), 50), store::PackPurchase::Bought);
}

TEST_F(PackPurchases, TheTimedPacksCountDownTwentyOneHoursAndTheWeeklyOnesWholeWeeksFromTheDraw) {
    constexpr long long kDrawn = 1'714'996'800;
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setLimitedTime(kDrawn));
        ASSERT_TRUE(DataController::setRefreshEveryWeekTime(kDrawn));
    }
    // 21 hours are 75600 seconds. The count is not held at zero: 80000 seconds after the draw it
    // is 75600 - 80000 = -4400, so a sale is over at zero or below.
    const std::pair<long long, long long> sales[] = {{0, 75600}, {75599, 1}, {75600, 0}, {80000, -4400}};
    for (const auto [since, left] : sales)
        EXPECT_EQ(IapShopDataManage::limitedSaleSecondsLeft(kDrawn + since), left) << since;
    // A week is 604800 seconds. At its exact end the next one begins, so the answer is a full
    // 604800 and not 0, and one second later it is 604799. A clock ten seconds before the draw
    // gives 604800 + 10.
    const std::pair<long long, int> weeks[] = {{0, 604800},      {1, 604799},      {604799, 1},
                                               {604800, 604800}, {604801, 604799}, {-10, 604810}};
    for (const auto [since, left] : weeks) EXPECT_EQ(IapShopDataManage::weekSecondsLeft(kDrawn + since), left) << since;
}

}  // namespace
