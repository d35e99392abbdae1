/*
 * Checks that collecting a finished mission stores its gold, diamonds, item and new status as one
 * change, and that a refused collection stores none of them. The fixture creates the missions,
 * rewrites the row of a drawn one as finished with known rewards, and loads the missions again.
 * The tests then call collectMission by id and compare the save with amounts read beforehand. A
 * stored status of 1 marks a mission as finished and still to collect.
 */
#include "foundation/Answers.h"
#include "foundation/Sql.h"
#include "managers/tasks/NotesTaskManager.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/LockedSave.h"
#include "tests/support/WriteKills.h"

namespace {

/// A new game in town whose first drawn mission is finished, for 300 gold, 20 diamonds and a potion.
class MissionRewards : public InventoryTest {
protected:
    MissionRewards() {
        missions().initTable();
        // Only the id is kept, because the missions are read again below and their objects may be
        // replaced.
        finished = missions().missions()[2]->id;
        EXPECT_TRUE(
            sql::run("update table_Task set _taskCountType = 0, _taskStatus = 1, _taskRewardCoins = 300, "
                     "_taskRewardGems = 20, _taskRewardItems = " +
                     std::to_string(sample::kPotion) + " where _taskId = " + std::to_string(finished)));
        // The statement above changes the row behind the manager's back; without this load the
        // manager would still see the mission as it was drawn.
        EXPECT_TRUE(missions().initLocalData());
    }

    static NotesTaskManager& missions() { return *NotesTaskManager::getInstance(); }
    static int goldSaved() { return GameController::DB_getGold(kNormal, false); }
    static int diamondsSaved() { return GameController::DB_getDiamond(DataController::DB_NAME); }
    static int potionsSaved() {
        // Loads the bag from the save before counting, so that items held only in memory don't
        // count.
        EXPECT_TRUE(bag().updateData(kNormal, false));
        return bag().getUseItemNum(sample::kPotion);
    }
    static int statusSaved(int id) {
        const auto row = sql::firstRow("select _taskStatus from table_Task where _taskId = " + std::to_string(id));
        // A missing row gives a number that can't be taken for status 1.
        return row ? row->getInt("_taskStatus") : -99;
    }

    int finished = 0;
};

TEST_F(MissionRewards, AKillAtAnyWriteOfACollectionLeavesTheMissionDoneExactlyWhenItsGoldDiamondsAndItemAreThere) {
    const int gold = goldSaved(), diamonds = diamondsSaved(), potions = potionsSaved(), id = finished;
    // The mission is found by its id at each run, so no mission object has to outlive a kill.
    const int kills = killAtEveryWrite([id] { notActedOn(missions().collectMission(id), "judged"); },
                                       [gold, diamonds, potions, id] {
                                           // Done, the mission is idle or drawn again.
                                           const bool done = statusSaved(id) != 1;
                                           // With status still 1 all three amounts must equal the
                                           // baseline; with any other status they must be 300, 20
                                           // and 1 higher. A mixture means that a kill split the
                                           // collection.
                                           return goldSaved() == gold + (done ? 300 : 0) &&
                                                  diamondsSaved() == diamonds + (done ? 20 : 0) &&
                                                  potionsSaved() == potions + (done ? 1 : 0);
                                       });
    // One kill alone would not show that the states between writes were tried.
    EXPECT_GE(kills, 2);
}

TEST_F(MissionRewards, ACollectionGrantsAndCompletesOnlyAFinishedMissionWithRoomInTheBag) {
    const int gold = goldSaved();
    for (const auto& mission : missions().missions()) {
        // Missions of type 1 are passed over, so this loop says nothing about the answer they get.
        if (mission->id == finished || NotesTaskManager::taskType(mission.get()) == 1) continue;
        EXPECT_EQ(missions().collectMission(mission->id), NotesTaskManager::Collection::NotFinished) << mission->id;
    }
    // An id outside the list is answered like an unfinished mission, with no error of its own.
    EXPECT_EQ(missions().collectMission(999), NotesTaskManager::Collection::NotFinished);

    // Fills the bag until not even one more sword fits, which leaves no room for the reward. A
    // failed add ends the test instead of looping on.
    while (bag().judgeJoinBag(GoodsList{make(sample::kSword)}))
        ASSERT_TRUE(bag().addEquipmenOrItem(kNormal, make(sample::kSword), true));
    EXPECT_EQ(missions().collectMission(finished), NotesTaskManager::Collection::BagFull);
    // The status must stay 1, or the mission could not be collected once there is room.
    EXPECT_EQ(statusSaved(finished), 1);
    EXPECT_EQ(goldSaved(), gold) << "nothing is granted on a full bag";
}

TEST_F(MissionRewards, ACollectionGrantsTheRewardsAndDrawsTheNextMission) {
    const int gold = goldSaved(), diamonds = diamondsSaved(), potions = potionsSaved();
    EXPECT_EQ(missions().collectMission(finished), NotesTaskManager::Collection::Collected);
    // No exact status is asked for, as the draw that follows may pick the same mission again.
    EXPECT_NE(statusSaved(finished), 1) << "idle, or drawn again";
    EXPECT_EQ(goldSaved(), gold + 300);
    EXPECT_EQ(diamondsSaved(), diamonds + 20);
    EXPECT_EQ(potionsSaved(), potions + 1);
    EXPECT_EQ(missions().missions().size(), 5u) << "another mission is drawn in its place";
    // Holds even if the mission was drawn again, because it then starts unfinished.
    EXPECT_EQ(missions().collectMission(finished), NotesTaskManager::Collection::NotFinished) << "once only";
}

// Refused by the device or held off by another program's read, the collection answers which, and leaves the mission to
// collect.
TEST_F(MissionRewards, ACollectionThatTheSaveDoesNotKeepLeavesTheMissionToCollect) {
    const int gold = goldSaved(), diamonds = diamondsSaved();
    {
        const LockedSave reading(LockedSave::Reading);
        // A reader of the save gives Held, while the refused write below gives NotSaved, so a
        // caller can tell a passing obstacle from a failing device.
        EXPECT_EQ(missions().collectMission(finished), NotesTaskManager::Collection::Held);
    }
    {
        DiskTap fullDisk;
        fullDisk.allowWrite = [] { return false; };
        EXPECT_EQ(missions().collectMission(finished), NotesTaskManager::Collection::NotSaved);
    }
    EXPECT_EQ(statusSaved(finished), 1);
    EXPECT_EQ(goldSaved(), gold);
    EXPECT_EQ(diamondsSaved(), diamonds);
    // The missions are not loaded again before this call: a failed collection must also leave the
    // mission in memory as it was, not just the row.
    EXPECT_EQ(missions().collectMission(finished), NotesTaskManager::Collection::Collected) << "to be collected again";
}

}  // namespace
