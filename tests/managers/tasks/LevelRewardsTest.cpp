/*
 * Checks how the level reward table is created, loaded and upgraded, and when a rung can be
 * received. Two states are kept in step: the levelReward table and the manager's list in memory.
 * initTable and updateTable write the table, setUpFromDB fills the list from it, and the tests
 * change one side and then load to see the effect on the other.
 */
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "managers/tasks/LevelRewardManager.h"
#include "tests/state/StateTest.h"

using namespace engine;

namespace {

// Creates no reward table itself, so that a test can also begin with a save that lacks it.
class LevelRewards : public StateTest {
protected:
    LevelRewards() {
        EXPECT_TRUE(game().setChooseTolmMode(kNormal));
        EXPECT_TRUE(game().setChooseDifficulty(kNormal, 1));
    }

    static LevelRewardManager& rewards() { return *LevelRewardManager::getInstance(); }

    // Keeps the order of the manager's list, so the comparisons below check the order of the rungs
    // as well as their presence.
    static std::vector<int> ids(int difficulty) {
        std::vector<int> result;
        for (const auto& rung : rewards().rewards()) {
            if (rung->difficulty == difficulty) result.push_back(rung->rewardId);
        }
        return result;
    }
};

TEST_F(LevelRewards, EachDifficultyHasItsLadderInTheTable) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(rewards().initTable());
    }
    EXPECT_EQ(ids(2), (std::vector{20000, 20001, 20002, 20003}));
    // Four of the 16 rows are the rungs of difficulty 2 listed above.
    EXPECT_EQ(sql::query("select * from levelReward").size(), 16u);

    // On an existing table initTable succeeds but leaves the list empty; a start on an existing
    // save therefore needs setUpFromDB after it.
    EXPECT_TRUE(rewards().initTable());
    EXPECT_TRUE(rewards().rewards().empty()) << "an existing table is left to the load";
    rewards().setUpFromDB();
    EXPECT_EQ(ids(2), (std::vector{20000, 20001, 20002, 20003}));
    EXPECT_EQ(rewards().getData(2)->targetLevel, 10);
    EXPECT_EQ(rewards().getData(2)->desc, "521320") << "joined from the configuration";
}

TEST_F(LevelRewards, AnUpgradeAddsOnlyTheMissingRungsAndKeepsWhatWasCollected) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(rewards().initTable());
    }
    // getData returns the first uncollected rung of a difficulty: 20000 here, and 20001 once that
    // one is stored as received.
    LevelRewardData* first = rewards().getData(2);
    first->received = true;
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(rewards().updateData(first));
        // Makes the table look like one written before this rung existed.
        EXPECT_TRUE(sql::run("delete from levelReward where rewardId = 20003"));
    }
    // The list is loaded before the upgrade, so it holds the rungs that are left when updateTable
    // looks for missing ones.
    rewards().setUpFromDB();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(rewards().updateTable());
    }
    rewards().setUpFromDB();
    EXPECT_EQ(ids(2), (std::vector{20000, 20001, 20002, 20003}));
    EXPECT_EQ(rewards().getData(2)->rewardId, 20001) << "the first stays collected";
}

TEST_F(LevelRewards, AnOlderSaveWithoutTheTableGainsItWithEveryRungAtTheUpgrade) {
    {
        const DBUtil::PreparingSave preparing;
        // initTable is not called here: updateTable alone must create the table and fill it.
        EXPECT_TRUE(rewards().updateTable());
    }
    EXPECT_EQ(sql::query("select * from levelReward").size(), 16u);
    rewards().setUpFromDB();
    EXPECT_EQ(ids(2), (std::vector{20000, 20001, 20002, 20003}));
    EXPECT_EQ(rewards().getData(2)->desc, "521320");
    EXPECT_TRUE(rewards().updateTable()) << "and a second start adds nothing";
    EXPECT_EQ(sql::query("select * from levelReward").size(), 16u);
}

TEST_F(LevelRewards, ARungIsReachedByItsFloorOrAtTheTopByFinishingTheDifficulty) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(rewards().initTable());
    }
    LevelRewardData* tenth = rewards().getData(1);
    EXPECT_FALSE(tenth->canReceive());
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setMaxFloor(kNormal, 10, 1));
    }
    EXPECT_TRUE(tenth->canReceive());
    tenth->receive();
    // The floor is still reached, so it is the collected state alone that refuses now.
    EXPECT_FALSE(tenth->canReceive()) << "once";

    // Taken by position, since getData would give a lower uncollected rung; the assertion makes
    // sure that the fourth entry is the one for floor 100.
    LevelRewardData* top = rewards().rewards()[3].get();
    ASSERT_EQ(top->targetLevel, 100);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setMaxFloor(kNormal, 100, 1));
    }
    // For the tenth-floor rung, floor 10 was enough. The top rung stays closed at floor 100 of 100
    // and opens only once the difficulty is marked as finished.
    EXPECT_FALSE(top->canReceive()) << "the last floor is not enough";
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setFinishDiffculty(kNormal, 1));
    }
    EXPECT_TRUE(top->canReceive());
}

}  // namespace
