/*
 * Follows the chest for reached floors from out of reach, through collecting, to the next rung.
 * Each test loads the manager from the save, puts the chest on an empty stage and taps it, then
 * compares gold and diamonds with the amounts read before the tap.
 */
#include "Layer/common/TipsLayer.h"
#include "Layer/town/LevelRewardNode.h"
#include "engine/text/Label.h"
#include "foundation/DataController.h"
#include "managers/tasks/LevelRewardManager.h"
#include "tests/support/TownTest.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

class ClearanceChest : public TownTest {
protected:
    // Loads the rewards before making the node, so a test has to reach its floor before it calls
    // this.
    LevelRewardNode* showChest() {
        LevelRewardManager::getInstance()->setUpFromDB();
        // On a stage of its own, where no tap reaches the town.
        driver.show(Node::create());
        auto* chest = present(LevelRewardNode::create());
        chest->setPosition({260, 500});
        driver.wait(0.5f);
        return chest;
    }

    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }
};

TEST_F(ClearanceChest, ARewardOutOfReachShowsItsFloorAndTakesNoTap) {
    LevelRewardNode* chest = showChest();
    // There is a reward, so the chest is closed for want of the floor and not because the rungs
    // are used up.
    ASSERT_TRUE(chest->currentReward());
    EXPECT_FALSE(chest->isCollectableShown());
    EXPECT_TRUE(driver.sees("Floor 10"));
    const int gold = game().getGold(TOLM_MODE_NORMAL);
    driver.tap(chest);
    driver.wait(1);
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold);
    EXPECT_FALSE(driver.find<TipsLayer>());
}

TEST_F(ClearanceChest, AReachedFloorPaysItsChestOnceAndBringsTheNextRung) {
    reachFloor(12);
    LevelRewardNode* chest = showChest();
    ASSERT_TRUE(chest->isCollectableShown());
    const int gold = game().getGold(TOLM_MODE_NORMAL), gems = diamonds();

    driver.tap(chest);
    EXPECT_FALSE(chest->isCollectableShown()) << "a second tap during the opening does nothing";
    // Falls into the opening begun by the first tap; gold up by exactly 200 shows that it didn't
    // pay again.
    driver.tap(chest);
    ASSERT_TRUE(driver.until("TipsLayer"));
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold + 200);
    EXPECT_EQ(diamonds(), gems + 10);
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    ASSERT_TRUE(driver.until([this] { return !driver.find<TipsLayer>(); }));
    driver.wait(1);
    EXPECT_TRUE(driver.sees("Floor 20")) << driver.tree();

    // Loading again replaces what the manager holds in memory, so a target of 20 must come from
    // the save. Floor 12 falls short of it, and the tap below pays nothing.
    LevelRewardManager::getInstance()->setUpFromDB();
    EXPECT_EQ(LevelRewardManager::getInstance()->getData(1)->targetLevel, 20)
        << "the first rung is stored as collected";
    driver.tap(chest);
    driver.wait(1);
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold + 200);
}

}  // namespace
