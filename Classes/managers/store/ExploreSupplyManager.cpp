/*
 * Keeps what a player paid for and took from a list of milestones, and works out which rewards can
 * be taken now. Three fields mirror the single row of a save table, and every setter writes that
 * whole row at once. The milestone rows are built from the configuration plus those fields, the
 * unlocked difficulty and the best floor, so they are snapshots that must be rebuilt when any of
 * these change. Taking a reward checks the row, hands the goods to the reward service with a step
 * that extends the record, and flags the row only after the save has kept it.
 */
#include "managers/store/ExploreSupplyManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/RecordText.h"
#include "foundation/SingleRowTable.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/inventory/MultifunctionControlManager.h"
#include "state/GameController.h"
#include "state/RewardCurrencies.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

constexpr char kConfigFile[] = "explorerSupply.plist";
// Part of the saved format: records already written, such as "3_12", can be read only while this
// stays the same.
constexpr char kRecordSeparator = '_';

const SingleRowTable kSupplyTable{"table_explore_supply",
                                  {{COL_NAME_ADVENTURER_SUPPLY_IS_PAY, "integer", "0"},
                                   {COL_NAME_ADVENTURER_SUPPLY_TIME, "text", "''"},
                                   {COL_NAME_ADVENTURER_SUPPLY_REWARD_RECORD, "text", "''"}}};

const SingleRowTable& supplyTable() { return kSupplyTable; }

}  // namespace

// Compares whole pieces as numbers, so "3_12" holds 12 but neither 1 nor 2, which a plain text
// search would find.
bool supplyRecordHolds(const std::string& record, int id) {
    for (const std::string& piece : records::readList(record, kRecordSeparator))
        if (toInt(piece) == id) return true;
    return false;
}

// Adding 12 to "3" gives "3_12", and to an empty record "12", without a leading separator. Nothing
// here looks for a duplicate, so the caller checks with `supplyRecordHolds` first.
std::string supplyRecordWith(const std::string& record, int id) {
    return record.empty() ? std::to_string(id) : record + kRecordSeparator + std::to_string(id);
}

std::string supplyRewardText(const SupplyDataRef& row) {
    std::vector<records::Goods> rewards;
    if (row.diamonds != 0) rewards.push_back({rewardId::kDiamonds, row.diamonds});
    // Goods need both an id and a count: a row with only one of the two set adds nothing to the
    // text.
    for (const auto [id, count] : {std::pair{row.itemId1, row.itemCount1}, {row.itemId2, row.itemCount2}})
        if (id != 0 && count != 0) rewards.push_back({id, count});
    return records::rewardText(rewards);
}

// A row

SupplyDataRef* SupplyDataRef::create(int id, const std::string& record) {
    auto* row = make<SupplyDataRef>();
    row->init(id, record);
    return row;
}

bool SupplyDataRef::init(int rowId, const std::string& record) {
    id = rowId;
    received = supplyRecordHolds(record, rowId);
    const ExploreSupplyManager& supply = *ExploreSupplyManager::getInstance();
    const Table entry = supply.config()[std::to_string(rowId)];
    // An id that the configuration lacks keeps the defaults, so `reachable` stays false and the
    // row can never be claimed.
    if (!entry) return true;
    GameController* game = GameController::getInstance();
    // For a row of difficulty 1 and layer 30, an unlocked difficulty of 2 is enough even with a
    // best floor of 0; with 1 unlocked, the best floor in that difficulty must be 30 or more.
    // Without the payment neither counts.
    const int unlocked = game->getUnlockDifficulty(TOLM_MODE_NORMAL);
    difficulty = entry["mode"].asInt();
    bestFloor = game->getMaxFloor(TOLM_MODE_NORMAL, difficulty);
    layer = entry["layer"].asInt();
    describe = entry["describe"].asString();
    diamonds = entry["diamonds"].asInt();
    const Table goods = entry["Item"];
    itemId1 = goods["itemID1"].intOr(0);
    itemCount1 = goods["value1"].intOr(0);
    itemId2 = goods["itemID2"].intOr(0);
    itemCount2 = goods["value2"].intOr(0);
    // A milestone of an easier difficulty than the hardest one open counts as passed, whatever its floor.
    reachable = supply.getAdventurerIsPay() != 0 && (unlocked > difficulty || bestFloor >= layer);
    return true;
}

// The service

ExploreSupplyManager::ExploreSupplyManager() : supplyConfig(Table::load(kConfigFile)) {}

ExploreSupplyManager* ExploreSupplyManager::getInstance() {
    return soleInstance<ExploreSupplyManager>([](void* at) { new (at) ExploreSupplyManager; });
}

// The assignment also empties the row list and sets `writeToDb` back to true. The object stays at
// its address, and the rows are built again when next asked for.
void ExploreSupplyManager::revertData() {
    adventurerIsPay = 0;
    adventurerCountdown.clear();
    adventurerRewardRecord.clear();
    // The next use starts afresh, the configuration read again; callers never keep the instance across this.
    *this = ExploreSupplyManager();
}

bool ExploreSupplyManager::initTable() { return sql::run(sql::Statements{makeInitSql(TOLM_MODE_NORMAL)}); }

bool ExploreSupplyManager::updateTable() { return supplyTable().upgrade(); }

void ExploreSupplyManager::dropTable() {
    // Memory is made new only with the save: a drop that failed costs the reset its commit.
    if (!sql::run(makeDropTableSql(TOLM_MODE_NORMAL, false))) return;
    revertData();
}

std::string ExploreSupplyManager::makeInitSql(TOLM_MODE) const { return supplyTable().createSql(); }

std::string ExploreSupplyManager::makeDeleteSql(TOLM_MODE) const { return supplyTable().deleteSql(); }

sql::Statements ExploreSupplyManager::makeUpdateSql(TOLM_MODE) const {
    return supplyTable().writeSql({{COL_NAME_ADVENTURER_SUPPLY_IS_PAY, adventurerIsPay},
                                   {COL_NAME_ADVENTURER_SUPPLY_TIME, adventurerCountdown},
                                   {COL_NAME_ADVENTURER_SUPPLY_REWARD_RECORD, adventurerRewardRecord}});
}

// Both accepted modes name the same table, as there is only one; any other mode yields no
// statement. With `temp` the name gets the suffix "_temp".
sql::Statements ExploreSupplyManager::makeDropTableSql(TOLM_MODE mode, bool temp) const {
    if (mode != TOLM_MODE_NORMAL && mode != TOLM_MODE_ENDLESS) return {};
    return {"drop table if exists " + supplyTable().name() + (temp ? "_temp" : "") + ";"};
}

// Writes all three fields from memory, whichever of them changed. A refusal leaves memory as the
// setter made it, so the caller has to put the old value back or read the row again.
bool ExploreSupplyManager::writeRow() const {
    if (sql::run(makeUpdateSql(TOLM_MODE_NORMAL))) return true;
    logError("The explorer supply could not be saved (paid {}, record '{}')", adventurerIsPay, adventurerRewardRecord);
    return false;
}

// The mode makes no difference to the query. A read that succeeds but finds no row answers true
// and leaves the three fields as they were.
bool ExploreSupplyManager::readSqlData(TOLM_MODE) {
    const std::string query = sql::select(supplyTable().name(), sql::equals("id", 1));
    const std::optional<sql::Rows> rows = sql::tryRead(query);
    if (!rows) {
        // Memory keeps the row as the save last told it, which the screens show; nothing may be decided on it.
        DBUtil::fallbackTaken(DataController::databasePath(), query);
        return false;
    }
    for (const sql::Row& row : *rows) {
        // What the row holds replaces memory whole, also where it holds nothing, as after a change it did not keep.
        adventurerIsPay = 0;
        adventurerCountdown.clear();
        adventurerRewardRecord.clear();
        for (const char* column : {COL_NAME_ADVENTURER_SUPPLY_IS_PAY, COL_NAME_ADVENTURER_SUPPLY_TIME,
                                   COL_NAME_ADVENTURER_SUPPLY_REWARD_RECORD})
            if (row.contains(column)) caseKeyToAttr(column, row.getString(column));
    }
    // Existing rows were worked out from the old payment and record, so they are replaced. An
    // empty list is left for the first caller that needs it.
    if (!esVector.empty()) refreshESVectorAndSort();
    return true;
}

// An empty value is skipped rather than stored, which is why `readSqlData` clears the fields
// before it calls this. Unknown columns are ignored.
void ExploreSupplyManager::caseKeyToAttr(const std::string& column, const std::string& value) {
    if (column.empty() || value.empty()) return;
    if (column == COL_NAME_ADVENTURER_SUPPLY_IS_PAY)
        adventurerIsPay = toInt(value);
    else if (column == COL_NAME_ADVENTURER_SUPPLY_TIME)
        adventurerCountdown = value;
    else if (column == COL_NAME_ADVENTURER_SUPPLY_REWARD_RECORD)
        adventurerRewardRecord = value;
}

void ExploreSupplyManager::updateExploreSupplyData() {
    // Memory is read back from the save at once, and follows what it kept.
    notActedOn(writeRow(), "memory");
    notActedOn(readSqlData(TOLM_MODE_NORMAL), "loading");
}

// Memory changes first because the statement is built from it. The rows do not follow by
// themselves: after a payment, `refreshESVectorAndSort` must run before any becomes reachable.
bool ExploreSupplyManager::setAdventurerIsPay(int paid) {
    adventurerIsPay = paid;
    return writeRow();
}

bool ExploreSupplyManager::setAdventurerCountdown(const std::string& endTime) {
    adventurerCountdown = endTime;
    return writeRow();
}

bool ExploreSupplyManager::setAdventurerRewardRecord(const std::string& record) {
    adventurerRewardRecord = record;
    return writeRow();
}

// The rows

void ExploreSupplyManager::refreshESVector() {
    esVector.clear();
    for (const std::string& key : supplyConfig.keys())
        esVector.emplace_back(SupplyDataRef::create(toInt(key), adventurerRewardRecord));
}

// False sorts before true, so rows still to be taken come first, each group by rising id: with row
// 1 taken, rows 1, 2, 3 are shown as 2, 3, 1.
void ExploreSupplyManager::eSVectorSort() {
    std::ranges::sort(esVector, [](const RefPtr<SupplyDataRef>& a, const RefPtr<SupplyDataRef>& b) {
        return std::pair{a->received, a->id} < std::pair{b->received, b->id};
    });
}

void ExploreSupplyManager::refreshESVectorAndSort() {
    refreshESVector();
    eSVectorSort();
}

bool ExploreSupplyManager::isThereAReward() {
    if (esVector.empty()) refreshESVector();
    return std::ranges::any_of(esVector, [](const RefPtr<SupplyDataRef>& row) { return row->claimable(); });
}

// Rows not yet reached, or not paid for, count as left to take, so this is false while
// `isThereAReward` may be false too.
bool ExploreSupplyManager::rewardIsOver() {
    if (esVector.empty()) refreshESVector();
    return std::ranges::all_of(esVector, [](const RefPtr<SupplyDataRef>& row) { return row->received; });
}

// Looks only among rows already built, so with an empty list nothing happens and `onTaken` is not
// called. The record is checked besides the row because the row's flag may be older than the
// record.
void ExploreSupplyManager::takeRow(int id, std::function<void()> onTaken) {
    const auto row = std::ranges::find_if(esVector, [id](const RefPtr<SupplyDataRef>& each) { return each->id == id; });
    if (row == esVector.end() || !(*row)->claimable() || supplyRecordHolds(adventurerRewardRecord, id)) return;
    // Captures the id and not the iterator found above, since a refresh or sort before the
    // callback runs would leave that iterator pointing at another row or at none.
    const auto taken = [this, id, onTaken = std::move(onTaken)] {
        setIsReceive(id);
        if (onTaken) onTaken();
    };
    // The row is marked in the commit that grants its reward, or alone when the player lets the reward go for a full
    // bag; either way the save never holds the reward without the mark.
    const auto mark = [this, id, taken](bool granted) {
        // A second call for the same id stops here, so the record never gets the id twice from
        // this path.
        if (supplyRecordHolds(adventurerRewardRecord, id)) return;
        // The setter changes memory before it writes, so the old record is kept to undo a refusal;
        // otherwise the row would count as taken though the save lacks the mark.
        const std::string before = adventurerRewardRecord;
        if (!saveCycle::keptOrTold([&] { return setAdventurerRewardRecord(supplyRecordWith(before, id)); })) {
            adventurerRewardRecord = before;
            return;
        }
        // With the reward granted, the commit is not over yet, and `taken` is left to the service,
        // which receives it as the last argument below.
        if (!granted) taken();
    };
    MultifunctionControlManager::getInstance()->getRewardAndViewOnceKept(supplyRewardText(**row), mark, taken);
}

// Flags the row in memory only, as the record was extended before. The sort then moves it behind
// the rows still to be taken.
void ExploreSupplyManager::setIsReceive(int id) {
    const auto row = std::ranges::find_if(esVector, [id](const RefPtr<SupplyDataRef>& each) { return each->id == id; });
    if (row != esVector.end()) (*row)->received = true;
    eSVectorSort();
}
