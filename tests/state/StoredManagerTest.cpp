#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <set>

#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/SqlTable.h"
#include "managers/casino/SpinnerRecord.h"
#include "managers/store/PackGrants.h"
#include "map/model/MapManager.h"
#include "state/OwedGoodsRecord.h"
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
    EXPECT_TRUE(GameController::initRootTable());
    saveCycle::createTables();
    EXPECT_TRUE(MapManager::getInstance()->initTable());
    ASSERT_GT(tableNames().size(), 100u);
    {
        sql::Transaction whole;
        saveCycle::dropTables();
        EXPECT_TRUE(MapManager::getInstance()->dropTable());
        ASSERT_TRUE(whole.commit());
    }
    // The endless mode plays with the normal mode's hero, so its own tables are made but never read. The lamps of the
    // daily wheel stay too: the next start puts them out, leaving the table its one row of zeros.
    const std::set<std::string> left{"table_root_table",  "sqlite_sequence", "hero_attr_el",
                                     "hero_attr_el_temp", "hero_skill_el",   "lamp_Task"};
    EXPECT_EQ(tableNames(), left);
}

TEST_F(StoredManagers, AResetTakesTheDailyWheelsRecordWithIt) {
    EXPECT_TRUE(GameController::initRootTable());
    ASSERT_TRUE(SpinnerRecord::initTable());
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(SpinnerRecord::setSpins(3));
    }
    {
        sql::Transaction whole;
        saveCycle::dropTables();
        ASSERT_TRUE(whole.commit());
    }
    EXPECT_FALSE(tableNames().contains(TABLE_SPINNER));
    EXPECT_TRUE(SpinnerRecord::initTable()) << "the wheel makes it anew";
    EXPECT_EQ(SpinnerRecord::spins(), 0);
}

// The save's schema is the list of declarations, which a downloaded save is held to: a table that the game makes but
// no feature declares would be dropped from the download.
TEST_F(StoredManagers, EveryTableThatTheGameMakesIsDeclared) {
    EXPECT_TRUE(GameController::initRootTable());
    saveCycle::createTables();
    EXPECT_TRUE(MapManager::getInstance()->initTable());
    // Made once they are first needed.
    // The wheel's record comes with a new game's tables; its table is checked below either way.
    notActedOn(SpinnerRecord::initTable(), "judged");
    EXPECT_TRUE(PackGrants::ensureTable());
    EXPECT_TRUE(owed::ensureTable());

    const std::set<std::string, std::less<>> declared = sql::declaredTables();
    for (const std::string& table : tableNames())
        if (table != "sqlite_sequence") EXPECT_TRUE(declared.contains(table)) << table;
}

namespace {

/// A fixture that prepares the save in both parts of its set-up: its constructor and its checked preparation.
class PreparedBeforeTheBody : public StateTest {
protected:
    PreparedBeforeTheBody() { EXPECT_TRUE(GameController::setBagPageCount(3)); }
    void prepare() override { ASSERT_TRUE(GameController::setIsCreatedCharacter(true)); }
};

}  // namespace

// Only what prepares the save may write outside an operation: the fixture's set-up, and a scope that the test names. A
// rule that the test's body calls writes inside an operation of its own, as the game's screens call it, or the check
// build stops there, naming the rule and the test.
TEST_F(PreparedBeforeTheBody, ARuleThatTheBodyCallsStopsTheCheckBuildWhenItWritesOutsideAnOperation) {
    EXPECT_EQ(GameController::getBagPageCount(), 3);
    EXPECT_TRUE(GameController::getIsCreatedCharacter());
#ifndef TOLM_STOP_AT_OPEN_TRANSACTION
    GTEST_SKIP() << "only the check build stops at a write outside an operation";
#else
    EXPECT_DEATH((void)GameController::setIsCreatedCharacter(false),
                 "A write to the save outside any operation: table table_\\w+, by "
                 ".*GameController::setIsCreatedCharacter .* < "
                 "PreparedBeforeTheBody_ARuleThatTheBodyCallsStopsTheCheckBuildWhenItWritesOutsideAnOperation_Test::"
                 "TestBody \\(tests/state/StoredManagerTest\\.cpp:[0-9]+\\)");

    const struct {
        const char* what;
        std::function<void()> write;
    } allowed[] = {
        {"inside an operation",
         [] {
             sql::Transaction operation;
             EXPECT_TRUE(GameController::setIsCreatedCharacter(false));
             EXPECT_TRUE(operation.commit());
         }},
        {"in a scope that the test names",
         [] {
             const DBUtil::PreparingSave preparing;
             EXPECT_TRUE(GameController::setIsCreatedCharacter(false));
         }},
    };
    for (const auto& [what, write] : allowed) {
        SCOPED_TRACE(what);
        EXPECT_EXIT((write(), _exit(EXIT_SUCCESS)), testing::ExitedWithCode(EXIT_SUCCESS), "");
    }
#endif
}
