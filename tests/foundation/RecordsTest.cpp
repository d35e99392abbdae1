#include "tests/state/StateTest.h"

namespace {

using StoredRecords = StateTest;

TEST_F(StoredRecords, StartAsSeededAndKeepAnyText) {
    EXPECT_TRUE(DataController::getIsFirstPayOne());
    EXPECT_EQ(DataController::getDailyDungeonStyleIndex(), -1);

    DataController::setMerlinTaskID("it's; 7");
    DataController::setLimitedTime(2'000'000'000);
    DataController::setPetExploreSwitch(true);
    EXPECT_EQ(DataController::getMerlinTaskID(), "it's; 7");
    EXPECT_EQ(DataController::getLimitedTime(), 2'000'000'000);
    EXPECT_TRUE(DataController::getPetExploreSwitch());
    EXPECT_FALSE(DataController::getPetSwitch());
}

}  // namespace
