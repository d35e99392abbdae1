/*
 * Runs the missions that are drawn block by block as the player gets deeper. The working set
 * mirrors a few table rows: the drawn missions and two rows that keep the state of the draws.
 * Collecting a finished mission grants its reward, returns it to the pool, draws another, moves
 * the bookkeeping on and reads the set again, all within one transaction. The table has a twin for
 * the run: `intoTolm` copies the saved table into it, `commitData` writes the counts made in
 * memory, and `saveTempToOfficial` copies it back.
 */
#include "managers/tasks/NotesTaskManager.h"
#include "foundation/Answers.h"
#include "foundation/SoleInstance.h"
#include "roles/FloorView.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "data/GoodsData.h"
#include "engine/core/Random.h"
#include "engine/core/Table.h"
#include "engine/input/Events.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "foundation/TwinTable.h"
#include "foundation/UMengUtil.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/tasks/NewTaskManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace {

constexpr char TABLE_TASK[] = "table_Task";
constexpr char COL_NAME_TASK_ID[] = "_taskId";
constexpr char COL_NAME_TASK_DES[] = "_taskDes";
constexpr char COL_NAME_TASK_BLOCKID[] = "_taskBlockId";
constexpr char COL_NAME_TASK_REWARDGEMS[] = "_taskRewardGems";
constexpr char COL_NAME_TASK_REWARDCOINS[] = "_taskRewardCoins";
constexpr char COL_NAME_TASK_REWARDITEMS[] = "_taskRewardItems";
constexpr char COL_NAME_TASK_TYPE[] = "_taskType";
constexpr char COL_NAME_TASK_AIMID[] = "_taskAimId";
constexpr char COL_NAME_TASK_MAXNUM[] = "_taskMAXNUM";
constexpr char COL_NAME_TASK_COUNTTYPE[] = "_taskCountType";
constexpr char COL_NAME_TASK_TARGET[] = "_taskTarget";
// In the table, -1 marks a mission that is not drawn, 0 one that is drawn and not begun, and
// higher values its progress.
constexpr char COL_NAME_TASK_STATUS[] = "_taskStatus";
constexpr char COL_NAME_TASK_DESNAME[] = "_taskDesName";
/// Two rows of the table keep the bookkeeping of the draws: the block being drawn from, in its description, and how
/// many were drawn of it, beside the highest block.
constexpr int kBlockRowId = 100001, kDrawRowId = 100002;
// Three missions and the two bookkeeping rows.
constexpr int kWorkingSetSize = 5;
constexpr int kBlocksPerDifficulty = 10;

// One entry describes a column for creating the table, inserting, reading rows and loading the
// configuration, so these cannot drift apart. A null `key` marks a field that is not read from an
// entry's keys; the id is the entry's own name.
struct ColumnOf {
    const char* name;
    const char* type;
    const char* fallback;
    int NotesTaskEntity::*field;
    const char* key;  ///< in "missionAttribute.plist"
};

constexpr ColumnOf kColumns[] = {
    {COL_NAME_TASK_ID, "integer", "0", &NotesTaskEntity::id, nullptr},
    {COL_NAME_TASK_DES, "integer", "0", &NotesTaskEntity::des, "des"},
    {COL_NAME_TASK_BLOCKID, "integer", "0", &NotesTaskEntity::blockId, "taskId"},
    {COL_NAME_TASK_REWARDGEMS, "integer", "0", &NotesTaskEntity::rewardGems, "rewardGems"},
    {COL_NAME_TASK_REWARDCOINS, "integer", "0", &NotesTaskEntity::rewardCoins, "rewardCoins"},
    {COL_NAME_TASK_REWARDITEMS, "integer", "0", &NotesTaskEntity::rewardItems, "rewardItems"},
    {COL_NAME_TASK_TYPE, "integer", "0", &NotesTaskEntity::type, "type"},
    {COL_NAME_TASK_AIMID, "integer", "0", &NotesTaskEntity::aimId, "aimId"},
    {COL_NAME_TASK_MAXNUM, "integer", "0", &NotesTaskEntity::maxNum, "maxNum"},
    {COL_NAME_TASK_COUNTTYPE, "integer", "0", &NotesTaskEntity::countType, "countType"},
    {COL_NAME_TASK_TARGET, "smallint", "0", &NotesTaskEntity::target, "target"},
    {COL_NAME_TASK_STATUS, "int", "-1", &NotesTaskEntity::status, "status"},
    {COL_NAME_TASK_DESNAME, "int", "0", &NotesTaskEntity::desName, "desName"},
};

const sql::TwinTable kTaskTable{TABLE_TASK, [] {
                                    sql::Columns columns;
                                    for (const ColumnOf& column : kColumns)
                                        columns.push_back({column.name, column.type, column.fallback});
                                    return columns;
                                }()};

// Writes each column, status included, so the column defaults do not apply to missions. They do
// apply to the bookkeeping rows, which are inserted with only a few columns and so have status -1.
std::string insertSql(bool runCopy, const NotesTaskEntity& mission) {
    sql::Fields fields;
    for (const ColumnOf& column : kColumns) fields.push_back({column.name, mission.*column.field});
    return kTaskTable.insertSql(fields, runCopy);
}

std::string ofMission(int id) { return sql::equals(COL_NAME_TASK_ID, id); }

// Goes to the saved table unless told otherwise. Draws and completions rely on that default;
// `commitData` names the table itself.
std::string setStatusSql(int status, int id, bool runCopy = false) {
    return kTaskTable.updateSql({{COL_NAME_TASK_STATUS, status}}, ofMission(id), runCopy);
}

// Takes a literal and not a number, so that `oneMore` can pass an expression for the database to
// work out. Only the saved table is changed.
std::string setBookkeepingSql(int rowId, const sql::Literal& value) {
    return kTaskTable.updateSql({{COL_NAME_TASK_DES, value}}, ofMission(rowId));
}

/// The bookkeeping's description moved on by one.
sql::Literal oneMore() { return sql::Literal::raw(std::string(COL_NAME_TASK_DES) + " + 1"); }

/// The block that the bookkeeping points at, as the saved table has it.
std::string currentBlockSql() {
    // In parentheses, so that it can stand as a value inside another statement's condition.
    return fmt::format("(select {} from {} where {})", COL_NAME_TASK_DES, kTaskTable.name(), ofMission(kBlockRowId));
}

std::string highestBlockSql() {
    return fmt::format("select max({}) from {}", COL_NAME_TASK_BLOCKID, kTaskTable.name());
}

// Looks at the saved table only, and the run's copy is taken to hold the same missions.
bool isStored(int id) { return !kTaskTable.rows(false, ofMission(id)).empty(); }

unsigned randomWord() { return engine::random::next(); }

/// Points the bookkeeping at a block, of which nothing is drawn yet; answers whether the save took both marks.
[[nodiscard]] bool moveToBlock(NotesTaskEntity& block, NotesTaskEntity& drawn, int to) {
    // The second mark is not tried when the first fails. Memory moves on in either case, so after
    // a refusal the working set has to be read again, as `collectMission` does.
    const bool moved = sql::run(setBookkeepingSql(kBlockRowId, to)) && sql::run(setBookkeepingSql(kDrawRowId, 0));
    block.des = to;
    drawn.des = 0;
    return moved;
}

}  // namespace

// Blocks 1 to 10 belong to difficulty 1, 11 to 20 to difficulty 2, and so on up to 40. Subtracting
// 1 first keeps block 10 in difficulty 1: (10 - 1) / 10 + 1 = 1. Any other block gives 0, which
// matches no difficulty.
int NotesTaskEntity::getTaskDifficulty() const {
    if (blockId < 1 || blockId > 4 * kBlocksPerDifficulty) return 0;
    return (blockId - 1) / kBlocksPerDifficulty + 1;
}

NotesTaskManager* NotesTaskManager::getInstance() {
    return soleInstance<NotesTaskManager>([](void* at) { new (at) NotesTaskManager; });
}

std::string NotesTaskManager::table() const { return kTaskTable.name(runCopy_); }

void NotesTaskManager::fill(NotesTaskEntity& mission, const Row& row) {
    for (const ColumnOf& column : kColumns) {
        const auto found = row.find(column.name);
        // A column missing from the row reads as 0, not as the column's fallback.
        mission.*column.field = found == row.end() ? 0 : toInt(found->second);
    }
    // In memory a drawn mission that has not begun reads 0.
    if (mission.status == -1) mission.status = 0;
}

// A configuration file that is missing or is not a map gives an empty list. Ids are sorted as
// numbers, so that 9 comes before 10.
std::vector<engine::RefPtr<NotesTaskEntity>> NotesTaskManager::getAllTaskEntityFromPlist() const {
    const engine::Table missions = engine::Table::loadOptional("missionAttribute.plist");
    std::vector<std::string> ids = missions.isMap() ? missions.keys() : std::vector<std::string>{};
    std::ranges::sort(ids, {}, [](const std::string& id) { return toInt(id); });
    std::vector<engine::RefPtr<NotesTaskEntity>> result;
    for (const std::string& id : ids) {
        const engine::Table entry = missions[id];
        engine::RefPtr<NotesTaskEntity> mission = NotesTaskEntity::create();
        mission->id = toInt(id);
        for (const ColumnOf& column : kColumns) {
            if (column.key) mission.get()->*column.field = toInt(entry[column.key].asString());
        }
        result.push_back(mission);
    }
    return result;
}

// Within the start-up's or the new game's transaction, whose commit answers for it.
void NotesTaskManager::initTable() { notActedOn(addAllTableToDB(), "transaction"); }

bool NotesTaskManager::addAllTableToDB() {
    {
        sql::Transaction whole;
        // An existing table is left alone here; missions added to the configuration later come in
        // through `updataTable`.
        if (!DBUtil::tableIsExist(TABLE_TASK)) {
            bool made = true;
            for (const std::string& statement : kTaskTable.createAllSql())
                if (!DBUtil::excSql(statement)) break;
            for (const auto& mission : getAllTaskEntityFromPlist()) {
                if (isStored(mission->id)) continue;
                // `made` stands last, so the inserts go on after a failure while the failure is
                // still remembered; one is enough to abandon the whole.
                made = sql::run(insertSql(true, *mission)) && sql::run(insertSql(false, *mission)) && made;
            }
            // Worked out by the database when the row is inserted. The missions must therefore be
            // in the saved table by then, or the highest block would come out too low.
            const sql::Literal highest = sql::Literal::raw("(" + highestBlockSql() + ")");
            for (const bool runCopy : {true, false}) {
                // The draws start at block 1 with nothing drawn of it.
                made = sql::run(
                           kTaskTable.insertSql({{COL_NAME_TASK_ID, kBlockRowId}, {COL_NAME_TASK_DES, 1}}, runCopy)) &&
                       sql::run(kTaskTable.insertSql(
                           {{COL_NAME_TASK_ID, kDrawRowId}, {COL_NAME_TASK_DES, 0}, {COL_NAME_TASK_TARGET, highest}},
                           runCopy)) &&
                       made;
            }
            if (!made) whole.abandon();
        }
        if (!whole.commit()) return false;
    }
    // Loads only after the transaction above is closed, and with a fresh table draws the first
    // missions.
    return initLocalData().kept();
}

// Makes the blank places that `initLocalData` fills by position. Their status of -1 keeps
// `taskType` from taking a blank for a finished mission.
void NotesTaskManager::localData() {
    if (workingSet_.size() >= kWorkingSetSize) return;
    for (int i = 0; i < kWorkingSetSize; ++i) {
        auto blank = std::make_unique<NotesTaskEntity>();
        blank->status = -1;
        workingSet_.push_back(std::move(blank));
    }
}

// Picks distinct indices from 0 to `maxIndex`. `count` must not exceed `maxIndex` + 1, or the
// remainder would be taken by zero. A count below 2, even 0, gives one pick, so callers check for
// 0 first.
std::vector<int> NotesTaskManager::GetRandom(int count, int maxIndex) {
    if (count < 2) return {static_cast<int>(randomWord() % static_cast<unsigned>(maxIndex + 1))};
    std::vector<int> pool(maxIndex + 1);
    std::iota(pool.begin(), pool.end(), 0);
    std::vector<int> picks;
    for (int i = 0; i < count; ++i) {
        const unsigned j = randomWord() % static_cast<unsigned>(maxIndex + 1 - i);
        picks.push_back(pool[j]);
        // The last open index moves into the gap, so no index comes twice. With indices 0 to 4 and
        // a first pick of 1, the pool reads 0, 4, 2, 3 for the next pick.
        pool[j] = pool[maxIndex - i];
    }
    return picks;
}

// Called once for each row. A null value is stored as empty text, since a string cannot be built
// from a null pointer; answering 0 lets the query go on.
int select_task_callback(void* rows, int columnCount, char** values, char** columnNames) {
    NotesTaskManager::Row row;
    for (int column = 0; column < columnCount; ++column)
        row[columnNames[column]] = values[column] ? values[column] : "";
    static_cast<std::vector<NotesTaskManager::Row>*>(rows)->push_back(std::move(row));
    return 0;
}

int loadCurrentTaskBlockId(void* block, int columnCount, char** values, char**) {
    if (columnCount > 0 && values[0]) *static_cast<int*>(block) = toInt(values[0]);
    return 0;
}

// Reads the working set and repairs it by the number of rows found. Five is complete. Two to four
// means that missions are missing, and they are drawn from the current block: a new table has just
// its two bookkeeping rows, so three are drawn. Any other number means broken tables, which are
// made again once.
sql::Commit NotesTaskManager::initLocalData() {
    std::vector<Row> rows;
    bool rebuild = false;
    sql::Commit kept = sql::Commit::Kept;
    {
        sql::Transaction whole;
        // What is drawn, and whether the tables are whole, stand on the save: while it cannot be read, nothing is drawn
        // or made again, and memory keeps the missions it shows.
        if (!saveCycle::opened(whole, sql::Needs::Reading)) return whole.commit();
        // The bookkeeping rows have status -1 like missions that are not drawn, so they have to be
        // asked for by id.
        const std::string drawnOrBookkeeping =
            fmt::format("{} > -1 or {} or {}", COL_NAME_TASK_STATUS, ofMission(kBlockRowId), ofMission(kDrawRowId));
        // A missing table or column is let through: no rows come back, and the count below leads
        // to the rebuild. Any other error ends the load before memory is touched.
        if (const int result =
                DBUtil::getDataInfo(kTaskTable.selectSql(drawnOrBookkeeping, runCopy_), select_task_callback, &rows);
            result != DBUtil::kSucceeded && !DBUtil::isMissingFromSchema(result, DBUtil::errMsg)) {
            whole.abandon();
            return whole.commit();
        }
        localData();

        // Taken before any draw, because it is also the length to which the rows are cut back when
        // the commit fails.
        const int found = static_cast<int>(rows.size());
        if (found >= 2 && found <= 4) {
            std::vector<Row> block;
            const std::string ofCurrentBlock = fmt::format("{} = {}", COL_NAME_TASK_BLOCKID, currentBlockSql());
            for (const sql::Row& row : kTaskTable.rows(runCopy_, ofCurrentBlock))
                block.emplace_back(row.begin(), row.end());
            // A block with fewer missions than free places gives what it has.
            const int wanted = std::min(kWorkingSetSize - found, static_cast<int>(block.size()));
            if (wanted > 0) {
                for (const int pick : GetRandom(wanted, static_cast<int>(block.size()) - 1)) {
                    // The row was read before its status was set to 0, so it may still say -1;
                    // `fill` turns that into 0.
                    rows.push_back(block[pick]);
                    if (!sql::run(setStatusSql(0, toInt(block[pick][COL_NAME_TASK_ID])))) whole.abandon();
                }
            }
        } else if (found != kWorkingSetSize && !rebuildTried_) {
            // Only noted here. The tables are dropped after this transaction has closed, in one of
            // their own.
            rebuild = true;
        }
        // Missions drawn in a commit that the save did not keep are not shown; those that it holds are.
        kept = whole.commit();
        // With two rows found, three drawn and the commit refused, the five rows go back to two.
        if (!kept) rows.resize(std::min<std::size_t>(rows.size(), found));
    }
    // Set before the rebuild, since `addAllTableToDB` calls this method again. Without the flag,
    // tables that stay broken would be rebuilt without end.
    rebuildTried_ = true;
    if (rebuild) {
        // Once a process, broken tables are made again from the configuration, in one commit.
        sql::Transaction anew;
        if (!dropTable() || !addAllTableToDB()) anew.abandon();
        // Returns without filling the working set, because the nested load has already done so.
        return anew.commit();
    }
    // Places without a row keep what they held.
    for (size_t i = 0; i < workingSet_.size() && i < rows.size(); ++i) fill(*workingSet_[i], rows[i]);
    return kept;
}

// Adds the missions that the configuration has and the table lacks; stored ones keep their values
// and progress. If the highest block grew, say from 30 to 40, the draw row of both tables is set
// to 40, so that `advanceBlock` can go on past 30.
bool NotesTaskManager::updataTable() {
    const std::string maxBlock = highestBlockSql();
    int before = 0;
    {
        sql::Transaction whole;
        // Must be read before the inserts, or there would be no growth to see.
        before = DBUtil::getDataCount(maxBlock);
        bool added = true;
        for (const auto& mission : getAllTaskEntityFromPlist()) {
            if (isStored(mission->id)) continue;
            added = sql::run(insertSql(true, *mission)) && sql::run(insertSql(false, *mission)) && added;
        }
        if (!added) whole.abandon();
        if (!whole.commit()) return false;
    }
    const sql::Access access;
    const int after = DBUtil::getDataCount(maxBlock);
    if (after <= before) return true;
    bool raised = true;
    for (const bool runCopy : {true, false}) {
        raised =
            DBUtil::excSql(kTaskTable.updateSql({{COL_NAME_TASK_TARGET, after}}, ofMission(kDrawRowId), runCopy)) &&
            raised;
    }
    return raised;
}

bool NotesTaskManager::dropTable() {
    const sql::Access access;
    bool dropped = true;
    // The statement stands before `dropped`, so the remaining tables are dropped even after one
    // fails.
    for (const std::string& statement : kTaskTable.dropSql()) dropped = DBUtil::excSql(statement) && dropped;
    return dropped;
}

// Writes the counts that memory gathered to the table in use, the run's copy during a run.
bool NotesTaskManager::commitData() {
    const sql::Access access;
    bool committed = true;
    for (const auto& mission : workingSet_) {
        // The bookkeeping rows hold no progress, and their -1 reads as 0 in memory. Writing that
        // back would turn them into drawn missions in the table.
        if (mission->id == getNowBlockId() || mission->id == getExtractNum()) continue;
        committed = sql::run(setStatusSql(mission->status, mission->id, runCopy_)) && committed;
    }
    return committed;
}

bool NotesTaskManager::intoTolm() {
    // Set for a resumed run too, so that its reads and commits go to the copy that is kept.
    runCopy_ = true;
    // A run taken up again after a crash keeps the copy it left. The interrupted-run mark itself is already set while
    // a fresh run is made, so what counts is how the run's preparation found it.
    if (game().isCrashResume) return true;
    return kTaskTable.transfer(false, true);
}

// Ends the use of the run's copy and carries its rows back over the saved table. Reads go to the
// saved table from here on, whatever the transfer answers.
bool NotesTaskManager::saveTempToOfficial() {
    runCopy_ = false;
    return kTaskTable.transfer(true, false);
}

int NotesTaskManager::getNowBlockId() const { return kBlockRowId; }

int NotesTaskManager::getExtractNum() const { return kDrawRowId; }

void NotesTaskManager::computeReachedBlock() {
    const int difficulty = game().getUnlockDifficulty(TOLM_MODE_NORMAL);
    const int floor = game().getMaxFloor(TOLM_MODE_NORMAL, difficulty);
    // Ten floors make a block: floor 10 gives 1, floor 11 gives 2, floor 37 gives 4. Dividing by
    // 10.0 keeps the fraction that the rounding up needs. Floor 0 would give block 0, so it is
    // raised to 1.
    floorBlock_ = static_cast<int>(std::ceil(static_cast<float>(floor / 10.0)));
    if (floorBlock_ == 0) floorBlock_ = 1;
    // Difficulty 2 starts after block 10, so floor 37 there stands for block 4 + 10 = 14. A
    // difficulty outside 1 to 4 leaves the former offset.
    if (difficulty >= 1 && difficulty <= 4) difficultyOffset_ = (difficulty - 1) * kBlocksPerDifficulty;
}

sql::Commit NotesTaskManager::completeSingleTask(int id) {
    // Has to come first: `insertTaskArr` works with the two values it sets.
    computeReachedBlock();
    UMengUtil::userOperation(USER_OPERATION_KEY::FinishTask);
    {
        sql::Transaction whole;
        // Back to -1, the mission is in the pool again and can be drawn another time.
        const bool ended = sql::run(setStatusSql(-1, id));
        deleteTaskArr(id);
        if (!insertTaskArr(0) || !ended) whole.abandon();
        if (const sql::Commit kept = whole.commit(); !kept) return kept;
    }
    // If the block had nothing left to draw, one row is missing now, and this load fills it from
    // the current block.
    const sql::Commit drawn = initLocalData();
    engine::events::post(kChangeTownsTaskEvent);
    return drawn;
}

// The grants, the completion and the next draw share one transaction, so a reward is not kept
// without its mission being ended. A grant that fails abandons the transaction but lets the steps
// go on; the refused commit then has memory read again.
NotesTaskManager::Collection NotesTaskManager::collectMission(int id) {
    const auto found = std::ranges::find_if(workingSet_, [id](const auto& mission) { return mission->id == id; });
    if (found == workingSet_.end() || taskType(found->get()) != 1) return Collection::NotFinished;
    sql::Transaction together;
    if (!saveCycle::openedOrTold(together)) return Collection::Unreadable;
    // Taken now: the completion refills the working set.
    const struct {
        int rewardCoins, rewardGems, rewardItems;
    } mission{(*found)->rewardCoins, (*found)->rewardGems, (*found)->rewardItems};
    EquipmentManager& inventory = *EquipmentManager::getInstance();
    const engine::RefPtr<GoodsData> item(
        mission.rewardItems != 0 ? inventory.createEquipmentOrItem(TOLM_MODE_NORMAL, mission.rewardItems, true, false)
                                 : nullptr);
    // Checked before anything is granted, so a full bag leaves the mission to be collected later
    // and there is nothing to take back.
    if (item && !inventory.judgeJoinBag(GoodsList{item.get()})) {
        together.abandon();
        return Collection::BagFull;
    }
    if (mission.rewardCoins != 0 && !game().addGold(TOLM_MODE_NORMAL, mission.rewardCoins)) together.abandon();
    if (mission.rewardGems != 0 && !GameController::addDiamond(mission.rewardGems)) together.abandon();
    if (item && !inventory.addEquipmenOrItem(TOLM_MODE_NORMAL, item.get(), true)) together.abandon();
    AchievementManager::getInstance()->doAchieveCompleteMission();
    if (!completeSingleTask(id)) together.abandon();
    if (const sql::Commit kept = together.commit(); !kept) {
        // What went to memory before the commit failed is read again from the save.
        saveCycle::loadForTown(TOLM_MODE_NORMAL);
        notActedOn(initLocalData(), "loading");
        return sql::refusedAs<Collection>(kept);
    }
    // Reported only after the commit, so that a refused collection is not counted.
    if (mission.rewardGems != 0) UMengUtil::reward(REWARD::Task, mission.rewardGems);
    return Collection::Collected;
}

// Draws the mission that replaces a completed one. A player who got past the current block jumps
// straight to the one reached; otherwise the draw stays with the block in the bookkeeping.
bool NotesTaskManager::insertTaskArr(int) {
    int blockRow = 0, drawRow = 0;
    for (int i = 0; i < static_cast<int>(workingSet_.size()); ++i) {
        if (workingSet_[i]->id == getNowBlockId()) blockRow = i;
        if (workingSet_[i]->id == getExtractNum()) drawRow = i;
    }
    if (workingSet_.empty()) return true;
    // The records stay where they are when the working set grows.
    NotesTaskEntity& block = *workingSet_[blockRow];
    NotesTaskEntity& drawn = *workingSet_[drawRow];
    const int reached = floorBlock_ + difficultyOffset_;

    const std::string notDrawn = sql::equals(COL_NAME_TASK_STATUS, -1);
    std::string query;
    bool stored = true;
    // With the bookkeeping at block 6 and block 14 reached, the mission comes from 14 and the
    // blocks between are skipped. The count of draws starts again at 0.
    if (block.des < reached) {
        query = kTaskTable.selectSql(fmt::format("{} and {}", sql::equals(COL_NAME_TASK_BLOCKID, reached), notDrawn));
        stored = moveToBlock(block, drawn, reached);
    } else {
        query = kTaskTable.selectSql(fmt::format("{} = {} and {}", COL_NAME_TASK_BLOCKID, currentBlockSql(), notDrawn));
    }
    bool drew = false;
    if (!drawMission(query, drew)) return false;
    // Without a draw the bookkeeping stays as it is, so that the block does not advance for
    // nothing.
    return stored && (!drew || advanceBlock(block, drawn, reached));
}

// Finding no mission is not a failure: the answer is true and `drew` stays false. False means that
// the save refused the new status.
bool NotesTaskManager::drawMission(const std::string& query, bool& drew) {
    const sql::Rows rows = DBUtil::searchData(query);
    if (rows.empty()) return true;
    const sql::Row& picked = rows[randomWord() % rows.size()];
    workingSet_.push_back(std::make_unique<NotesTaskEntity>());
    fill(*workingSet_.back(), Row(picked.begin(), picked.end()));
    drew = true;
    // Status 0 in the saved table keeps the next draw from picking this mission again, as the
    // queries ask for -1.
    return sql::run(setStatusSql(0, workingSet_.back()->id));
}

bool NotesTaskManager::advanceBlock(NotesTaskEntity& block, NotesTaskEntity& drawn, int reached) {
    // In the draw row this column holds the highest block, while in a mission it sets how many
    // draws its block gets.
    const int highest = drawn.target;
    // There is nothing after the highest block, so the draws stay in it and its missions come
    // round again.
    if (block.des >= highest) return moveToBlock(block, drawn, highest);
    const auto first = std::ranges::find_if(workingSet_, [&](const auto& mission) {
        return mission->id != getNowBlockId() && mission->id != getExtractNum() && mission->blockId == block.des;
    });
    if (first == workingSet_.end()) return true;
    if (reached > block.des) return moveToBlock(block, drawn, reached);
    // The first mission found of the current block gives the measure. With a target of 5, three
    // draws raise the count from 0 to 3, and the fourth moves on to the next block.
    if (drawn.des < (*first)->target - 2) {
        ++drawn.des;
        return sql::run(setBookkeepingSql(kDrawRowId, oneMore()));
    }
    // The block can thus run ahead of the floors reached; later draws then follow the bookkeeping
    // until the player overtakes it.
    ++block.des;
    drawn.des = 0;
    return sql::run(setBookkeepingSql(kBlockRowId, oneMore())) && sql::run(setBookkeepingSql(kDrawRowId, 0));
}

// The working set owns its missions, so erasing one frees it, and pointers to it must not be used
// afterwards. An unknown id changes nothing.
void NotesTaskManager::deleteTaskArr(int id) {
    const auto found = std::ranges::find_if(workingSet_, [id](const auto& mission) { return mission->id == id; });
    if (found != workingSet_.end()) workingSet_.erase(found);
}

// Counts a game action on the missions it fits. Missions of the kind `Anywhere` are saved at once
// and do not ask for a difficulty. The other kinds count in memory only, until `commitData` writes
// them, and only for missions of the chosen difficulty.
void NotesTaskManager::findTaskInTable(TASK_TYPE kind, int value, bool) {
    if (mode_ == TOLM_MODE_DREAM || mode_ == TOLM_MODE_ENDLESS) return;
    const int chosen = game().getChooseDifficulty(TOLM_MODE_NORMAL);
    const auto ofChosen = [chosen](const NotesTaskEntity& mission) {
        return chosen >= 1 && chosen <= 4 && mission.getTaskDifficulty() == chosen;
    };
    if (kind == Anywhere) {
        const sql::Access access;
        for (const auto& mission : workingSet_) {
            if (mission->type != Anywhere) continue;
            // Memory counts the step once the save holds it.
            if (saveCycle::keptOrTold([&] { return sql::run(setStatusSql(mission->status + 1, mission->id)); }))
                ++mission->status;
        }
        return;
    }
    // A range check on the enum, so it depends on the order in which the kinds are declared.
    if (kind < KillAim || kind > Chosen) return;
    for (const auto& mission : workingSet_) {
        if (mission->type != kind || !ofChosen(*mission)) continue;
        // What `value` means depends on the kind: for `KillAim` and `Reach` it is matched with the
        // mission's aim, for `KillCount` with its maximum.
        if (kind == KillAim && mission->aimId != value) continue;
        if (kind == KillCount && mission->maxNum != value) continue;
        // Reaching something counts once; a mission whose status has left 0 is not touched or
        // shown again.
        if (kind == Reach && (mission->aimId != value || mission->status != 0)) continue;
        if (kind == Reach)
            mission->status = 1;
        else
            ++mission->status;
        floorView().showBlockMission(mission.get());
    }
    if (kind == KillAim || kind == KillCount) floorView().refreshMissions();
}

// Answers 1 for a finished mission, 2 for an open one that shows a count, 3 for an open one
// without a count, and 0 for any other count type. With a maximum of 10, status 9 gives 2 and
// status 10 gives 1. A `Reach` mission needs only a status above 0, whatever its maximum.
int NotesTaskManager::taskType(const NotesTaskEntity* mission) {
    if (mission->countType == 1) {
        const bool finished = mission->type == Reach ? mission->status > 0 : mission->status >= mission->maxNum;
        return finished ? 1 : 2;
    }
    if (mission->countType == 0) return mission->status > 0 ? 1 : 3;
    return 0;
}

// The bookkeeping rows are checked too but do not match: their count type and status both read 0,
// which `taskType` answers with 3.
bool NotesTaskManager::haveUnGotTask() const {
    return std::ranges::any_of(workingSet_, [](const auto& mission) { return taskType(mission.get()) == 1; });
}

void NotesTaskManager::updateData(TOLM_MODE mode, bool runCopy) {
    // Set before the early return, because `findTaskInTable` uses it to ignore actions in the
    // dream and endless modes. Those modes leave the loaded missions and the choice of table as
    // they were.
    mode_ = mode;
    if (mode == TOLM_MODE_DREAM || mode == TOLM_MODE_ENDLESS) return;
    runCopy_ = runCopy;
    notActedOn(initLocalData(), "loading");
}
