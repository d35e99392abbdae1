/*
 * Checks the first-purchase gift and the cumulative gift on their own, outside the store. Each
 * test writes the state that decides between "buy" and "receive" to the save and then opens a new
 * screen with open(), which reads it. The goods text is tested directly on PurchaseGiftLayer,
 * without a screen.
 */
#include "Layer/store/NewFirstPayLayer.h"
#include "Layer/store/RefillGiftPackLayer.h"
#include "engine/text/Label.h"
#include "foundation/DBUtil.h"
#include "tests/Layer/ScreenTest.h"
#include "tests/support/Values.h"

using namespace engine;

namespace {

/// The gift screens of a new game, on their own.
class PurchaseGift : public ScreenTest {
protected:
    template <class Screen>
    Screen* open() {
        Screen* screen = Screen::create();
        driver.show(screen);
        driver.wait(0.2f);
        return screen;
    }
};

TEST_F(PurchaseGift, TheGiftsGoodsAreOneRewardText) {
    // Ids and counts are paired by position: 11 with 3 and 12 with 1 give "11,3;12,1". Empty lists
    // give an empty text, with no stray separator.
    EXPECT_EQ(PurchaseGiftLayer::rewardText(mapOf({{"item", listOf({11, 12})}, {"num", listOf({3, 1})}})), "11,3;12,1");
    EXPECT_EQ(PurchaseGiftLayer::rewardText(mapOf({{"item", listOf<int>({})}, {"num", listOf<int>({})}})), "");
}

TEST_F(PurchaseGift, TheFirstGiftLeadsToTheStoreUntilAPurchaseIsMade) {
    open<NewFirstPayLayer>();
    EXPECT_TRUE(driver.sees("ui_btn_first_buy.png"));
    EXPECT_FALSE(driver.sees("ui_btn_first_receive.png"));

    // A drag that ends outside leaves it open; a tap outside closes it.
    driver.drag({20, 20}, {20, 60});
    EXPECT_TRUE(driver.sees("NewFirstPayLayer"));
    driver.tap(Vec2{20, 20});
    driver.step();
    EXPECT_FALSE(driver.sees("NewFirstPayLayer"));

    {
        const DBUtil::PreparingSave preparing;
        // The flag says that the first purchase is still to come, so false stands for a purchase
        // made.
        EXPECT_TRUE(GameController::setIsFirstPay(false));
    }
    open<NewFirstPayLayer>();
    EXPECT_TRUE(driver.sees("ui_btn_first_receive.png"));
}

TEST_F(PurchaseGift, TheCumulativeGiftOpensAtItsThreshold) {
    const int threshold = IapShopDataManage::getInstance()->getReceiveAmount();
    ASSERT_GT(threshold, 0);
    // The two sides of the limit, which itself counts as reached: with a threshold of 100, 99
    // would still lead to the store and 100 would be received.
    for (const auto [amount, receives] : {std::pair{threshold - 1, false}, {threshold, true}}) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(GameController::setRechargeCumulativeAmount(amount));
        }
        RefillGiftPackLayer* screen = open<RefillGiftPackLayer>();
        EXPECT_EQ(driver.sees("ui_btn_first_receive.png"), receives) << amount;
        // Finding the label by its whole text also checks the amount and the threshold it shows.
        const auto* progress = dynamic_cast<Label*>(driver.find(fmt::format("${}/{}", amount, threshold)));
        ASSERT_TRUE(progress) << driver.tree();
        EXPECT_EQ(progress->getColor().g, receives ? 240 : 20) << "red while short of it";
        screen->removeFromParent();
        driver.step();
    }
}

}  // namespace
