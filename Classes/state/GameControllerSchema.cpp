#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "foundation/SqlTable.h"
#include "state/Column.h"
#include "state/GameController.h"

using namespace state;

// The tables hold exactly the columns that the parts of the game state declare (state/Column.h): a new save gets them
// all at its creation, seeded, and an older save gains those it lacks, filled with their seeds, at every start.

namespace {

constexpr Declared kRowId = number(COL_NAME_ID, "1");

enum class Target { State, RunTwin, Root };

bool belongsTo(Stored in, Target target) {
    switch (target) {
        case Target::State: return in == Stored::Twins || in == Stored::OfficialOnly;
        case Target::RunTwin: return in == Stored::Twins;
        case Target::Root: return in == Stored::Root;
    }
    return false;
}

/// The columns of one table, in the order of their declarations; the game-state tables begin with the row id.
sql::Columns columnsOf(Target target, const NewGame& start = {}) {
    sql::Columns columns;
    if (target != Target::Root) columns.push_back({kRowId.name, kRowId.type, kRowId.seed});
    for (const Declaration& each : allDeclaredColumns(start))
        if (belongsTo(each.column.in, target)) columns.push_back({each.column.name, each.column.type, each.seed});
    return columns;
}

const sql::Table kStateTable{TABLE_GAMECONTROLLER_NAME, [] { return columnsOf(Target::State); }};
const sql::Table kRunTwinTable{DataController::makeTableName(TABLE_GAMECONTROLLER_NAME, true),
                               [] { return columnsOf(Target::RunTwin); }};
const sql::Table kRootTable{TABLE_ROOT_TABLE, [] { return columnsOf(Target::Root); }};

const sql::Table& tableFor(Target target) {
    switch (target) {
        case Target::State: return kStateTable;
        case Target::RunTwin: return kRunTwinTable;
        case Target::Root: break;
    }
    return kRootTable;
}

std::string tableOf(Target target) { return tableFor(target).name(); }

void createIfMissing(Target target) { DBUtil::excSql(tableFor(target).createSql()); }

/// Adds to an existing table the declared columns that it lacks, each filled with its seed.
void addMissing(Target target) { tableFor(target).addMissingColumns(); }

void insertSeedRow(Target target, const NewGame& start) {
    sql::Fields seeds;
    for (const sql::Column& column : columnsOf(target, start))
        seeds.push_back({column.columnName, sql::Literal::raw(column.defaultValue)});
    DBUtil::insertData(sql::insert(tableOf(target), seeds));
}

bool isEmpty(Target target) { return DBUtil::getDataCount("select count(*) from " + tableOf(target)) == 0; }

}  // namespace

Declarations state::allDeclaredColumns(const NewGame& start) {
    Declarations all;
    for (Declarations part : {accountColumns(), storeColumns(), counterColumns(start), progressColumns(start),
                              featureColumns(), settingColumns(start)})
        all.insert(all.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    return all;
}

bool GameController::initRootTable() {
    sql::Transaction transaction;
    if (DBUtil::tableIsExist(TABLE_ROOT_TABLE)) return true;
    createIfMissing(Target::Root);
    insertSeedRow(Target::Root, {});
    return transaction.commit();
}

bool GameController::initTable() {
    const NewGame start;
    const bool made = initCommonDatabase(start.gold, start.floor, start.maxFloor, start.bagPages, start.warehousePages);
    // A second account gets its tables at character creation, when the upgrade at start-up has already passed.
    return updateTable() && made;
}

bool GameController::initCommonDatabase(int gold, int floor, int maxFloor, int bagPages, int warehousePages) {
    const NewGame start{gold, floor, maxFloor, bagPages, warehousePages};
    sql::Transaction transaction;
    for (const Target target : {Target::State, Target::RunTwin}) {
        createIfMissing(target);
        // A table of an older save may lack columns that the seed row names.
        addMissing(target);
    }
    const bool newGame = isEmpty(Target::State);
    // A run twin without its row would keep nothing of a run and bring only zeros home.
    if (newGame || isEmpty(Target::RunTwin)) insertSeedRow(Target::RunTwin, start);
    if (newGame) insertSeedRow(Target::State, start);
    return transaction.commit();
}

bool GameController::updateTable() {
    sql::Transaction transaction;
    for (const Target target : {Target::Root, Target::RunTwin, Target::State}) addMissing(target);
    return transaction.commit();
}

void GameController::dropTable() {
    const sql::Access access;
    for (const Target target : {Target::State, Target::RunTwin})
        DBUtil::deleteTable(sql::dropTable(tableOf(target)), tableOf(target));
}

bool GameController::verifyDBFileCorrectness(const std::string& fileName) {
    const sql::Access access(fileName);
    return DBUtil::tableIsExist(tableOf(Target::State)) && DBUtil::tableIsExist(tableOf(Target::RunTwin)) &&
           DBUtil::tableIsExist(TABLE_ROOT_TABLE);
}
