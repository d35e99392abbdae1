#include <algorithm>
#include <span>
#include <string_view>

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

/// The order of the columns in the save's file, which is part of its format: a new save lays them out so, and an older
/// one that lacks some gains them in the same order. Those of the game-state tables begin with the row id; the run twin
/// leaves out what only the official table holds. A declared column missing here comes after these.
constexpr std::string_view kStateColumnOrder[] = {
    // As a new table is made.
    "_id", "_gold", "COL_NAME_DREAM_SCORE", "COL_NAME_MAX_DREAM_SCORE", "_currentFloor", "_maxFloor_diffculty1",
    "_maxFloor_diffculty2", "_checkPoint_1", "_checkPoint_2", "_choose_difficulty", "_unlock_difficulty",
    "COL_NAME_FINISH_DIFFICULTY", "_refresh_shop_time", "_bagPageCount", "_warehousePageCount", "COL_NAME_MAX_HAVEID",
    "COL_NAME_REVIVAL_TIMES", "COL_NAME_MUSIC_FLAG", "COL_NAME_SHOW_NEXT_FLOOR_STAGE", "COL_NAME_SOUND_FLAG",
    "COL_NAME_CONTROL_PANEL", "COL_NAME_SHARE_TIME", "COL_NAME_GIVECOMMENT_TIME", "COL_NAME_IS_CREATE_CHARACTER",
    "COL_NAME_VISIT_MAX_FLOOR", "COL_NAME_PURCHASED_GEMS", "COL_NAME_ENDLESS_SCORE", "_ermn", "_erms",
    "COL_NAME_RUNES_SCORE", "COL_NAME_UNLOCK_DAILY_DUPLICATE", "COL_NAME_UNLOCK_RUNES", "COL_NAME_DAILY_DUPLICATE_TIME",
    "COL_NAME_NEW_TASK_STRING", "COL_NAME_SARTOS_TASK_ID", "COL_NAME_IS_KILL_BOSS_IDS", "COL_NAME_IS_KILL_BOSS",
    "COL_NAME_ENDLESS_ACHIEVEMENTS_DIFFICULTY", "COL_NAME_ENDLESS_DIFFICULTY", "COL_NAME_DAILY_DUNGEON_STYLE_INDEX",
    "COL_NAME_ENDLESS_EQUIPMENT_TIME", "COL_NAME_ENDLESS_GOLD_TIME", "COL_NAME_IS_FIRST_PAY_ONE",
    "COL_NAME_IS_FIRST_PAY_TWO", "COL_NAME_IS_FIRST_PAY_THREE", "COL_NAME_IS_FIRST_PAY_FOUR",
    "COL_NAME_IS_FIRST_PAY_FIVE", "COL_NAME_Is_First_Pay_Six", "COL_NAME_REFRESH_CROSS_DAYS_TIME",
    "COL_NAME_REFRESH_EVERY_WEEK_TIME", "COL_NAME_LIMITED_TIME", "COL_NAME_LIFELONG_LIMITED_TIME",
    "COL_NAME_LIFELONG_LIMITED_PACKAGES_ID", "COL_NAME_ALL_PACKAGES_ID", "COL_NAME_PURCHASED_NUMBER",
    "COL_NAME_AMANDA_TASK_ID", "COL_NAME_UNLOCK_PET", "COL_NAME_PET_BOOK", "COL_NAME_ONE_TIME_PACKAGES_ID",
    "COL_NAME_CRACK_EVETN_ID", "COL_NAME_PLAYER_MARK_ID", "COL_NAME_UNLOCK_PET_EXPLORE",
    "COL_NAME_WEB_PACKAGES_ID_AND_LIMIT_NUM", "COL_NAME_IS_FIRST_COUPON_PAY_ONE", "COL_NAME_IS_FIRST_COUPON_PAY_TWO",
    "COL_NAME_IS_FIRST_COUPON_PAY_THREE", "COL_NAME_IS_FIRST_COUPON_PAY_FOUR", "COL_NAME_IS_FIRST_COUPON_PAY_FIVE",
    "COL_NAME_IS_FIRST_COUPON_PAY_SIX", "COL_NAME_IS_FIRST_COUPON_PAY_SEVEN", "COL_NAME_IS_FIRST_COUPON_PAY_EIGHT",
    "COL_NAME_FIND_RELIC_IDS", "COL_NAME_SLOT_MACHINE_MONEY", "COL_NAME_HUGE_GOLD_COIN", "COL_NAME_STRENGTHENING_STONE",
    "COL_NAME_MODIFICATION_HAMMER", "COL_NAME_UNLOCK_HOME", "COL_NAME_LAOTAIPO_TASK_ID", "COL_NAME_MERLIN_TASK_ID",
    "COL_NAME_UNLOCK_CARD",
    // As later versions added them.
    "_maxFloor_diffculty3", "COL_NAME_VISIT_MAX_FLOOR_DIFFCULTY3", "_checkPoint_3", "COL_NAME_CHOOSE_TOLM_MODE",
    "COL_NAME_UNLOCK_TOLM_MODE", "COL_NAME_GOLD_DREAM", "COL_NAME_CHOOSE_DIFFICULTY_DREAM",
    "COL_NAME_UNLOCK_DIFFICULTY_DREAM", "COL_NAME_FINISH_DIFFICULTY_DREAM", "COL_NAME_MAX_FLOOR_DREAM_DIFFCULTY1",
    "COL_NAME_MAX_FLOOR_DREAM_DIFFCULTY2", "COL_NAME_DREAM_SHOP_TIME", "COL_NAME_DREAM_ISSUCCESS_TO_TOWN",
    "COL_NAME_NEED_SHOW_DREAM_GAMEOVER", "COL_NAME_REACH_DREAMLAND_FLOOR", "COL_NAME_COMPLETE_DREAMLAND_FLOOR",
    "COL_NAME_EQUIP_ID", "COL_NAME_SAVE_EQUIPMENTS_ID_DREAM", "_maxFloor_diffculty4", "_checkPoint_4",
    "COL_NAME_REACH_ENDLESSLAND_FLOOR", "COL_NAME_GOLD_ENDLESS", "COL_NAME_NEED_SHOW_ENDLESS_GAMEOVER",
    "COL_NAME_SAVE_EQUIPMENTS_ID_ENDLESS", "COL_NAME_DRAVEST_INVESTIGATION"};
constexpr std::string_view kRootColumnOrder[] = {
    // As the table is made.
    "_version", "_account_id", "_gems", "COL_NAME_ISGOT_GIVECOMMENT_FLAG", "COL_NAME_ISFIRST_PAY",
    "COL_NAME_ISGIVEN_ISFIRST_PAY_GIFT", "COL_NAME_MOREGAME_FLAG", "_icloud_download_time",
    "COL_NAME_PREVIOUS_PAY_GIFT_TIME", "COL_NAME_CURRENT_PAY_GIFT_TIME", "COL_NAME_TIME_RESET",
    // As later versions added them.
    "COL_NAME_IS_IN_BLACKLIST", "COL_NAME_IS_NEW_VERSION", "COL_NAME_IS_NEW_VERSION_PAYED",
    "COL_NAME_IS_REFILL_GIFT_PACK", "COL_NAME_RECHARGE_CUMULATIVE_AMOUNT", "COL_NAME_TOWN_VIDEO_KEPT"};

/// The columns of one table, in the order of the file.
sql::Columns columnsOf(Target target, const NewGame& start = {}) {
    sql::Columns columns;
    if (target != Target::Root) columns.push_back({kRowId.name, kRowId.type, kRowId.seed});
    for (const Declaration& each : allDeclaredColumns(start))
        if (belongsTo(each.column.in, target)) columns.push_back({each.column.name, each.column.type, each.seed});
    const std::span<const std::string_view> order = target == Target::Root
                                                        ? std::span<const std::string_view>(kRootColumnOrder)
                                                        : std::span<const std::string_view>(kStateColumnOrder);
    sql::Columns ordered;
    for (const std::string_view name : order) {
        const auto found = std::ranges::find(columns, name, &sql::Column::columnName);
        if (found != columns.end()) ordered.push_back(*found);
    }
    for (const sql::Column& column : columns)
        if (std::ranges::find(order, std::string_view(column.columnName)) == order.end()) ordered.push_back(column);
    return ordered;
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

[[nodiscard]] bool createIfMissing(Target target) { return DBUtil::excSql(tableFor(target).createSql()); }

/// Adds to an existing table the declared columns that it lacks, each filled with its seed. False when one could not
/// be added.
[[nodiscard]] bool addMissing(Target target) { return tableFor(target).addMissingColumns(); }

[[nodiscard]] bool insertSeedRow(Target target, const NewGame& start) {
    sql::Fields seeds;
    for (const sql::Column& column : columnsOf(target, start))
        seeds.push_back({column.columnName, sql::Literal::raw(column.defaultValue)});
    return sql::run(sql::insert(tableOf(target), seeds));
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
    if (DBUtil::tableIsExist(TABLE_ROOT_TABLE)) {
        transaction.abandon();
        return true;
    }
    if (!createIfMissing(Target::Root) || !insertSeedRow(Target::Root, {})) transaction.abandon();
    return transaction.commit().kept();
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
    bool whole = true;
    for (const Target target : {Target::State, Target::RunTwin}) {
        if (!createIfMissing(target)) transaction.abandon();
        // A table of an older save may lack columns that the seed row names.
        whole = addMissing(target) && whole;
    }
    const bool newGame = isEmpty(Target::State);
    // A run twin without its row would keep nothing of a run and bring only zeros home.
    const bool seeded = (!newGame && !isEmpty(Target::RunTwin)) || insertSeedRow(Target::RunTwin, start);
    if (!whole || !seeded || (newGame && !insertSeedRow(Target::State, start))) transaction.abandon();
    return transaction.commit().kept();
}

bool GameController::updateTable() {
    sql::Transaction transaction;
    bool added = true;
    for (const Target target : {Target::Root, Target::RunTwin, Target::State}) added = addMissing(target) && added;
    return transaction.commit() && added;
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
