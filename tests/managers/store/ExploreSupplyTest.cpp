/*
 * Exercises the explorer supply, which joins a saved row (paid flag, countdown, record of taken
 * rewards) with a table of milestones that play makes reachable. A test gives the table with
 * provide(), sets progress and payment, then refreshes, and only then reads the rows through
 * order() and rowOf(). Saved fields are changed inside a PreparingSave scope and read after it has
 * closed. The lock and drop tests check how memory behaves when the saved row cannot be read or is
 * gone.
 */
#include <gmock/gmock.h>

#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "managers/store/ExploreSupplyManager.h"
#include "tests/state/StateTest.h"
#include "tests/support/LockedSave.h"
#include "tests/support/Values.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The milestone is a floor on a difficulty. The id is not part of the row but its key in the table
// that a test builds around it.
Value row(int difficulty, int floor, int diamonds, Value goods = mapOf({})) {
    return mapOf({{"mode", difficulty}, {"layer", floor}, {"describe", "1"}, {"diamonds", diamonds}, {"Item", goods}});
}

/// A new game whose supply has the rows that a test gives.
class ExploreSupply : public StateTest {
protected:
    ExploreSupply() { EXPECT_TRUE(supply().initTable()); }

    static ExploreSupplyManager& supply() { return *ExploreSupplyManager::getInstance(); }

    static void provide(Value rows) {
        Table::provide("explorerSupply.plist", std::move(rows));
        // Also puts the fields in memory back to their defaults, the paid flag among them, so a
        // test sets those after provide() and not before.
        supply().revertData();
    }
    // Sets the hardest open difficulty and the best floor of one difficulty. The best floor of a
    // second difficulty needs a call of its own.
    static void reach(int unlocked, int difficulty, int floor) {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setUnlockDifficulty(kNormal, unlocked));
        // The floor comes before the difficulty here, the other way round than in this helper's
        // own parameters.
        EXPECT_TRUE(game().setMaxFloor(kNormal, floor, difficulty));
    }
    static std::vector<int> order() {
        std::vector<int> ids;
        for (const auto& each : supply().rows()) ids.push_back(each->id);
        return ids;
    }
    static const SupplyDataRef& rowOf(int id) {
        for (const auto& each : supply().rows())
            if (each->id == id) return *each;
        // A wrong id ends the test with an exception, as there is no row to return a reference to.
        throw std::out_of_range("no such row");
    }
};

TEST_F(ExploreSupply, ItsStateOutlivesTheInstanceInTheSave) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(supply().setAdventurerIsPay(1));
        EXPECT_TRUE(supply().setAdventurerCountdown("1715000000"));
        EXPECT_TRUE(supply().setAdventurerRewardRecord("3_1"));
    }
    // Forgets what is in memory and leaves the save alone, so the values found after the read can
    // only have come from the row.
    supply().revertData();
    EXPECT_EQ(supply().getAdventurerIsPay(), 0);  // until the row is read
    EXPECT_TRUE(supply().readSqlData(kNormal));
    EXPECT_EQ(supply().getAdventurerIsPay(), 1);
    EXPECT_EQ(supply().getAdventurerCountdown(), "1715000000");
    EXPECT_EQ(supply().getAdventurerRewardRecord(), "3_1");

    {
        const DBUtil::PreparingSave preparing;
        supply().dropTable();
    }
    EXPECT_TRUE(supply().readSqlData(kNormal));  // no table: the fields stay as they are
    // The read above had no row to take the flag from, so it is the drop itself that put the 1 in
    // memory back to 0.
    EXPECT_EQ(supply().getAdventurerIsPay(), 0);
    // The supply is kept for the normal mode: kDream yields no statement. The second argument
    // picks the table with the _temp suffix.
    EXPECT_TRUE(supply().makeDropTableSql(kDream, false).empty());
    EXPECT_THAT(supply().makeDropTableSql(kNormal, true),
                ElementsAre("drop table if exists table_explore_supply_temp;"));
}

TEST_F(ExploreSupply, ARowThatCouldNotBeReadIsNotTakenForReadAndMemoryKeepsWhatTheSaveLastTold) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(supply().setAdventurerIsPay(1));
        EXPECT_TRUE(supply().setAdventurerRewardRecord("2"));
    }
    ASSERT_TRUE(supply().readSqlData(kNormal));
    {
        LockedSave locked;
        // Written by the holder of the lock, so the save now says "2_1" while memory still says
        // "2". Only a read that really took place could bring the new value in.
        locked.change("update table_explore_supply set COL_NAME_ADVENTURER_SUPPLY_REWARD_RECORD = '2_1'");
        // A locked save gives false, unlike a missing table, which counts as read. The caller can
        // thus tell "nothing there" from "could not look".
        EXPECT_FALSE(supply().readSqlData(kNormal));
        EXPECT_EQ(supply().getAdventurerIsPay(), 1);
        EXPECT_EQ(supply().getAdventurerRewardRecord(), "2");
    }
    // Once the save is free, memory follows it.
    EXPECT_TRUE(supply().readSqlData(kNormal));
    EXPECT_EQ(supply().getAdventurerRewardRecord(), "2_1");
}

TEST_F(ExploreSupply, RowsBecomeReachableOnlyOncePaid) {
    // Row 1 asks for floor 30 and row 2 for floor 10 on difficulty 1; row 3 asks for floor 20 on
    // difficulty 2.
    provide(mapOf({{"1", row(1, 30, 50)}, {"2", row(1, 10, 0)}, {"3", row(2, 20, 80)}}));
    reach(2, 1, 0);  // difficulty 2 open, difficulty 1 never played
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setMaxFloor(kNormal, 20, 2));
    }
    supply().refreshESVectorAndSort();
    // Progress would already do for the rows, but without payment none of them counts as a reward.
    EXPECT_FALSE(supply().isThereAReward());

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(supply().setAdventurerIsPay(1));
    }
    // Progress has not changed since the last refresh, so the rows open through the payment alone.
    supply().refreshESVectorAndSort();
    // Row 1 asks for floor 30, and the best floor on its difficulty is 0.
    EXPECT_TRUE(rowOf(1).reachable) << "an easier difficulty than the hardest open counts as passed";
    EXPECT_TRUE(rowOf(3).reachable) << "a best floor equal to the milestone reaches it";
    EXPECT_EQ(rowOf(3).bestFloor, 20);
    EXPECT_TRUE(supply().isThereAReward());
    EXPECT_FALSE(supply().rewardIsOver());
}

TEST_F(ExploreSupply, TakenRowsGoLastAndTheRecordOnlyGrows) {
    // The rows share one milestone and their keys are out of order, so the order found below comes
    // from the record and the ids alone.
    provide(mapOf({{"3", row(1, 1, 1)}, {"1", row(1, 1, 1)}, {"2", row(1, 1, 1)}}));
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(supply().setAdventurerRewardRecord("3_1"));
    }
    supply().refreshESVectorAndSort();
    // The record "3_1" holds 3 and 1, so 2 leads as the one still to take. The taken rows follow
    // by id, not in the order of the record.
    EXPECT_THAT(order(), ElementsAre(2, 1, 3));
    // No row has the id 99, and taking it moves nothing.
    supply().setIsReceive(99);
    EXPECT_THAT(order(), ElementsAre(2, 1, 3));
    // With 2 taken as well, all three rows are in the last group and stand by id again.
    supply().setIsReceive(2);
    EXPECT_THAT(order(), ElementsAre(1, 2, 3));
    EXPECT_TRUE(supply().rewardIsOver());

    // A new id is put at the end, with an underscore only when something stands before it. Nothing
    // is sorted.
    EXPECT_EQ(supplyRecordWith("", 4), "4");
    EXPECT_EQ(supplyRecordWith("3_1", 4), "3_1_4");
    // An unreadable piece does not hide the ids after it, and ids are compared whole: "31" does
    // not hold 1.
    EXPECT_TRUE(supplyRecordHolds("3_x_1", 1));
    EXPECT_FALSE(supplyRecordHolds("31", 1));
}

TEST_F(ExploreSupply, NoRowsMeansNothingToTake) {
    provide(mapOf({}));
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(supply().setAdventurerIsPay(1));
    }
    // With no rows at all both questions get the answer that offers nothing, even to a player who
    // has paid.
    EXPECT_TRUE(supply().rewardIsOver());
    EXPECT_FALSE(supply().isThereAReward());
}

TEST_F(ExploreSupply, ARowsRewardNamesDiamondsFirstThenItsGoods) {
    // Row 1 gives its diamonds under the id 93002 and then its goods. Row 2 has no diamonds, so
    // that part is left out, and its goods count although they stand in the second place with the
    // first one missing. Row 3 has goods with an amount of 0, which are dropped, and its text is
    // empty.
    provide(mapOf({{"1", row(1, 5, 50, mapOf({{"itemID1", 11001}, {"value1", 2}}))},
                   {"2", row(1, 5, 0, mapOf({{"itemID2", 90010}, {"value2", 3}}))},
                   {"3", row(1, 5, 0, mapOf({{"itemID1", 11001}, {"value1", 0}}))}}));
    supply().refreshESVector();
    EXPECT_EQ(supplyRewardText(rowOf(1)), "93002,50;11001,2");
    EXPECT_EQ(supplyRewardText(rowOf(2)), "90010,3");
    EXPECT_EQ(supplyRewardText(rowOf(3)), "");
}

}  // namespace

TEST_F(ExploreSupply, AnOlderTableGainsTheColumnsItLacksAndKeepsItsRow) {
    {
        const DBUtil::PreparingSave preparing;
        // The table as it is made here has the paid flag but neither the countdown nor the record,
        // and its one row is paid.
        ASSERT_TRUE(sql::run(sql::Statements{"drop table table_explore_supply;",
                                             "create table table_explore_supply(id integer primary key, "
                                             "COL_NAME_ADVENTURER_SUPPLY_IS_PAY integer default 0);",
                                             "insert into table_explore_supply values (1, 1);"}));
    }

    // Has to come before the record is set below, since the old table has no column to keep it.
    EXPECT_TRUE(supply().updateTable());
    EXPECT_TRUE(supply().readSqlData(kNormal));
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(supply().setAdventurerRewardRecord("2"));
    }
    supply().revertData();
    EXPECT_TRUE(supply().readSqlData(kNormal));

    EXPECT_EQ(supply().getAdventurerIsPay(), 1);
    EXPECT_EQ(supply().getAdventurerRewardRecord(), "2");
    // Selecting a column that a table lacks is an error in SQLite, so a query that succeeds shows
    // that the countdown's column was added too.
    EXPECT_TRUE(sql::tryQuery("select COL_NAME_ADVENTURER_SUPPLY_TIME from table_explore_supply"));
}
