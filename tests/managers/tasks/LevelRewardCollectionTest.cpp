/*
 * Checks that collecting a level chest writes its received flag, gold, diamonds and goods to the
 * save together or not at all, whether the run is killed, the save is locked, the disk refuses
 * writes or the bag is full. The fixture creates and loads the ladders and keeps the first chest;
 * a test then raises the deepest floor, calls collect, and compares the save with amounts taken
 * beforehand. The ladders live in a singleton manager, so a load replaces what every holder of it
 * sees.
 */
#include "data/GoodsData.h"
#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "managers/tasks/LevelRewardManager.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/LockedSave.h"
#include "tests/support/WriteKills.h"

namespace {

using Collection = LevelRewardManager::Collection;

/// A new game in town at the first difficulty, whose first chest, of the tenth floor, gives 200 gold, 10 diamonds and
/// two healing potions.
class LevelRewardCollection : public InventoryTest {
protected:
    LevelRewardCollection() {
        EXPECT_TRUE(game().setChooseTolmMode(kNormal));
        EXPECT_TRUE(game().setChooseDifficulty(kNormal, 1));
        EXPECT_TRUE(rewards().initTable());
        // initTable leaves the list empty when the table already exists, so this load is what
        // makes sure that getData has an entry to return.
        rewards().setUpFromDB();
        chest = rewards().getData(1);
        // Taking the front needs a chest with at least one kind of goods; the first kind is the
        // potion.
        potion = LevelRewardManager::rewardsOf(*chest).goods.front()->goods_id;
    }

    static LevelRewardManager& rewards() { return *LevelRewardManager::getInstance(); }
    static int goldSaved() { return GameController::DB_getGold(kNormal, false); }
    static int diamondsSaved() { return GameController::DB_getDiamond(DataController::DB_NAME); }
    static int itemsSaved(int goodsId) {
        // The bag is loaded from the save first, so the count tells what was stored and not what a
        // collection left in memory.
        EXPECT_TRUE(bag().updateData(kNormal, false));
        return bag().getUseItemNum(goodsId);
    }
    static bool receivedSaved(int rewardId) {
        const auto row = sql::firstRow("select received from levelReward where rewardId = " + std::to_string(rewardId));
        // A missing row and an unset flag both answer false.
        return row && row->getBool("received");
    }

    // Not owned: it points at an entry of the manager's list. Code that loads the ladders again
    // keeps the rewardId and asks getData for the entry anew.
    LevelRewardData* chest = nullptr;
    int potion = 0;
};

TEST_F(LevelRewardCollection, AKillAtAnyWriteOfACollectionLeavesTheChestCollectedExactlyWhenItsRewardsAreThere) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setMaxFloor(kNormal, 10, 1));
    }
    // Taken before the first kill, as the baseline for each check that follows.
    const int gold = goldSaved(), diamonds = diamondsSaved(), potions = itemsSaved(potion), id = chest->rewardId;
    // The action looks the chest up again instead of using the fixture's pointer, and the check
    // captures plain numbers by copy, so neither leans on an entry that a reload may have
    // replaced.
    const int kills = killAtEveryWrite([] { notActedOn(rewards().collect(*rewards().getData(1)), "judged"); },
                                       [gold, diamonds, potions, id, potion = potion] {
                                           // The stored flag decides which amounts are right:
                                           // unset, all three equal the baseline; set, they are
                                           // 200, 10 and 2 higher. A flag without its gold, or
                                           // gold without its flag, fails.
                                           const bool received = receivedSaved(id);
                                           return goldSaved() == gold + (received ? 200 : 0) &&
                                                  diamondsSaved() == diamonds + (received ? 10 : 0) &&
                                                  itemsSaved(potion) == potions + (received ? 2 : 0);
                                       });
    // With fewer kills the check could hold without any interruption between two writes.
    EXPECT_GE(kills, 2);
}

TEST_F(LevelRewardCollection, AReachedChestIsCollectedOnceAndOnlyWithRoomForItsGoods) {
    EXPECT_EQ(rewards().collect(*chest), Collection::NotReached);
    {
        const DBUtil::PreparingSave preparing;
        // Floor 20 lies beyond the chest's tenth floor: a target that has been passed counts as
        // reached.
        EXPECT_TRUE(game().setMaxFloor(kNormal, 20, 1));
    }
    const int gold = goldSaved(), diamonds = diamondsSaved(), potions = itemsSaved(potion);
    EXPECT_EQ(rewards().collect(*chest), Collection::Collected);
    EXPECT_TRUE(receivedSaved(chest->rewardId));
    EXPECT_EQ(goldSaved(), gold + 200);
    EXPECT_EQ(diamondsSaved(), diamonds + 10);
    EXPECT_EQ(itemsSaved(potion), potions + 2);
    // A chest already collected gets the same answer as one whose floor is not reached; callers
    // can't tell the two apart by it.
    EXPECT_EQ(rewards().collect(*chest), Collection::NotReached) << "once";
}

// The town loads the ladders while another program holds the save: a chest collected before is not offered again, as
// it was when the failed read was taken for a save without their table, and the save is left as it was.
TEST_F(LevelRewardCollection, LaddersReadWhileTheSaveIsLockedOfferNoCollectedChestAgain) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setMaxFloor(kNormal, 10, 1));
    }
    // Copied out before the ladders are loaded again, after which the chest pointer may no longer
    // name this entry.
    const int collected = chest->rewardId;
    ASSERT_EQ(rewards().collect(*chest), Collection::Collected);
    const int gold = goldSaved();
    {
        const LockedSave locked;
        rewards().setUpFromDB();
    }
    // The failed read must not empty the ladder either: a later rung is still on offer, and the
    // assertion guards the dereference.
    const LevelRewardData* offered = rewards().getData(1);
    ASSERT_TRUE(offered);
    EXPECT_NE(offered->rewardId, collected);
    rewards().setUpFromDB();
    EXPECT_NE(rewards().getData(1)->rewardId, collected) << "read again once the save is free";
    EXPECT_TRUE(receivedSaved(collected));
    EXPECT_EQ(goldSaved(), gold);
}

TEST_F(LevelRewardCollection, AChestWhoseGoodsFindNoRoomGivesNothingAndStaysToCollect) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setMaxFloor(kNormal, 10, 1));
    }
    // Swords go in one at a time until judgeJoinBag refuses the next. The assertion leaves the
    // test if an add fails while there is still room, which would otherwise repeat the loop for
    // ever.
    while (bag().judgeJoinBag(GoodsList{make(sample::kSword)}))
        ASSERT_TRUE(bag().addEquipmenOrItem(kNormal, make(sample::kSword), true));
    const int gold = goldSaved();
    EXPECT_EQ(rewards().collect(*chest), Collection::BagFull);
    EXPECT_FALSE(receivedSaved(chest->rewardId));
    // Both the row and the entry in memory must be untouched, or the player would lose the chest
    // until the next load.
    EXPECT_TRUE(chest->canReceive());
    EXPECT_EQ(goldSaved(), gold);
}

// Refused by the device or held off by another program's read, the collection answers which, and leaves the chest to
// collect.
TEST_F(LevelRewardCollection, ACollectionThatTheSaveDoesNotKeepLeavesTheChestToCollect) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setMaxFloor(kNormal, 10, 1));
    }
    const int gold = goldSaved();
    {
        // A reader elsewhere gives Held, a refused write gives NotSaved. Each obstacle ends with
        // its block, which the last collection of this test relies on.
        const LockedSave reading(LockedSave::Reading);
        EXPECT_EQ(rewards().collect(*chest), Collection::Held);
    }
    {
        DiskTap fullDisk;
        fullDisk.allowWrite = [] { return false; };
        EXPECT_EQ(rewards().collect(*chest), Collection::NotSaved);
    }
    EXPECT_FALSE(receivedSaved(chest->rewardId));
    EXPECT_TRUE(chest->canReceive());
    EXPECT_EQ(goldSaved(), gold);
    // No load comes between, so the two failed attempts must have left the entry in memory
    // collectable too.
    EXPECT_EQ(rewards().collect(*chest), Collection::Collected) << "to be collected again";
}

}  // namespace
