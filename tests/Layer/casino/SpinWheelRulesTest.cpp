/*
 * Checks the prize wheel without opening its screen: the angle between two points, the lamp
 * counter with its stored reward, and the record of spins and owed prizes. Values are written
 * through the managers and read back, mostly after the block holding the PreparingSave guard has
 * ended. The wheel's record is also read after the files are released, so that the answer comes
 * from the saved file and not from something kept in memory.
 */
#include "Layer/casino/SpinnerLayer.h"
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "managers/casino/SignDataManage.h"
#include "tests/support/GameTest.h"

namespace {

class SpinWheelRules : public GameTest {};

SignDataManage& lamps() { return *SignDataManage::getInstance(); }

}  // namespace

// The six numbers are three points: the centre, the point to start from and the point to reach. A
// point straight above comes out as 270 and not as -90, so the angle runs on round the circle.
TEST_F(SpinWheelRules, AnglesGrowClockwiseFromTheRight) {
    // Screen y grows upwards, so a point below the centre lies a quarter turn clockwise of one to its right.
    EXPECT_NEAR(SpinnerLayer::getAngle(0, 0, 10, 0, 0, -10), 90, 0.01);
    EXPECT_NEAR(SpinnerLayer::getAngle(0, 0, 10, 0, 0, 10), 270, 0.01);
}

TEST_F(SpinWheelRules, TheLampCounterClimbsToSevenAndWrapsAndTheRewardIsKept) {
    EXPECT_EQ(lamps().getSignLampNumber(), 0) << "no table yet reads as none";
    EXPECT_TRUE(lamps().getRewardData().empty());
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(lamps().initTable());
    }
    ASSERT_EQ(lamps().getRewardData().size(), 1u);
    EXPECT_EQ(lamps().getRewardData()[0].at(COL_NAME_LAMP_TYPE), "0");
    {
        const DBUtil::PreparingSave preparing;
        // Seven calls take the counter from 0 to 7, and the eighth, below, brings it back to 0, so
        // it has eight states.
        for (int lamp = 1; lamp <= 7; ++lamp) EXPECT_TRUE(lamps().setSignLampNumber());
    }
    EXPECT_EQ(lamps().getSignLampNumber(), 7);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(lamps().setSignLampNumber());
    }
    EXPECT_EQ(lamps().getSignLampNumber(), 0);

    {
        const DBUtil::PreparingSave preparing;
        // The arguments are type, id and number, kept as text. The type comes back through
        // getSignType as kItem.
        EXPECT_TRUE(lamps().setRewardData("103", "90043", "2"));
    }
    const auto stored = lamps().getRewardData();
    EXPECT_EQ(stored[0].at(COL_NAME_LAMP_ID), "90043");
    EXPECT_EQ(stored[0].at(COL_NAME_LAMP_NUMBER), "2");
    EXPECT_EQ(lamps().getSignType(), SignDataManage::kItem);

    // Each start-up of a new game leaves the table its one row, of zeros.
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(lamps().initTable());
    }
    EXPECT_EQ(lamps().getRewardData().size(), 1u);
    EXPECT_EQ(lamps().getSignType(), 0);
}

TEST_F(SpinWheelRules, AnOwedPrizeIsReadBackFromTheFileAndAnOlderWheelGainsItsColumns) {
    ASSERT_TRUE(SpinnerRecord::initTable());
    EXPECT_EQ(SpinnerRecord::owedKind(), 0) << "a new wheel owes nothing";
    // A wheel saved before prizes could be owed.
    std::string columns = std::string(COL_NAME_CATEGORY) + "," + COL_NAME_SPINNER_TIMES + "," + COL_NAME_CAN_ROTATE;
    // The list names the older columns one by one, with one for each area, so that the copied
    // table lacks the newer ones.
    for (int area = 1; area <= SpinnerRecord::kAreas; ++area) columns += "," + SpinnerRecord::areaColumn(area);
    const std::string table = TABLE_SPINNER;
    {
        const DBUtil::PreparingSave preparing;
        // The table is rebuilt from a copy that holds the older columns alone. The original has to
        // be dropped before the copy can take its name.
        ASSERT_TRUE(sql::run(sql::Statements{"create table older as select " + columns + " from " + table,
                                             "drop table " + table, "alter table older rename to " + table}));
    }
    {
        const sql::Access access;
        ASSERT_FALSE(DBUtil::checkColumnExist(table, COL_NAME_SPINNER_OWED));
        // A table that had vanished would pass the check above as well, so this one makes sure
        // that it is there and readable.
        ASSERT_TRUE(DBUtil::checkColumnExist(table, COL_NAME_SPINNER_TIMES)) << "the older wheel is read";
    }
    {
        const DBUtil::PreparingSave preparing;
        // The 3 is a mark: it must still be there after the columns are added, which shows that
        // the row was kept.
        EXPECT_TRUE(SpinnerRecord::setSpins(3));
    }
    DBUtil::releaseFiles();
    // The first call created the table and gave true. This one finds it there, gives false and
    // adds the missing columns, with 0 as the uncounted value.
    EXPECT_FALSE(SpinnerRecord::initTable());
    EXPECT_EQ(SpinnerRecord::spins(), 3);
    {
        const sql::Access access;
        EXPECT_TRUE(DBUtil::checkColumnExist(table, COL_NAME_SPINNER_UNCOUNTED));
    }
    EXPECT_EQ(SpinnerRecord::uncounted(), 0) << "an older wheel owes no counts";

    EXPECT_TRUE(SpinnerRecord::owe(REWARD_ZONE3_GOODS, 52));
    DBUtil::releaseFiles();
    EXPECT_EQ(SpinnerRecord::owedKind(), REWARD_ZONE3_GOODS);
    EXPECT_EQ(SpinnerRecord::owedReward(), 52);
    EXPECT_TRUE(SpinnerRecord::settle());
    // The files are released after settling too, so the zero below shows that the cleared debt was
    // itself saved.
    DBUtil::releaseFiles();
    EXPECT_EQ(SpinnerRecord::owedKind(), 0);
}
