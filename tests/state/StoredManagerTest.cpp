#include <set>

#include "foundation/Sql.h"
#include "managers/casino/SpinnerRecord.h"
#include "map/model/MapManager.h"
#include "state/StoredManager.h"
#include "tests/state/StateTest.h"

namespace {

using StoredManagers = EmptySaveTest;

std::set<std::string> tableNames() {
    std::set<std::string> names;
    for (const sql::Row& table : sql::query("select name from sqlite_master where type = 'table'"))
        names.insert(table.getString("name"));
    return names;
}

}  // namespace

TEST_F(StoredManagers, AResetLeavesOnlyTheAccountAndTablesThatNoModeReads) {
    GameController::initRootTable();
    saveCycle::createTables();
    MapManager::getInstance()->initTable();
    ASSERT_GT(tableNames().size(), 100u);
    {
        const sql::Transaction whole;
        saveCycle::dropTables();
        MapManager::getInstance()->dropTable();
    }
    // The endless mode plays with the normal mode's hero, so its own tables are made but never read. The lamps of the
    // daily wheel stay too: the row of zeros that the next start adds is what puts them out.
    const std::set<std::string> left{"table_root_table",  "sqlite_sequence", "hero_attr_el",
                                     "hero_attr_el_temp", "hero_skill_el",   "lamp_Task"};
    EXPECT_EQ(tableNames(), left);
}

TEST_F(StoredManagers, AResetTakesTheDailyWheelsRecordWithIt) {
    GameController::initRootTable();
    ASSERT_TRUE(SpinnerRecord::initTable());
    SpinnerRecord::setSpins(3);
    {
        const sql::Transaction whole;
        saveCycle::dropTables();
    }
    EXPECT_FALSE(tableNames().contains(TABLE_SPINNER));
    EXPECT_TRUE(SpinnerRecord::initTable()) << "the wheel makes it anew";
    EXPECT_EQ(SpinnerRecord::spins(), 0);
}
