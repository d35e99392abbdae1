/*
 * Checks how the save's tables are made, seeded, upgraded and reset, by reading the stored rows
 * and column lists back with SQL beside the game's own getters. The fixture supplies a keyed save
 * file without tables, so a test first builds the state it needs, either through the init calls or
 * as an older layout written by hand. The game state lives in an official table and in a run twin
 * with nearly the same columns, while the root table holds the account and the diamonds. Values
 * that a test sets itself are written in a PreparingSave scope, which is closed before the result
 * is read.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <vector>

#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "state/Column.h"
#include "state/StoredManager.h"
#include "tests/state/StateTest.h"

namespace {

using Schema = EmptySaveTest;

// Objects at namespace scope in one file are initialised in the order they are declared, so this
// name must stay above the twin's, which is built from it.
const std::string kState = TABLE_GAMECONTROLLER_NAME;
const std::string kTwin = kState + "_temp";

// The row count is only expected, not asserted, because ASSERT macros need a function that returns
// void. With no row the test fails but goes on with an empty row, since front() on an empty list
// is undefined; with two rows it fails and goes on with the first.
sql::Row onlyRow(const std::string& table) {
    const sql::Rows rows = sql::query(sql::select(table));
    EXPECT_EQ(rows.size(), 1u) << table;
    return rows.empty() ? sql::Row{} : rows.front();
}

std::set<std::string> columnsOf(const std::string& table) {
    std::set<std::string> names;
    for (const sql::Row& column : sql::query("pragma table_info(" + table + ")"))
        names.insert(column.getString("name"));
    return names;
}

std::vector<std::string> orderOf(const std::string& table) {
    std::vector<std::string> names;
    for (const sql::Row& column : sql::query("pragma table_info(" + table + ")"))
        names.push_back(column.getString("name"));
    return names;
}

/// Every column that the game state declares stands in each table that it belongs to, and in no other.
void expectEveryDeclaredColumn() {
    const std::set<std::string> state = columnsOf(kState), twin = columnsOf(kTwin), root = columnsOf(TABLE_ROOT_TABLE);
    for (const state::Declaration& each : state::allDeclaredColumns()) {
        const state::Stored in = each.column.in;
        const std::string name = each.column.name;
        // The three expectations together place a column: Twins gives true, true, false, Root
        // gives false, false, true, and any other value gives true, false, false, which is the
        // official table alone.
        EXPECT_EQ(state.contains(name), in != state::Stored::Root) << name;
        EXPECT_EQ(twin.contains(name), in == state::Stored::Twins) << name;
        EXPECT_EQ(root.contains(name), in == state::Stored::Root) << name;
    }
}

}  // namespace

TEST_F(Schema, SeedsBothTwinsOnceFromTheGivenValues) {
    // The arguments land in the seeds below as 250 in _gold, 5 in _currentFloor, 3 in both
    // _maxFloor columns, 2 in _bagPageCount and 4 in _warehousePageCount.
    EXPECT_TRUE(GameController::initCommonDatabase(250, 5, 3, 2, 4));
    // Over an existing row the call must still report success but write nothing. An overwrite
    // would show as _gold 1 where 250 is expected, and a second row would fail in onlyRow.
    EXPECT_TRUE(GameController::initCommonDatabase(1, 1, 1, 1, 1));

    const sql::Row row = onlyRow(kState);
    // The walk goes over the twin's columns, because the official table may hold a column that the
    // twin leaves out.
    for (const auto& [column, value] : onlyRow(kTwin)) EXPECT_EQ(row.getString(column), value) << column;
    // Stored values are compared as text, whatever the column's type, so an empty string and a 0
    // count as different seeds.
    const std::pair<const char*, const char*> seeds[] = {
        {"_id", "1"},
        {"_gold", "250"},
        {"_currentFloor", "5"},
        {"_maxFloor_diffculty1", "3"},
        {"_maxFloor_diffculty2", "3"},
        {"_bagPageCount", "2"},
        {"_warehousePageCount", "4"},
        {"COL_NAME_Is_First_Pay_Six", "1"},
        {"COL_NAME_DAILY_DUNGEON_STYLE_INDEX", "-1"},
        {"COL_NAME_LIMITED_TIME", "0"},
        {"COL_NAME_CRACK_EVETN_ID", ""},
    };
    for (const auto& [column, seed] : seeds) EXPECT_EQ(row.getString(column), seed) << column;
}

TEST_F(Schema, ANewSaveIsCompleteWithoutWaitingForTheNextStart) {
    EXPECT_TRUE(GameController::initRootTable());
    EXPECT_TRUE(GameController::initTable());

    // No updateTable has run at this point, so a column that creation left to a later upgrade
    // would be missing here.
    expectEveryDeclaredColumn();
    EXPECT_EQ(game().getGold(kNormal), 100);
    EXPECT_EQ(game().getGold(kDream), 300);
    EXPECT_EQ(game().getCurrentFloor(), 2001);
    EXPECT_EQ(game().getUnlockDifficulty(kDream), 0);
    // Without tables these two flags answer the other way round, false and true, so this pair
    // shows that stored seeds were read and not the getters' fallbacks.
    EXPECT_TRUE(GameController::getIsFirstPay());
    EXPECT_FALSE(GameController::getIsGivenIsFirstPay());
    EXPECT_EQ(GameController::getPrevPayGiftTime(), 1400000000);
}

TEST_F(Schema, AnOldSaveIsUpgradedWithoutLosingAValue) {
    EXPECT_TRUE(GameController::initRootTable());
    {
        // The diamonds are set before the upgrade and read again after it, so the root table's
        // value is covered as well as the game state's.
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::DB_setDiamond(55));
    }
    // Two of these names contain the name of a column that is still to be added.
    for (const std::string& table : {kState, kTwin}) {
        ASSERT_TRUE(sql::run("create table " + table +
                             "(_id integer, _gold integer, _currentFloor integer, "
                             "COL_NAME_UNLOCK_PET_EXPLORE integer, COL_NAME_IS_KILL_BOSS_IDS text)"));
        const DBUtil::PreparingSave preparing;
        // The values go by position, in the order of the create statement: _id 1, _gold 4321,
        // _currentFloor 37, the pet flag 1 and the boss text. Changing one list means changing the
        // other.
        ASSERT_TRUE(sql::run(sql::insertByPosition(table, {1, 4321, 37, 1, "5001_5002"})));
    }
    // Holds just the five old columns. It serves twice below: its values must come through
    // unchanged, and a declared column that it lacks counts as gained and must hold its seed. A
    // seed is SQL text, so a seed of two quotes reads back as an empty string.
    const sql::Row before = onlyRow(kState);

    EXPECT_TRUE(GameController::updateTable());

    const sql::Row after = onlyRow(kState);
    for (const auto& [column, value] : before) EXPECT_EQ(after.getString(column), value) << column;
    expectEveryDeclaredColumn();
    // Each gained column holds its seed.
    for (const state::Declaration& each : state::allDeclaredColumns())
        if (each.column.in != state::Stored::Root && !before.contains(each.column.name))
            EXPECT_EQ(after.getString(each.column.name), each.seed == "''" ? "" : each.seed) << each.column.name;
    // This name is the beginning of the old column COL_NAME_UNLOCK_PET_EXPLORE. An upgrade that
    // merely searched the table's definition for the text would take it as present and never add
    // it.
    EXPECT_EQ(after.getString("COL_NAME_UNLOCK_PET"), "0");
    EXPECT_EQ(after.getString("COL_NAME_IS_FIRST_PAY_TWO"), "1");
    EXPECT_EQ(after.getString("COL_NAME_GOLD_DREAM"), "300");
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 55);

    // A second upgrade finds nothing to add and must still succeed. SQLite refuses to add a column
    // twice, so the upgrade has to look at what is there first; the whole row is compared to show
    // that no value was seeded again.
    EXPECT_TRUE(GameController::updateTable());
    EXPECT_EQ(onlyRow(kState), after);
}

// The order of the columns is part of the file: a new save lays out the game state's 80 first columns as the first
// version made them and the others as later versions added them, and the root table's with the diamonds third.
TEST_F(Schema, ANewSaveLaysOutItsColumnsInTheOrderOfTheFile) {
    EXPECT_TRUE(GameController::initRootTable());
    EXPECT_TRUE(GameController::initTable());

    const std::vector<std::string> state = orderOf(kState), twin = orderOf(kTwin);
    // Asserted, because the places below index up to 104 and a shorter list would be read past its
    // end. The 105 are the 80 first columns and 25 later ones.
    ASSERT_EQ(state.size(), 105u);
    // The places count from 0, so 79 is the last of the 80 first columns and 80 is the first later
    // one. The failure message adds 1 to give the column's number.
    const std::pair<std::size_t, const char*> places[] = {
        {0, "_id"},
        {1, "_gold"},
        {2, "COL_NAME_DREAM_SCORE"},
        {4, "_currentFloor"},
        {27, "_ermn"},
        {47, "COL_NAME_Is_First_Pay_Six"},
        {79, "COL_NAME_UNLOCK_CARD"},
        {80, "_maxFloor_diffculty3"},
        {83, "COL_NAME_CHOOSE_TOLM_MODE"},
        {96, "COL_NAME_EQUIP_ID"},
        {104, "COL_NAME_DRAVEST_INVESTIGATION"},
    };
    for (const auto& [place, name] : places) EXPECT_EQ(state[place], name) << "column " << place + 1;
    // The run twin leaves out only the survey value, which the official table alone holds.
    EXPECT_EQ(twin, std::vector(state.begin(), state.end() - 1));
    // ElementsAre wants exactly these names in this order, with none before, between or after
    // them, so a new root column has to be entered here too.
    EXPECT_THAT(orderOf(TABLE_ROOT_TABLE),
                testing::ElementsAre(
                    "_version", "_account_id", "_gems", "COL_NAME_ISGOT_GIVECOMMENT_FLAG", "COL_NAME_ISFIRST_PAY",
                    "COL_NAME_ISGIVEN_ISFIRST_PAY_GIFT", "COL_NAME_MOREGAME_FLAG", "_icloud_download_time",
                    "COL_NAME_PREVIOUS_PAY_GIFT_TIME", "COL_NAME_CURRENT_PAY_GIFT_TIME", "COL_NAME_TIME_RESET",
                    "COL_NAME_IS_IN_BLACKLIST", "COL_NAME_IS_NEW_VERSION", "COL_NAME_IS_NEW_VERSION_PAYED",
                    "COL_NAME_IS_REFILL_GIFT_PACK", "COL_NAME_RECHARGE_CUMULATIVE_AMOUNT", "COL_NAME_TOWN_VIDEO_KEPT"));
}

// A save of the first version holds the 80 columns in their order, and its run twin may be gone: the start makes the
// twin anew, adds the later columns to the official table in their order, and the values stay where they were.
TEST_F(Schema, AnOlderSaveInTheOrderOfTheFileKeepsItsValuesBesideATwinMadeNew) {
    EXPECT_TRUE(GameController::initRootTable());
    EXPECT_TRUE(GameController::initTable());
    // The present layout is taken from a table made just now, so a column added later needs no
    // change in this test as long as the first 80 keep their places.
    const std::vector<std::string> current = orderOf(kState);
    const std::vector<std::string> firstVersion(current.begin(), current.begin() + 80);
    std::string names;
    // Gives "_id, _gold, ..." without a leading comma, as the select below needs it.
    for (const std::string& name : firstVersion) names += (names.empty() ? "" : ", ") + name;
    {
        const DBUtil::PreparingSave preparing;
        // The order of the statements matters. The values are set while the full table stands, its
        // first 80 columns are copied out, and only then is it dropped, which frees its name for
        // the copy. A table made by "create table as" keeps names and order but no primary key and
        // no defaults, so the upgrade has to manage without them.
        ASSERT_TRUE(sql::run(sql::Statements{
            sql::update(kState, {{"_gold", 4321}, {"_currentFloor", 37}, {"COL_NAME_UNLOCK_CARD", 1}}),
            fmt::format("create table older as select {} from {}", names, kState), sql::dropTable(kState),
            sql::dropTable(kTwin), fmt::format("alter table older rename to {}", kState)}));
    }
    // Asserted, because with any other layout the rest would pass or fail without saying anything
    // about an old save.
    ASSERT_EQ(orderOf(kState), firstVersion);
    const sql::Row before = onlyRow(kState);

    // initTable meets an official table that already has its row and must not seed it again, or
    // the 4321 gold and floor 37 would be lost.
    EXPECT_TRUE(GameController::initTable());
    EXPECT_TRUE(GameController::updateTable());

    // SQLite puts an added column at the end of the table, so the upgrade reaches the layout of a
    // new save only by adding the 25 missing columns in the same order.
    EXPECT_EQ(orderOf(kState), current);
    EXPECT_EQ(orderOf(kTwin), std::vector(current.begin(), current.end() - 1));
    const sql::Row after = onlyRow(kState);
    for (const auto& [column, value] : before) EXPECT_EQ(after.getString(column), value) << column;
    EXPECT_EQ(after.getString("COL_NAME_GOLD_DREAM"), "300");

    // And it plays on: a run takes the official values into the twin and brings them home.
    game().updateData(kNormal, false);
    EXPECT_TRUE(GameController::copyOfficialToTemp(kNormal));
    EXPECT_EQ(onlyRow(kTwin).getString("_gold"), "4321");
    EXPECT_EQ(onlyRow(kTwin).getString("_currentFloor"), "37");
    {
        // Only the twin is changed, so the official table still holds 4321 until
        // saveTempToOfficial runs, and the 4400 read there afterwards can only have come from the
        // twin.
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(sql::run(sql::update(kTwin, {{"_gold", 4400}})));
    }
    EXPECT_TRUE(GameController::saveTempToOfficial(kNormal));
    EXPECT_EQ(onlyRow(kState).getString("_gold"), "4400");
    // This is the last of the 80 first columns, right beside the ones added later, so values
    // copied one place off would show here.
    EXPECT_EQ(onlyRow(kState).getString("COL_NAME_UNLOCK_CARD"), "1");
}

TEST_F(Schema, AResetStartsOverButKeepsTheAccount) {
    EXPECT_TRUE(GameController::initRootTable());
    EXPECT_TRUE(GameController::initTable());
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(kNormal, 900));
        // A single quote ends a text in SQL unless it is escaped, so this name checks the quoting
        // of the write as well as the survival of the account.
        EXPECT_TRUE(GameController::setAccountID("o'brien"));
    }
    // Passing here gives the failure after the drop its meaning: the same check on the same file
    // changes its answer because tables are gone.
    EXPECT_TRUE(GameController::verifyDBFileCorrectness(DataController::DB_NAME));

    {
        const DBUtil::PreparingSave preparing;
        GameController::dropTable();
    }
    EXPECT_FALSE(GameController::verifyDBFileCorrectness(DataController::DB_NAME));
    // The account survives only if dropTable spares the root table's row and this call does not
    // seed over it.
    EXPECT_TRUE(GameController::initRootTable());
    EXPECT_TRUE(GameController::initTable());

    // The gold stood at 1000 before the reset, 100 from the start and 900 added, so 100 means that
    // the row was made anew.
    EXPECT_EQ(game().getGold(kNormal), 100);
    EXPECT_EQ(onlyRow(TABLE_ROOT_TABLE).getString("_account_id"), "o'brien");
}

TEST_F(Schema, UnreadableValuesAnswerTheirFallbacks) {
    // No table has been made, so these getters have nothing to read and must answer a fixed value
    // without failing. A caller cannot tell such an answer from a stored one.
    EXPECT_EQ(game().getChooseTolmMode(), kNormal);
    EXPECT_EQ(game().getMaxFloor(kNormal, 1), 0);
    EXPECT_EQ(GameController::getBagPageCount(), 1);
    EXPECT_EQ(GameController::getDreamShopTime(), 1400000000);
    // The flags fall back in both directions, true for some and false for others, so they cannot
    // share one default.
    EXPECT_TRUE(GameController::getExitFlag());
    EXPECT_FALSE(GameController::DB_getSoundFlag());
    EXPECT_FALSE(GameController::getIsFirstPay());
    EXPECT_TRUE(GameController::getIsGivenIsFirstPay());
    EXPECT_TRUE(GameController::DB_getIsFirstPayOne());
    EXPECT_TRUE(GameController::DB_getIsFirstCouponPayEight());
    EXPECT_EQ(GameController::DB_getAllPackagesId(), "");
}

TEST_F(Schema, AskingForTheEquipmentSetAddsItsMissingColumn) {
    EXPECT_TRUE(GameController::initCommonDatabase(100, 2001, 0, 1, 1));

    // This getter also changes the save. It has to run before the rows below are read, since the
    // column is there only once the question has been asked.
    EXPECT_EQ(game().getChooseEquipID(kNormal), 1);

    for (const std::string& table : {kState, kTwin}) EXPECT_EQ(onlyRow(table).getInt("COL_NAME_EQUIP_ID"), 1);
}

TEST_F(Schema, EachFirstPurchaseFlagKeepsItsOwnStoredColumn) {
    EXPECT_TRUE(GameController::initRootTable());
    EXPECT_TRUE(GameController::initTable());
    // The getters and setters are held as plain function pointers, which works because they are
    // static members. The column is named separately, so that a pair sharing one wrong column is
    // still found out.
    struct Flag {
        bool (*get)();
        bool (*set)(bool);
        const char* stored;
    };
    const Flag flags[] = {
        {GameController::DB_getIsFirstPayOne, GameController::DB_setIsFirstPayOne, "COL_NAME_IS_FIRST_PAY_ONE"},
        {GameController::DB_getIsFirstPayFive, GameController::DB_setIsFirstPayFive, "COL_NAME_IS_FIRST_PAY_FIVE"},
        {GameController::DB_getIsFirstPaySix, GameController::DB_setIsFirstPaySix, "COL_NAME_Is_First_Pay_Six"},
        {GameController::DB_getIsFirstCouponPayOne, GameController::DB_setIsFirstCouponPayOne,
         "COL_NAME_IS_FIRST_COUPON_PAY_ONE"},
        {GameController::DB_getIsFirstCouponPaySix, GameController::DB_setIsFirstCouponPaySix,
         "COL_NAME_IS_FIRST_COUPON_PAY_SIX"},
        {GameController::DB_getIsFirstCouponPayEight, GameController::DB_setIsFirstCouponPayEight,
         "COL_NAME_IS_FIRST_COUPON_PAY_EIGHT"},
    };
    // Each round relies on all six flags being true at its start, as a new game seeds them, and so
    // sets its own flag back to true at its end.
    for (const Flag& flag : flags) {
        {
            const DBUtil::PreparingSave preparing;
            flag.set(false);
        }
        const sql::Row row = onlyRow(kState);
        for (const Flag& other : flags) {
            // Entries are told apart by address. In the round of IS_FIRST_PAY_FIVE that column
            // alone must read 0 and the other five 1, so a setter that wrote to a neighbour's
            // column would fail twice.
            EXPECT_EQ(row.getString(other.stored), &other == &flag ? "0" : "1")
                << flag.stored << " set, " << other.stored;
            EXPECT_EQ(other.get(), &other != &flag) << other.stored;
        }
        // A stored 2 reads as true, as any number but 0 does.
        {
            const DBUtil::PreparingSave preparing;
            // Written with SQL because the setter takes a bool and could not store a 2.
            ASSERT_TRUE(sql::run(sql::update(kState, {{flag.stored, 2}}, "_id = 1")));
        }
        EXPECT_TRUE(flag.get()) << flag.stored;
        // The run twin is never touched.
        EXPECT_EQ(onlyRow(kTwin).getString(flag.stored), "1") << flag.stored;
        const DBUtil::PreparingSave preparing;
        flag.set(true);
    }
    // The loop never sets this kind of purchase, so it still answers as in a new save.
    EXPECT_TRUE(GameController::isFirstPurchase(GameController::FirstPurchase::CouponTwo));
}

// The start-up's upgrade reaches every declared table, also those whose features never upgrade them themselves: the
// adventure license's one row, the lamps around the wheel, the camp shop, whose older rows keep their full price, and
// the achievements and missions with their run copies.
TEST_F(Schema, AnOlderSaveGainsTheDeclaredColumnsOfEveryFeaturesTables) {
    // One table as an older save held it: its column definitions, one row of values in the same
    // order, both as SQL text, and the columns that the upgrade must add with the value each then
    // shows.
    struct OlderTable {
        std::string name, columns, values;
        std::vector<std::pair<std::string, std::string>> gained;
    };
    const std::string achievements =
        "_achieveId integer, _achieveName integer, _achieveDes integer, "
        "_achieveGoal integer, _achievePoints integer, _achieveIdGems integer, "
        "_achieveCoins integer, _achieveType integer, _achieveCurValue integer";
    const std::string missions =
        "_taskId integer default 0, _taskDes integer default 0, _taskBlockId integer default "
        "0, _taskRewardGems integer default 0, _taskRewardCoins integer default 0, "
        "_taskRewardItems integer default 0, _taskType integer default 0, _taskAimId integer "
        "default 0, _taskMAXNUM integer default 0, _taskCountType integer default 0, "
        "_taskTarget smallint default 0, _taskStatus int default -1";
    // The official achievement row ends in 3 and its run copy in 7. That last figure is
    // _achieveCurValue, and the difference lets the transfer at the end be seen.
    const OlderTable tables[] = {
        {"table_adventure_license",
         "id integer primary key default 1, exp integer default 0, unlock integer default 0, normalReward text",
         "1, 40, 1, '3_4'",
         {{"payReward", ""}, {"resetTime", ""}, {"task", ""}, {"taskResetTime", ""}}},
        {"lamp_Task",
         "_lampSignNum integer default 0, _lampType integer default 0, _lampId integer default 0, _lampNumber integer "
         "default 0",
         "5, 101, 0, 300",
         {{"_lampReserved", "0"}, {"_lampReserved_1", "0"}}},
        {"camp_shop",
         "id integer primary key, goods_id integer, have_num integer, diamond integer, coin integer",
         "7, 30001, 1, 120, 0",
         {{"discount", "10"}, {"perDPrice", "0"}, {"perDShopGems", "0"}}},
        {"table_Achievement", achievements, "201001, 1, 2, 10, 5, 0, 0, 1, 3", {{"_achieveGot", ""}}},
        {"table_Achievement_temp", achievements, "201001, 1, 2, 10, 5, 0, 0, 1, 7", {{"_achieveGot", ""}}},
        {"table_Task", missions, "100001, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1", {{"_taskDesName", "0"}}},
        {"table_Task_temp", missions, "100001, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1", {{"_taskDesName", "0"}}},
    };
    // Every save holds its game state before it is upgraded, and the upgrade reads it.
    EXPECT_TRUE(GameController::initRootTable());
    EXPECT_TRUE(GameController::initTable());
    std::map<std::string, sql::Row> before;
    for (const OlderTable& table : tables) {
        {
            const DBUtil::PreparingSave preparing;
            // The insert names no columns, so it needs exactly one value for each column that the
            // create statement defines.
            ASSERT_TRUE(sql::run(sql::Statements{fmt::format("create table {} ({})", table.name, table.columns),
                                                 fmt::format("insert into {} values ({})", table.name, table.values)}));
        }
        // Read back from the database, so that both sides of the later comparison are text as the
        // database returns it.
        before[table.name] = onlyRow(table.name);
    }

    // As the start-up upgrades a save: its schema first, then its rows.
    const std::uint64_t failuresBefore = DBUtil::failures();
    saveCycle::upgradeSchema();
    // The count of failures keeps running, so it is compared with its value before and not with 0.
    // It is taken before upgradeTables, which leaves that step out of the judgement.
    EXPECT_EQ(DBUtil::failures(), failuresBefore) << "a failed statement has the upgrade tried again at each start";
    saveCycle::upgradeTables();

    for (const OlderTable& table : tables) {
        // Takes the first row and does not insist on a single one, so rows that the upgrade may
        // add are no failure here. With no row at all the empty row makes the expectations below
        // fail.
        const sql::Row after = sql::firstRow(sql::select(table.name)).value_or(sql::Row{});
        for (const auto& [column, value] : before[table.name]) EXPECT_EQ(after.getString(column), value) << column;
        for (const auto& [column, value] : table.gained) {
            // Asked before the value, so that a column never added is reported as missing and not
            // just as a wrong value.
            EXPECT_TRUE(after.contains(column)) << table.name << "." << column;
            EXPECT_EQ(after.getString(column), value) << table.name << "." << column;
        }
    }
    // A run's rows come home into the columns of their names.
    sql::Columns achievementColumns;
    // Read after the upgrade, so the list already includes the gained _achieveGot and the transfer
    // has to carry that column too.
    for (const sql::Row& column : sql::query("pragma table_info(table_Achievement_temp)"))
        achievementColumns.push_back({column.getString("name"), column.getString("type")});
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(sql::run(DataController::makeTransferSql("table_Achievement", true, false, achievementColumns)));
    }
    // A 7 is the run copy's value; a 3 would mean that the official row was left as it was.
    EXPECT_EQ(sql::firstRow("select _achieveCurValue from table_Achievement where _achieveId = 201001")
                  .value_or(sql::Row{})
                  .getInt("_achieveCurValue"),
              7);
}
