#include <gmock/gmock.h>

#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "managers/run/GameLogic.h"
#include "map/model/FloorCodes.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "tests/support/GameTest.h"
#include "tests/support/driver/Veteran.h"

namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A veteran's run deep in the dungeon, with pets, cards, a house and tasks in the save.
class Commits : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        driver.launch();
        ASSERT_TRUE(startAsVeteran(driver));
        ASSERT_TRUE(descend(driver, TOLM_MODE_NORMAL, 30));
        GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor);
    }

    /// The tables that a commit wrote to.
    static std::vector<std::string> tablesWrittenByACommit() {
        const sql::Access access;
        const DBUtil::WriteCounts before = DBUtil::writeCounts();
        GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor);
        std::vector<std::string> written;
        for (const auto& [table, writes] : DBUtil::writeCounts()) {
            const auto earlier = before.find(table);
            if (earlier == before.end() || earlier->second != writes) written.push_back(table);
        }
        return written;
    }
};

TEST_F(Commits, WriteNothingWhenNothingChangedAndOnlyTheRowsOfWhatDid) {
    EXPECT_THAT(tablesWrittenByACommit(), IsEmpty());
    EXPECT_THAT(tablesWrittenByACommit(), IsEmpty()) << "a second time";

    game().setCurrentFloor(game().getCurrentFloor());
    GameController::setUnlockTolmMode(GameController::getUnlockTolmMode());
    EXPECT_THAT(tablesWrittenByACommit(), IsEmpty()) << "values set as they were";

    const int gold = game().getGold(TOLM_MODE_NORMAL);
    game().addGold(TOLM_MODE_NORMAL, 1);
    EXPECT_THAT(tablesWrittenByACommit(), testing::Contains("table_GameController_temp"));
    EXPECT_EQ(GameController::DB_getGold(TOLM_MODE_NORMAL, true), gold + 1);
    EXPECT_THAT(tablesWrittenByACommit(), IsEmpty());
}

}  // namespace
