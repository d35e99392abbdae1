/*
 * Holds the tasks as one table row and manages the life of the sole manager. The constructor loads
 * the configuration and starts from empty state; `readSqlData` then fills the texts and luck
 * counters from the row. The records are neither read nor written here: the creation builds them
 * from the texts, so a count has to reach its text before `commitDataToDB` can save it.
 */
#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "foundation/KeptRows.h"
#include "foundation/SingleRowTable.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/tasks/NewTaskManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"

namespace {

constexpr char kTable[] = "table_new_task";

// The columns, in the order of the table.
constexpr const char* kColumns[] = {"id",
                                    "mainTasks",
                                    "branchTasks",
                                    "dailyTasks",
                                    "weekTasks",
                                    "completedMainTasks",
                                    "completedBranchTasks",
                                    "dailyTaskResetTime",
                                    "weekTaskResetTime",
                                    "dailyTaskLucky",
                                    "weekTaskLucky"};

// Columns 1 to 8 are texts, 9 and 10 are counters, and the id at 0 is not passed. `makeUpdateSql`
// and `caseKeyToAttr` use the same positions, so a column added in the middle must be moved in all
// three places.
const SingleRowTable kTaskBook{kTable, [] {
                                   sql::Columns columns;
                                   for (int i = 1; i <= 8; ++i) columns.push_back({kColumns[i], "text", "''"});
                                   for (int i = 9; i <= 10; ++i) columns.push_back({kColumns[i], "integer", "0"});
                                   return columns;
                               }()};

}  // namespace

// The construction is written as a lambda inside a member, which may call the private constructor;
// the memory is provided by `soleInstance`.
NewTaskManager* NewTaskManager::getInstance() {
    return soleInstance<NewTaskManager>([](void* at) { new (at) NewTaskManager; });
}

NewTaskManager::NewTaskManager() : taskConfig(engine::Table::load("task.plist")) { initData(); }

// Resets the state and reads the limits again, but not `taskConfig`, which is loaded once for each
// instance.
void NewTaskManager::initData() {
    writeThrough_ = true;
    inDungeon = false;
    clearState();

    const std::vector<std::string> limits =
        GameController::split(game().generalConfig["taskAccessLimit"].asString(), ";");
    // "3;2" means up to three daily and two weekly tasks. With only "3" the error is logged and
    // the weekly limit is 0, so no weekly task is drawn.
    if (limits.size() < 2) engine::logError("generalConfig.plist: taskAccessLimit wants two numbers joined by ';'");
    dailyTaskLimit = limits.size() > 0 ? toInt(limits[0]) : 0;
    weekTaskLimit = limits.size() > 1 ? toInt(limits[1]) : 0;
}

// Touches memory only; the stored row stays until the next commit or drop. Clearing the lists
// gives up the manager's share of the records, and those a screen still holds live on.
void NewTaskManager::clearState() {
    for (std::string* text : {&mainTasks, &branchTasks, &dailyTasks, &weekTasks, &completedMainTasks,
                              &completedBranchTasks, &dailyTaskResetTime, &weekTaskResetTime})
        text->clear();
    dailyTaskLucky = weekTaskLucky = 0;
    for (NewTaskList* list : {&mainTaskDatas, &branchTaskDatas, &dailyTaskDatas, &weekTaskDatas}) list->clear();
}

std::vector<std::string> NewTaskManager::makeInitSql(TOLM_MODE) const { return {kTaskBook.createSql()}; }

bool NewTaskManager::initTable() { return sql::run(makeInitSql(TOLM_MODE_NORMAL)); }

void NewTaskManager::updateTable() {
    // Within the start-up's transaction of this manager, whose commit answers for it.
    notActedOn(initTable(), "transaction");
}

// The order of `texts` must match `kColumns` shifted by one: `mainTasks` at 0 goes to column 1,
// `weekTaskResetTime` at 7 to column 8. The mode is ignored, as all modes share the one row.
std::vector<std::string> NewTaskManager::makeUpdateSql(TOLM_MODE) const {
    const std::string* texts[] = {&mainTasks,          &branchTasks,          &dailyTasks,         &weekTasks,
                                  &completedMainTasks, &completedBranchTasks, &dailyTaskResetTime, &weekTaskResetTime};
    sql::Fields fields;
    for (int i = 0; i < 8; ++i) fields.push_back({kColumns[i + 1], *texts[i]});
    fields.push_back({kColumns[9], dailyTaskLucky});
    fields.push_back({kColumns[10], weekTaskLucky});
    return kTaskBook.writeSql(fields);
}

bool NewTaskManager::commitDataToDB() {
    // Static, so it outlives the manager when `revertData` has a new one made.
    static sql::KeptBatch written;
    return written.run(makeUpdateSql(TOLM_MODE_NORMAL));
}

// Without a stored row the fields keep what they hold. The records do not follow the texts until a
// list is next rebuilt.
void NewTaskManager::readSqlData(TOLM_MODE) {
    if (const std::optional<sql::Row> row = kTaskBook.read())
        for (const auto& [column, value] : *row) caseKeyToAttr(column, value);
}

// Columns are matched by name, so their order in the row does not matter, and one that is not
// listed, such as the id, is passed over.
void NewTaskManager::caseKeyToAttr(const std::string& column, const std::string& value) {
    std::string* const texts[] = {&mainTasks,          &branchTasks,          &dailyTasks,         &weekTasks,
                                  &completedMainTasks, &completedBranchTasks, &dailyTaskResetTime, &weekTaskResetTime};
    for (int i = 0; i < 8; ++i) {
        if (column == kColumns[i + 1]) *texts[i] = value;
    }
    if (column == kColumns[9]) dailyTaskLucky = toInt(value);
    if (column == kColumns[10]) weekTaskLucky = toInt(value);
}

// Modes other than normal and endless have no table to drop and get an empty list of statements.
std::vector<std::string> NewTaskManager::makeDropTableSql(TOLM_MODE mode, bool runCopy) const {
    if (mode != TOLM_MODE_NORMAL && mode != TOLM_MODE_ENDLESS) return {};
    return {sql::dropTable(DataController::makeTableName(kTable, runCopy))};
}

void NewTaskManager::dropTable() {
    // Memory is made new only with the save: a drop that failed costs the reset its commit.
    if (!sql::run(makeDropTableSql(TOLM_MODE_NORMAL, false))) return;
    revertData();
}

void NewTaskManager::revertData() {
    clearState();
    sole::makeAnew<NewTaskManager>();
}

// An unknown type gets a shared scratch string, emptied at each such call. A caller may write to
// it without changing a list, but must not expect to find the text again.
std::string& NewTaskManager::textOf(int type) {
    static std::string none;
    switch (type) {
        case NewTaskData::Main: return mainTasks;
        case NewTaskData::Branch: return branchTasks;
        case NewTaskData::Daily: return dailyTasks;
        case NewTaskData::Week: return weekTasks;
        default: return none = {};
    }
}

// For an unknown type the same holds as in `textOf`: an empty scratch list that is reset at each
// such call.
NewTaskList& NewTaskManager::recordsOf(int type) {
    static NewTaskList none;
    switch (type) {
        case NewTaskData::Main: return mainTaskDatas;
        case NewTaskData::Branch: return branchTaskDatas;
        case NewTaskData::Daily: return dailyTaskDatas;
        case NewTaskData::Week: return weekTaskDatas;
        default: return none = {};
    }
}

// The cast only reuses the switch of `recordsOf`. The caller gets a const list and cannot add or
// remove records, though the records themselves can still be changed.
const NewTaskList& NewTaskManager::listOf(int type) const { return const_cast<NewTaskManager*>(this)->recordsOf(type); }
