#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "state/Column.h"
#include "state/GameController.h"

namespace {

struct NewGame {
    int gold = 100;
    int floor = 2001;
    int maxFloor = 0;
    int bagPages = 1;
    int warehousePages = 1;
};

// A column's default is both its seed in a new save and what the upgrade fills it with in an old one.
sql::Column number(const char* name, std::int64_t first = 0) { return {name, "integer", std::to_string(first)}; }
sql::Column text(const char* name) { return {name, "text", "''"}; }
sql::Column timeText(const char* name) { return {name, "text", "0"}; }

sql::Columns stateColumns(const NewGame& start) {
    return {
        number(COL_NAME_ID, 1),
        number(COL_NAME_GOLD, start.gold),
        number(COL_NAME_DREAM_SCORE),
        number(COL_NAME_MAX_DREAM_SCORE),
        number(COL_NAME_CURRENT_FLOOR, start.floor),
        number(COL_NAME_MAX_FLOOR_DIFFCULTY1, start.maxFloor),
        number(COL_NAME_MAX_FLOOR_DIFFCULTY2, start.maxFloor),
        number(COL_NAME_CHECKPOINT1),
        number(COL_NAME_CHECKPOINT2),
        number(COL_NAME_CHOOSE_DIFFICULTY, 1),
        number(COL_NAME_UNLOCK_DIFFICULTY, 1),
        number(COL_NAME_FINISH_DIFFICULTY),
        number(COL_NAME_TIME_REFRESH_SHOP),
        number(COL_NAME_BAGPAGE_COUNT, start.bagPages),
        number(COL_NAME_WAREHOUSE_BAGPAGE_COUNT, start.warehousePages),
        number(COL_NAME_MAX_HAVEID),
        number(COL_NAME_REVIVAL_TIMES),
        number(COL_NAME_MUSIC_FLAG, 1),
        number(COL_NAME_SHOW_NEXT_FLOOR_STAGE, 1),
        number(COL_NAME_SOUND_FLAG, 1),
        number(COL_NAME_CONTROL_PANEL, 1),
        number(COL_NAME_SHARE_TIME),
        number(COL_NAME_GIVECOMMENT_TIME),
        number(COL_NAME_IS_CREATE_CHARACTER),
        number(COL_NAME_VISIT_MAX_FLOOR, 1),
        number(COL_NAME_PURCHASED_GEMS),
        number(COL_NAME_ENDLESS_SCORE),
        number(COL_NAME_EQUIP_REPAIR_MATERIAL_NORMAL),
        number(COL_NAME_EQUIP_REPAIR_MATERIAL_SPECIAL),
        number(COL_NAME_RUNES_SCORE),
        number(COL_NAME_UNLOCK_DAILY_DUPLICATE),
        number(COL_NAME_UNLOCK_RUNES),
        timeText(COL_NAME_DAILY_DUPLICATE_TIME),
        text(COL_NAME_NEW_TASK_STRING),
        text(COL_NAME_SARTOS_TASK_ID),
        text(COL_NAME_IS_KILL_BOSS_IDS),
        number(COL_NAME_IS_KILL_BOSS),
        number(COL_NAME_ENDLESS_ACHIEVEMENTS_DIFFICULTY),
        number(COL_NAME_ENDLESS_DIFFICULTY),
        number(COL_NAME_DAILY_DUNGEON_STYLE_INDEX, -1),
        timeText(COL_NAME_ENDLESS_EQUIPMENT_TIME),
        timeText(COL_NAME_ENDLESS_GOLD_TIME),
        number(COL_NAME_IS_FIRST_PAY_ONE, 1),
        number(COL_NAME_IS_FIRST_PAY_TWO, 1),
        number(COL_NAME_IS_FIRST_PAY_THREE, 1),
        number(COL_NAME_IS_FIRST_PAY_FOUR, 1),
        number(COL_NAME_IS_FIRST_PAY_FIVE, 1),
        number(COL_NAME_IS_FIRST_PAY_SIX, 1),
        timeText(COL_NAME_REFRESH_CROSS_DAYS_TIME),
        timeText(COL_NAME_REFRESH_EVERY_WEEK_TIME),
        timeText(COL_NAME_LIMITED_TIME),
        timeText(COL_NAME_LIFELONG_LIMITED_TIME),
        text(COL_NAME_LIFELONG_LIMITED_PACKAGES_ID),
        text(COL_NAME_ALL_PACKAGES_ID),
        text(COL_NAME_PURCHASED_NUMBER),
        text(COL_NAME_AMANDA_TASK_ID),
        number(COL_NAME_UNLOCK_PET),
        number(COL_NAME_PET_BOOK),
        text(COL_NAME_ONE_TIME_PACKAGES_ID),
        text(COL_NAME_CRACK_EVETN_ID),
        text(COL_NAME_PLAYER_MARK_ID),
        number(COL_NAME_UNLOCK_PET_EXPLORE),
        text(COL_NAME_WEB_PACKAGES_ID_AND_LIMIT_NUM),
        number(COL_NAME_IS_FIRST_COUPON_PAY_ONE, 1),
        number(COL_NAME_IS_FIRST_COUPON_PAY_TWO, 1),
        number(COL_NAME_IS_FIRST_COUPON_PAY_THREE, 1),
        number(COL_NAME_IS_FIRST_COUPON_PAY_FOUR, 1),
        number(COL_NAME_IS_FIRST_COUPON_PAY_FIVE, 1),
        number(COL_NAME_IS_FIRST_COUPON_PAY_SIX, 1),
        number(COL_NAME_IS_FIRST_COUPON_PAY_SEVEN, 1),
        number(COL_NAME_IS_FIRST_COUPON_PAY_EIGHT, 1),
        text(COL_NAME_FIND_RELIC_IDS),
        number(COL_NAME_SLOT_MACHINE_MONEY),
        number(COL_NAME_HUGE_GOLD_COIN),
        number(COL_NAME_STRENGTHENING_STONE),
        number(COL_NAME_MODIFICATION_HAMMER),
        number(COL_NAME_UNLOCK_HOME),
        text(COL_NAME_LAOTAIPO_TASK_ID),
        text(COL_NAME_MERLIN_TASK_ID),
        number(COL_NAME_UNLOCK_CARD),
    };
}

sql::Columns laterStateColumns() {
    return {
        number(COL_NAME_MAX_FLOOR_DIFFCULTY3),
        number(COL_NAME_VISIT_MAX_FLOOR_DIFFCULTY3, 1),
        number(COL_NAME_CHECKPOINT3),
        number(COL_NAME_CHOOSE_TOLM_MODE, 1),
        number(COL_NAME_UNLOCK_TOLM_MODE, 1),
        number(COL_NAME_GOLD_DREAM, 300),
        number(COL_NAME_CHOOSE_DIFFICULTY_DREAM, 1),
        number(COL_NAME_UNLOCK_DIFFICULTY_DREAM),
        number(COL_NAME_FINISH_DIFFICULTY_DREAM),
        number(COL_NAME_MAX_FLOOR_DREAM_DIFFCULTY1),
        number(COL_NAME_MAX_FLOOR_DREAM_DIFFCULTY2),
        number(COL_NAME_DREAM_SHOP_TIME, state::kEarliestTime),
        number(COL_NAME_DREAM_ISSUCCESS_TO_TOWN),
        number(COL_NAME_NEED_SHOW_DREAM_GAMEOVER),
        number(COL_NAME_REACH_DREAMLAND_FLOOR),
        number(COL_NAME_COMPLETE_DREAMLAND_FLOOR),
        number(COL_NAME_SAVE_EQUIPMENTS_ID, 1),
        number(COL_NAME_SAVE_EQUIPMENTS_ID_DREAM, 1),
        number(COL_NAME_MAX_FLOOR_DIFFCULTY4),
        number(COL_NAME_CHECKPOINT4),
        number(COL_NAME_REACH_ENDLESSLAND_FLOOR),
        number(COL_NAME_GOLD_ENDLESS, 500),
        number(COL_NAME_NEED_SHOW_ENDLESS_GAMEOVER),
        number(COL_NAME_SAVE_EQUIPMENTS_ID_ENDLESS, 1),
    };
}

/// The run twin lacks these, so the two tables must never be copied by position.
sql::Columns permanentOnlyColumns() { return {number(COL_NAME_DRAVEST_INVESTIGATION, 1)}; }

sql::Columns rootColumns() {
    return {
        text(COL_NAME_VERSION),
        text(COL_NAME_ACCOUNT_ID),
        number(COL_NAME_GEMS),
        number(COL_NAME_ISGOT_GIVECOMMENT_FLAG),
        number(COL_NAME_ISFIRST_PAY, 1),
        number(COL_NAME_ISGIVEN_ISFIRST_PAY_GIFT),
        number(COL_NAME_MOREGAME_FLAG),
        number(COL_NAME_TIME_ICLOUD_DOWNLOAD),
        number(COL_NAME_PREVIOUS_PAY_GIFT_TIME, state::kEarliestTime),
        number(COL_NAME_CURRENT_PAY_GIFT_TIME, state::kEarliestTime),
        number(COL_NAME_TIME_RESET),
    };
}

sql::Columns laterRootColumns() {
    return {
        number(COL_NAME_IS_IN_BLACKLIST),
        number(COL_NAME_IS_NEW_VERSION),
        number(COL_NAME_IS_NEW_VERSION_PAYED),
        number(COL_NAME_IS_REFILL_GIFT_PACK),
        number(COL_NAME_RECHARGE_CUMULATIVE_AMOUNT),
    };
}

std::string stateTable(bool runTwin) { return DataController::makeTableName(TABLE_GAMECONTROLLER_NAME, runTwin); }

void createIfMissing(const std::string& table, sql::Columns columns) {
    for (sql::Column& column : columns) column.defaultValue.clear();
    DBUtil::createTable(sql::createTable(table, columns), table);
}

void insertSeedRow(const std::string& table, const sql::Columns& columns) {
    sql::Fields seeds;
    for (const sql::Column& column : columns)
        seeds.push_back({column.columnName, sql::Literal::raw(column.defaultValue)});
    DBUtil::insertData(sql::insert(table, seeds));
}

}  // namespace

void GameController::initRootTable() {
    const sql::Transaction transaction;
    if (DBUtil::tableIsExist(TABLE_ROOT_TABLE)) return;
    createIfMissing(TABLE_ROOT_TABLE, rootColumns());
    insertSeedRow(TABLE_ROOT_TABLE, rootColumns());
}

void GameController::initTable() {
    const NewGame start;
    initCommonDatabase(start.gold, start.floor, start.maxFloor, start.bagPages, start.warehousePages);
    // A second account gets its tables at character creation, when the upgrade at start-up has already passed.
    updateTable();
}

void GameController::initCommonDatabase(int gold, int floor, int maxFloor, int bagPages, int warehousePages) {
    const sql::Columns columns = stateColumns({gold, floor, maxFloor, bagPages, warehousePages});
    const sql::Transaction transaction;
    for (const bool runTwin : {false, true}) createIfMissing(stateTable(runTwin), columns);
    const auto isEmpty = [](bool runTwin) {
        return DBUtil::getDataCount("select count(*) from " + stateTable(runTwin)) == 0;
    };
    const bool newGame = isEmpty(false);
    // A run twin without its row would keep nothing of a run and bring only zeros home.
    if (newGame || isEmpty(true)) insertSeedRow(stateTable(true), columns);
    if (newGame) insertSeedRow(stateTable(false), columns);
}

void GameController::updateTable() {
    const sql::Transaction transaction;
    DataController::alterColumnVec(laterRootColumns(), TABLE_ROOT_TABLE);
    for (const bool runTwin : {true, false}) {
        DataController::alterColumnVec(stateColumns({}), stateTable(runTwin));
        DataController::alterColumnVec(laterStateColumns(), stateTable(runTwin));
    }
    DataController::alterColumnVec(permanentOnlyColumns(), stateTable(false));
}

void GameController::dropTable() {
    const sql::Access access;
    for (const bool runTwin : {false, true})
        DBUtil::deleteTable(sql::dropTable(stateTable(runTwin)), stateTable(runTwin));
}

bool GameController::verifyDBFileCorrectness(const std::string& fileName) {
    const sql::Access access(fileName);
    return DBUtil::tableIsExist(stateTable(false)) && DBUtil::tableIsExist(stateTable(true)) &&
           DBUtil::tableIsExist(TABLE_ROOT_TABLE);
}
