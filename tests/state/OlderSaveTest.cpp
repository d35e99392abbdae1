#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include <set>

#include "Layer/shell/LoadingLayer.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "managers/fishing/FishManager.h"
#include "managers/inventory/Inventory.h"
#include "managers/run/GameLogic.h"
#include "state/Column.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StateColumns.h"
#include "tests/support/GameTest.h"
#include "tests/support/driver/Stairs.h"
#include "tests/support/driver/Veteran.h"

namespace {

constexpr TOLM_MODE kNormal = TOLM_MODE_NORMAL;
/// What the veteran of the save holds.
constexpr int kGold = 2000000;

std::set<std::string> columnsOf(const std::string& table) {
    std::set<std::string> names;
    for (const sql::Row& column : sql::query("pragma table_info(" + table + ")"))
        names.insert(column.getString("name"));
    return names;
}

/// A save that an earlier version of the game wrote, in the data folder as a plain file, as a copy from a computer
/// would be: the game keys it at its start.
class OlderSave : public GameTest {
protected:
    OlderSave() {
        const std::optional<std::string> script = engine::files::read(TOLM_OLDER_SAVE);
        EXPECT_TRUE(script) << TOLM_OLDER_SAVE;
        sqlite3* file = nullptr;
        sqlite3_open(DataController::databasePath().c_str(), &file);
        EXPECT_EQ(sqlite3_exec(file, script.value_or("").c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(file);
        sqlite3_close(file);
    }
};

TEST_F(OlderSave, OpensGainsEveryDeclaredColumnAndPlaysOn) {
    launchAsOldHand();
    LoadingLayer::start(LOADING_TYPE::TitleToTown);
    ASSERT_TRUE(driver.until("TownsRootLayer"));

    {
        const sql::Access access;
        const std::string state = TABLE_GAMECONTROLLER_NAME;
        const std::set<std::string> official = columnsOf(state), twin = columnsOf(state + "_temp"),
                                    root = columnsOf(TABLE_ROOT_TABLE);
        for (const state::Declaration& each : state::allDeclaredColumns()) {
            const std::string name = each.column.name;
            const state::Stored in = each.column.in;
            EXPECT_TRUE((in == state::Stored::Root ? root : official).contains(name)) << name;
            if (in == state::Stored::Twins) EXPECT_TRUE(twin.contains(name)) << name;
        }
    }
    EXPECT_EQ(game().getGold(kNormal), kGold);
    EXPECT_FALSE(inventory().getGoodsVec(GOODS_TYPE::Bag).empty());

    // The run goes on, and what it gains reaches the save.
    ASSERT_TRUE(descend(driver, kNormal, 5));
    const std::optional<std::string> stairs = takeStairs(driver);
    ASSERT_FALSE(stairs) << *stairs;
    EXPECT_TRUE(game().addGold(kNormal, 7));
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    EXPECT_EQ(GameController::DB_getGold(kNormal, true), kGold + 7);
    EXPECT_EQ(GameController::DB_getCurrentFloor(true), game().getCurrentFloor());
}

// The earlier game kept the town pond's count of the day in its settings, and its save has no table for it: the start
// makes the table and moves the count there, and the pond counts each catch in it from then on.
TEST_F(OlderSave, TheTownPondsCountOfTheDayMovesFromTheSettingsIntoTheSaveAndCountsOn) {
    DataController::setFishingNum(17);
    DataController::setLastFishingUpdate(engine::clock::nowSeconds());
    launchAsOldHand();
    LoadingLayer::start(LOADING_TYPE::TitleToTown);
    ASSERT_TRUE(driver.until("TownsRootLayer"));

    EXPECT_EQ(FishManager::catchesToday(), 17);
    EXPECT_EQ(DataController::getFishingNum(), 0) << "the settings no longer hold it";
    {
        // As the catch's commit keeps it.
        sql::Transaction caught;
        EXPECT_TRUE(FishManager::storeCatches(18, DataController::getNetworkTime()));
        EXPECT_TRUE(caught.commit());
    }
    EXPECT_EQ(FishManager::catchesToday(), 18);
}

}  // namespace
