/*
 * Drives the queue of rewards through the dialogs on screen: bundles go in through
 * RedeemManageLayer, and the tests press the buttons of the TipsLayer they find. Gold is there as
 * soon as a bundle is added, while the next bundle's goods wait until the dialog in front is
 * answered. The fixture loads the inventory and shows an empty scene first, so that the dialogs
 * have somewhere to appear.
 */
#include "Layer/RedeemCodeLayer/RedeemManageLayer.h"
#include "Layer/bag/BagRootLayer.h"
#include "Layer/common/TipsLayer.h"
#include "data/ItemData.h"
#include "data/Struct_OrvaneReward.h"
#include "foundation/DBUtil.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/owed/OwedGoods.h"
#include "tests/state/StateTest.h"
#include "tests/support/GuideSteps.h"

using namespace engine;

namespace {

class RewardQueue : public StateTest {
protected:
    static constexpr int kPick = 90020, kMap = 90050, kDagger = 210012;

    RewardQueue() {
        EXPECT_TRUE(inventory().initTable());
        EXPECT_TRUE(inventory().updateData(kNormal, false));
        driver.show(Node::create());
    }

    static EquipmentManager& inventory() { return *EquipmentManager::getInstance(); }

    static void reward(int gold, int goodsId, int pieces = 1) {
        Struct_OrvaneReward* bundle = Struct_OrvaneReward::create();
        bundle->_goldNum = gold;
        // Each piece is an entry of its own with a count of 1, so 40 daggers ask for room one by
        // one and not as a single pile of 40.
        for (int i = 0; i < pieces; ++i) {
            bundle->goods.emplace_back(inventory().createEquipmentOrItem(kNormal, goodsId));
            bundle->goods.back()->setHaveNum(1);
        }
        EXPECT_TRUE(RedeemManageLayer::getInstance()->addOrvaneRewards(bundle));
    }
};

}  // namespace

TEST_F(RewardQueue, CurrenciesComeAtOnceAndGoodsInTurn) {
    reward(10, kPick);
    reward(5, kMap);
    // 115 is the 100 held at the start plus 10 and 5: the second bundle's gold does not wait for
    // the first dialog.
    EXPECT_EQ(game().getGold(kNormal), 115);
    EXPECT_NE(inventory().getGoldPointItem(kPick, true), nullptr) << "items granted in town are gilded";
    EXPECT_EQ(inventory().getUseItemNum(kMap), 0);

    // The first OK hands over the map and brings up its dialog; the second closes that one and
    // leaves none.
    driver.find<TipsLayer>()->okCallback();
    EXPECT_EQ(inventory().getUseItemNum(kMap), 1);
    driver.find<TipsLayer>()->okCallback();
    EXPECT_EQ(driver.find<TipsLayer>(), nullptr);
}

TEST_F(RewardQueue, DiscardingWhatDoesNotFitLetsTheNextBundleThrough) {
    const std::size_t held = inventory().getGoodsVec(GOODS_TYPE::Bag).size();
    reward(0, kDagger, 40);
    reward(0, kMap);
    driver.find<TipsLayer>()->cancelCallback();
    // Cancelling drops all 40 daggers, not just those beyond the room left, so the map is the one
    // entry added.
    EXPECT_EQ(inventory().getGoodsVec(GOODS_TYPE::Bag).size(), held + 1);
    driver.find<TipsLayer>()->okCallback();
}

TEST_F(RewardQueue, ADialogLostWithItsSceneNeitherBlocksNorPaysTwice) {
    reward(0, kPick);
    // The new scene takes the dialog away without its OK being pressed, so the queue must move on
    // without that answer.
    driver.show(Node::create());
    driver.step(2);
    reward(0, kMap);
    while (TipsLayer* dialog = driver.find<TipsLayer>()) dialog->okCallback();
    EXPECT_EQ(inventory().getUseItemNum(kPick), 1);
    EXPECT_EQ(inventory().getUseItemNum(kMap), 1);
}

TEST_F(RewardQueue, TheBagOpenedFromTheFullBagQuestionHandsTheGoodsOverOnceWhenItClosesWithRoom) {
    // A new player's first bag shows the runes guide and the full bag's guide in front of it, and Back closes the
    // front screen alone: the player here has read them, so that Back reaches the bag.
    finishEveryGuideStep();
    // Adds daggers until one is refused, which leaves no room for the map.
    while (inventory().addEquipmenOrItem(kNormal, inventory().createEquipmentOrItem(kNormal, kDagger), true)) {
    }
    reward(0, kMap);
    ASSERT_NE(driver.find<TipsLayer>(), nullptr);
    driver.find<TipsLayer>()->okCallback();
    driver.wait(0.5f);
    ASSERT_NE(driver.find<BagRootLayer>(), nullptr);
    driver.back();
    EXPECT_EQ(driver.find<BagRootLayer>(), nullptr);
    driver.step();
    ASSERT_NE(driver.find<TipsLayer>(), nullptr) << "still no room: the question comes again";
    EXPECT_EQ(inventory().getUseItemNum(kMap), 0);

    driver.find<TipsLayer>()->okCallback();
    driver.step();
    ASSERT_TRUE(driver.sees("BagRootLayer"));
    for (GoodsData* goods : inventory().getGoodsVec(GOODS_TYPE::Bag)) {
        const DBUtil::PreparingSave preparing;
        // Stops at the first dagger destroyed: one free place is enough for the map, and a worn
        // dagger is passed over.
        if (goods->goods_id == kDagger && !goods->isWear && inventory().destoryEqupmentOrItem(goods)) break;
    }
    driver.back();
    EXPECT_EQ(driver.find<BagRootLayer>(), nullptr);
    driver.step();
    EXPECT_EQ(inventory().getUseItemNum(kMap), 1);
    ASSERT_NE(driver.find<TipsLayer>(), nullptr) << "the reward dialog";
    driver.find<TipsLayer>()->okCallback();
    // Closing the bag again and asking for what is owed must both find nothing left to give.
    RedeemManageLayer::getInstance()->closeBagCallback();
    RedeemManageLayer::getInstance()->offerOwed();
    EXPECT_EQ(inventory().getUseItemNum(kMap), 1) << "handed over once";
    EXPECT_EQ(OwedGoods::owedCount(), 0);
}
