/*
 * Runs the start-up upgrade against saves that lack later tables and columns. Each test shapes the
 * save with raw SQL, calls GameLogic::updateAllTable or one manager's updateTable, and then looks
 * at the schema or the stored mark. The mark and the version together decide whether the upgrade
 * runs, and the mark is raised only when the upgrade as a whole succeeds. A failure is provoked by
 * an index that occupies a table's name.
 */
#include <fmt/format.h>

#include "foundation/CommonUtils.h"
#include "foundation/DBUtil.h"
#include "foundation/SchemaMark.h"
#include "foundation/Sql.h"
#include "managers/cards/MonsterCardManager.h"
#include "managers/casino/OneArmBanditManager.h"
#include "managers/run/GameLogic.h"
#include "managers/tasks/LevelRewardManager.h"
#include "tests/state/StateTest.h"

namespace {

constexpr const char* kPets = "pet_attr";
// The fixture's pet table has only an id, so this column shows that an existing table was altered.
constexpr const char* kLaterPetColumn = "pet_explore_number";
// Absent from the fixture's save, so it shows that a missing table was made.
constexpr const char* kRecords = "record_table";

/// A save of an older build: the game state as a new game has it, and a pet table from before the pets' later columns.
class StartUpUpgrade : public EmptySaveTest {
protected:
    StartUpUpgrade() {
        EXPECT_TRUE(GameController::initRootTable());
        EXPECT_TRUE(GameController::initTable());
        EXPECT_TRUE(sql::run(std::string("create table ") + kPets + "(id integer)"));
    }

    // Without a column name it asks for the table itself.
    static bool has(const std::string& table, const std::string& column = {}) {
        const sql::Access access;
        return column.empty() ? DBUtil::tableIsExist(table) : DBUtil::checkColumnExist(table, column);
    }

    static std::string running() { return CommonUtils::getMyVersion(); }
};

TEST_F(StartUpUpgrade, AnOlderSaveGainsItsTablesAndColumnsAndThenTheMark) {
    struct Case {
        const char* what;
        std::int32_t mark;
        std::string version;
        bool upgraded;
    };
    // An outdated mark or a different version is enough to run the upgrade. Only the last row has
    // both current, and there the dropped table and column stay missing.
    const Case cases[] = {
        {"a save without a mark", 0, running(), true},
        {"a save of an older schema", schema_mark::kCurrentSchema - 1, running(), true},
        {"a save last started by another version", schema_mark::kCurrentSchema, "1.0.0", true},
        {"a save already upgraded by this build", schema_mark::kCurrentSchema, running(), false},
    };
    for (const Case& each : cases) {
        {
            // The case before may have upgraded the save, so each one starts again without a
            // record table and with a bare pet table.
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(sql::run(std::string("drop table if exists ") + kRecords));
        }
        {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(sql::run(std::string("drop table ") + kPets + "; create table " + kPets + "(id integer)"));
        }
        ASSERT_TRUE(schema_mark::store(each.mark));
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(GameController::setVersion(each.version));
        }

        EXPECT_TRUE(GameLogic::updateAllTable()) << each.what;

        EXPECT_EQ(has(kPets, kLaterPetColumn), each.upgraded) << each.what;
        EXPECT_EQ(has(kRecords), each.upgraded) << each.what;
        // Nothing drops this table between the cases, so the last one still finds it though its
        // upgrade is skipped.
        EXPECT_TRUE(has("levelReward")) << each.what;
        EXPECT_EQ(schema_mark::stored(), schema_mark::kCurrentSchema) << each.what;
    }
}

TEST_F(StartUpUpgrade, AnUpgradeThatFailsIsTriedAgainAtTheNextStart) {
    {
        // With the version already equal, the missing mark alone calls for the upgrade.
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setVersion(running()));
    }
    // The name that the record player's table needs is taken, so that table cannot be made.
    ASSERT_TRUE(sql::run(std::string("create index ") + kRecords + " on " + kPets + "(id)"));

    // SQLite keeps tables and indexes in one namespace, which is why the index blocks the table.
    EXPECT_FALSE(GameLogic::updateAllTable());
    EXPECT_TRUE(has(kPets, kLaterPetColumn)) << "what could be upgraded was";
    EXPECT_FALSE(has(kRecords));
    // The mark stays at 0, so the next call tries the upgrade again instead of skipping it.
    EXPECT_EQ(schema_mark::stored(), 0);

    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(sql::run(std::string("drop index ") + kRecords));
    }
    EXPECT_TRUE(GameLogic::updateAllTable());
    EXPECT_TRUE(has(kRecords));
    EXPECT_EQ(schema_mark::stored(), schema_mark::kCurrentSchema);
}

TEST_F(StartUpUpgrade, APartWhoseTableCannotBeMadeAnswersSo) {
    struct Case {
        const char* table;
        bool (*upgrade)();
    };
    const Case cases[] = {
        {"card_table", [] { return MonsterCardManager::getInstance()->updateTable(); }},
        {"one_arm_bandit", [] { return OneArmBanditManager::getInstance()->updateTable(); }},
    };
    for (const Case& each : cases) {
        // The name that the table needs is taken, so it cannot be made.
        ASSERT_TRUE(sql::run(fmt::format("create index {} on {}(id)", each.table, kPets)));
        EXPECT_FALSE(each.upgrade()) << each.table;

        {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(sql::run(fmt::format("drop index {}", each.table)));
        }
        // The same call succeeds once the name is free, so the failed attempt left nothing behind
        // that blocks it.
        EXPECT_TRUE(each.upgrade()) << each.table;
        EXPECT_TRUE(has(each.table)) << each.table;
    }
}

}  // namespace
