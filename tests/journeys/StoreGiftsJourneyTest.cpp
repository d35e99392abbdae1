/*
 * Plays the town's explorer supply and its two purchase gifts through touches on the driver, then
 * compares the diamonds, potions and reward flags with what they were before. Opening the supply
 * is the first step of buying it, and a successful purchase leaves it open with its chests. The
 * tests therefore tap at (20, 20), outside the panel, to close a layer before they touch the
 * town's buttons again. The purchase platform's outcome is chosen through a bridge setting, and a
 * purchase must leave no unfinished order when it is cancelled or refused.
 */
#include "Layer/common/TipsLayer.h"
#include "Layer/store/ExplorerSupplyLayer.h"
#include "Layer/store/NewFirstPayLayer.h"
#include "Layer/store/PayStatusLayer.h"
#include "Layer/store/RefillGiftPackLayer.h"
#include "engine/io/Bridge.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/store/ExploreSupplyManager.h"
#include "managers/store/IapShopDataManage.h"
#include "platform/PurchasePlatform.h"
#include "tests/support/Banners.h"
#include "tests/support/TownTest.h"

using namespace engine;

namespace {

// In seconds: 7 * 86,400 = 604,800.
constexpr int kWeek = 7 * 86'400;
constexpr int kHealingPotion = 90030;

ExploreSupplyManager& supply() { return *ExploreSupplyManager::getInstance(); }

// Asks anew on each call, so a test keeps the earlier amount in a local to measure a gain.
int diamonds() { return GameController::DB_getDiamond(DataController::DB_NAME); }

/// The store's gifts, bought on the desktop's purchase platform by real touches.
class StoreGifts : public TownTest {
protected:
    // The tap's result is dropped because a failed opening shows as a null layer, which callers
    // must check.
    ExplorerSupplyLayer* openSupply() {
        (void)driver.tap("ui_left_btn_fund.png");
        driver.wait(1.5f);  // the rows come in one after another, and only then can the supply be bought
        return driver.find<ExplorerSupplyLayer>();
    }

    /// Buys the supply on its screen; false when the purchase did not go through.
    bool buySupply() {
        // The answer comes from the recorded state and not from the tap, so it tells of a new
        // purchase only if the supply was unpaid before.
        if (!openSupply()) return false;
        (void)driver.tap("ui_fund_btn.png");
        driver.wait(1);
        return supply().getAdventurerIsPay() == 1;
    }

    /// Taps the chest of a row, and lets the chest open.
    void openChest(int rowId) {
        SupplyInfoCell* cell = nullptr;
        for (Node* node : driver.shownNodes())
            if (auto* each = dynamic_cast<SupplyInfoCell*>(node); each && each->row().id == rowId) cell = each;
        // A failed assertion leaves only this helper; the calling test runs on to its own checks.
        ASSERT_TRUE(cell && cell->getChest()) << driver.tree();
        driver.tap(cell->getChest());
        driver.wait(1);  // the chest opens
        closeRewardView();
    }

    /// The view of what was granted, which the reward service shows.
    void closeRewardView() {
        // No view within the limit is not a failure, since a chest that is taken or not yet
        // reached grants nothing.
        if (driver.until(TipsLayer::kOkPicture, 2)) answer(true);
    }

    static int potions() { return EquipmentManager::getInstance()->getUseItemNum(kHealingPotion); }
};

TEST_F(StoreGifts, TheSuppliesRowsNameTheNormalDifficultyAsTheDungeonDoes) {
    ASSERT_TRUE(openSupply());
    const SupplyDataRef* normalRow = nullptr;
    for (Node* node : driver.shownNodes())
        if (auto* cell = dynamic_cast<SupplyInfoCell*>(node); cell && cell->row().difficulty == TOLM_DIFFICULTY_NORMAL)
            normalRow = &cell->row();
    ASSERT_NE(normalRow, nullptr) << driver.tree();
    // Built from the row's own text and layer, so a change to the floors in the data does not
    // break the test.
    const std::string condition = formatText(localText(normalRow->describe), localText("513013"), normalRow->layer);
    EXPECT_TRUE(driver.sees(condition)) << condition << "\n" << driver.tree();
}

TEST_F(StoreGifts, ACancelledOrRefusedPurchaseCreditsNothingAndFreesTheScreen) {
    // The first pair spells out its type so that the list's element type can be deduced; the
    // second pair follows it.
    for (const auto& [outcome, told] :
         {std::pair{"cancel", "The purchase was cancelled."}, {"refuse", "The payment was declined."}}) {
        bridge::setSetting("purchaseOutcome", outcome);
        // This is also false when the supply does not open, so the message sought next is what
        // proves that the purchase was tried.
        ASSERT_FALSE(buySupply()) << outcome;
        EXPECT_TRUE(driver.sees(told)) << driver.tree();
        answer(true);
        EXPECT_FALSE(driver.sees("PayStatusLayer")) << outcome;
        driver.tap(Vec2{20, 20});  // outside the panel: the supply closes, so nothing holds the touches any more
        driver.wait(0.5f);
        EXPECT_FALSE(driver.sees("ExplorerSupplyLayer")) << outcome;
    }
    EXPECT_TRUE(GameController::getIsFirstPay());
    EXPECT_EQ(GameController::getRechargeCumulativeAmount(), 0);
    EXPECT_EQ(purchases::unfinishedCount(), 0);
}

TEST_F(StoreGifts, TheBannerOfTheFirstPurchaseWaitsUntilTheSupplysTitleHasGone) {
    ASSERT_TRUE(openSupply());
    ASSERT_TRUE(driver.tap("ui_fund_btn.png"));
    // Steps 240 single frames, so that an overlap lasting one frame is caught. buySupply is not
    // used here because its wait would let frames pass unchecked.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        driver.step();
        // Looked up again after each step, so no pointer to a node is kept while the screen
        // changes.
        const Node* title = driver.find("ui_fund_figure.png");
        ASSERT_TRUE(title) << "the supply stays open with its chests";
        for (const ShownBanner& banner : bannersShown())
            ASSERT_FALSE(banner.bounds.intersects(title->getWorldBoundingBox()))
                << banner.says << " at frame " << frame << "\n"
                << driver.tree();
    }
    driver.tap(Vec2{20, 20});
    bool shown = false;
    // The loop above would also pass if no banner ever came; this one proves that it was held back
    // and not lost.
    for (int frame = 0; frame < 60 && !shown; ++frame) {
        driver.step();
        for (const ShownBanner& banner : bannersShown()) shown = shown || banner.says == "Patron";
    }
    EXPECT_TRUE(shown) << "over the town";
}

TEST_F(StoreGifts, TheSupplyPaysEachRowOnceOnTheServersClock) {
    ASSERT_TRUE(driver.sees("ui_left_btn_fund.png")) << "offered from the first server time on";
    ASSERT_TRUE(buySupply());
    ASSERT_TRUE(driver.find<ExplorerSupplyLayer>()) << "opened again with its chests";
    EXPECT_FALSE(driver.sees("ui_fund_btn.png"));
    EXPECT_FALSE(supply().isThereAReward()) << "no milestone reached yet";

    // Past the end of the offer the bought supply stays, and a reached milestone pays once.
    driver.passTime(kWeek + 60);
    reachFloor(10);
    supply().refreshESVectorAndSort();
    driver.tap(Vec2{20, 20});
    enterTown();
    ASSERT_TRUE(openSupply());
    // Taken after the town is entered again, so that the differences below come from the chests
    // alone.
    const int before = diamonds();
    const int potionsBefore = potions();
    openChest(1);
    EXPECT_EQ(diamonds(), before + 50);
    EXPECT_EQ(potions(), potionsBefore + 3);
    EXPECT_EQ(supply().getAdventurerRewardRecord(), "1");
    openChest(2);
    EXPECT_EQ(diamonds(), before + 50 + 80);
    // The record joins the ids of the paid rows with an underscore, in the order they were opened
    // here.
    EXPECT_EQ(supply().getAdventurerRewardRecord(), "1_2");
    // openChest still demands a row with a chest, so both rows must stay on the screen; only the
    // payment must fail to come.
    openChest(1);  // taken already
    openChest(3);  // not reached yet
    EXPECT_EQ(diamonds(), before + 50 + 80);
    EXPECT_EQ(supply().getAdventurerRewardRecord(), "1_2");
}

TEST_F(StoreGifts, AFirstPurchasePaysTheFirstGiftOnceAndReachesTheCumulativeGift) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::DB_setUnlockPet(true));
    }
    ASSERT_TRUE(driver.tap("effect_shouchong_libao"));
    driver.wait(0.5f);
    ASSERT_TRUE(driver.find<NewFirstPayLayer>());
    EXPECT_TRUE(driver.sees("ui_btn_first_buy.png")) << "nothing bought yet";
    driver.tap(Vec2{20, 20});
    driver.wait(0.5f);

    ASSERT_TRUE(buySupply());
    driver.tap(Vec2{20, 20});
    driver.wait(0.5f);
    // Taken after the supply is bought, so nothing credited by that purchase counts towards the
    // gift's 200.
    const int before = diamonds();
    ASSERT_TRUE(driver.tap("effect_shouchong_libao"));
    driver.wait(0.5f);
    ASSERT_TRUE(driver.tap("ui_btn_first_receive.png"));
    closeRewardView();
    EXPECT_EQ(diamonds(), before + 200);
    EXPECT_TRUE(GameController::getIsGivenIsFirstPay());
    EXPECT_FALSE(driver.sees("NewFirstPayLayer"));

    // The supply's price passes the cumulative gift's threshold; its button takes the first gift's place.
    ASSERT_GE(GameController::getRechargeCumulativeAmount(), IapShopDataManage::getInstance()->getReceiveAmount());
    // The same button picture now opens another layer, so the type found below tells the two gifts
    // apart.
    ASSERT_TRUE(driver.tap("effect_shouchong_libao"));
    driver.wait(0.5f);
    ASSERT_TRUE(driver.find<RefillGiftPackLayer>()) << driver.tree();
    ASSERT_TRUE(driver.tap("ui_btn_first_receive.png")) << driver.tree();
    closeRewardView();
    // Measured from before the first gift: 200 + 500 = 700 in all, which also shows that the first
    // gift was not paid again.
    EXPECT_EQ(diamonds(), before + 200 + 500);
    EXPECT_TRUE(GameController::getIsRefillGiftPack());
    EXPECT_FALSE(driver.sees("effect_shouchong_libao")) << "both gifts taken";
}

}  // namespace
