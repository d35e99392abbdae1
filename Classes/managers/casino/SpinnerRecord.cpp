#include "managers/casino/SpinnerRecord.h"

#include <fmt/format.h>

#include <optional>

#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/SoleInstance.h"
#include "foundation/SqlTable.h"
#include "foundation/Text.h"
#include "state/OwedGoodsRecord.h"
#include "state/StoredManager.h"

namespace {

/// Row 1 holds the spins and the areas' rewards, row 2 the day stamp and the areas' kinds.
constexpr int kSpinRow = 1, kDayRow = 2;
constexpr const char* kCategory = COL_NAME_CATEGORY;
constexpr const char* kTimes = COL_NAME_SPINNER_TIMES;
constexpr const char* kCanRotate = COL_NAME_CAN_ROTATE;
constexpr const char* kOwed = COL_NAME_SPINNER_OWED;
constexpr const char* kUncounted = COL_NAME_SPINNER_UNCOUNTED;
constexpr const char* kAreaColumns[] = {COL_NAME_SPINNER_AREA1, COL_NAME_SPINNER_AREA2, COL_NAME_SPINNER_AREA3,
                                        COL_NAME_SPINNER_AREA4, COL_NAME_SPINNER_AREA5, COL_NAME_SPINNER_AREA6,
                                        COL_NAME_SPINNER_AREA7, COL_NAME_SPINNER_AREA8, COL_NAME_SPINNER_AREA9,
                                        COL_NAME_SPINNER_AREA10};

const sql::Table kSpinnerTable{TABLE_SPINNER, [] {
                                   sql::Columns columns{{kCategory, "integer"}, {kTimes, "integer"}};
                                   for (const char* area : kAreaColumns) columns.push_back({area, "integer"});
                                   columns.push_back({kCanRotate, "integer"});
                                   columns.push_back({kOwed, "integer", "0"});
                                   columns.push_back({kUncounted, "integer", "0"});
                                   return columns;
                               }()};

/// Parts the serial of owed goods from the reward.
constexpr char kSerialMark = ':';

std::string ofRow(int row) { return sql::equals(kCategory, row); }

std::string cellQuery(const std::string& column, int row) {
    return fmt::format("select {} from {} where {}", column, kSpinnerTable.name(), ofRow(row));
}

/// Nothing when the save could not be read; 0 for a cell that it does not hold, as in a wheel not made yet or made by
/// a game that knew fewer columns.
std::optional<int> tryReadCell(const std::string& column, int row) {
    int value = 0;
    const sql::Access access;
    const int result = DBUtil::getDataInfo(cellQuery(column, row), select_spinner_calback, &value);
    if (result != DBUtil::kSucceeded && !DBUtil::isMissingFromSchema(result, DBUtil::errMsg)) return std::nullopt;
    return value;
}

/// The same, taking a read that failed for 0: inside an operation the check build stops there.
int readCell(const std::string& column, int row) {
    if (const std::optional<int> value = tryReadCell(column, row)) return *value;
    DBUtil::fallbackTaken(DataController::databasePath(), cellQuery(column, row));
    return 0;
}

std::string writeCell(const std::string& column, int row, long long value) {
    return kSpinnerTable.updateSql({{column, value}}, ofRow(row));
}

}  // namespace

int select_spinner_calback(void* number, int columnCount, char** values, char**) {
    if (columnCount > 0 && values[0]) *static_cast<int*>(number) = toInt(values[0]);
    return 0;
}

SpinnerRecord* SpinnerRecord::getInstance() {
    return soleInstance<SpinnerRecord>([](void* at) { new (at) SpinnerRecord; });
}

bool SpinnerRecord::initTable() {
    sql::Access access;
    if (DBUtil::tableIsExist(TABLE_SPINNER)) {
        // A column that could not be added is tried again at the next look at the wheel.
        notActedOn(kSpinnerTable.addMissingColumns(), "retried");
        return false;
    }
    const auto row = [](int category) {
        sql::Fields fields{{kCategory, category}, {kTimes, 0}};
        for (const char* area : kAreaColumns) fields.push_back({area, 0});
        fields.push_back({kCanRotate, 1});
        return kSpinnerTable.insertSql(fields);
    };
    return saveCycle::keptOrLogged(
        [&row] {
            return sql::run(sql::Statements{kSpinnerTable.createSql(), row(kSpinRow), row(kDayRow)});
        },
        "the daily wheel's record");
}

bool SpinnerRecord::dropTable() {
    const bool dropped = sql::run(kSpinnerTable.dropSql());
    return settle() && dropped;
}

bool SpinnerRecord::exists() {
    const sql::Access access;
    return DBUtil::tableIsExist(TABLE_SPINNER);
}

int SpinnerRecord::spins() { return readCell(kTimes, kSpinRow); }
std::optional<int> SpinnerRecord::knownSpins() { return tryReadCell(kTimes, kSpinRow); }
bool SpinnerRecord::setSpins(int count) { return sql::run(writeCell(kTimes, kSpinRow, count)); }
int SpinnerRecord::uncounted() { return readCell(kUncounted, kSpinRow); }
std::optional<int> SpinnerRecord::knownUncounted() { return tryReadCell(kUncounted, kSpinRow); }
bool SpinnerRecord::setUncounted(int spins) { return sql::run(writeCell(kUncounted, kSpinRow, spins)); }
bool SpinnerRecord::canRotate() { return readCell(kCanRotate, kSpinRow) != 0; }
std::optional<bool> SpinnerRecord::knownCanRotate() {
    const std::optional<int> can = tryReadCell(kCanRotate, kSpinRow);
    if (!can) return std::nullopt;
    return *can != 0;
}
bool SpinnerRecord::setCanRotate(bool can) { return sql::run(writeCell(kCanRotate, kSpinRow, can ? 1 : 0)); }
// Read through a 32-bit cell and widened without sign, as server times in seconds fit.
long long SpinnerRecord::day() { return static_cast<unsigned>(readCell(kTimes, kDayRow)); }
std::optional<long long> SpinnerRecord::knownDay() {
    const std::optional<int> stamp = tryReadCell(kTimes, kDayRow);
    if (!stamp) return std::nullopt;
    return static_cast<unsigned>(*stamp);
}
bool SpinnerRecord::setDay(long long stamp) { return sql::run(writeCell(kTimes, kDayRow, stamp)); }

std::string SpinnerRecord::areaColumn(int area) { return kAreaColumns[area >= 1 && area <= kAreas ? area - 1 : 0]; }

bool SpinnerRecord::setArea(int area, int kind, int rewardId) {
    return sql::run(
        sql::Statements{writeCell(areaColumn(area), kSpinRow, rewardId), writeCell(areaColumn(area), kDayRow, kind)});
}

int SpinnerRecord::areaKind(int area) { return readCell(areaColumn(area), kDayRow); }
int SpinnerRecord::areaReward(int area) { return readCell(areaColumn(area), kSpinRow); }

// The reward is written as the area holds it, followed by the serial where the area names the goods by their id, so
// that a game that knows no serials still reads the reward.
bool SpinnerRecord::owe(int kind, int rewardId, int serial) {
    return owed::oweWheelPrize(kind, serial == 0 || serial == rewardId
                                         ? std::to_string(rewardId)
                                         : fmt::format("{}{}{}", rewardId, kSerialMark, serial));
}

int SpinnerRecord::owedKind() { return owed::wheelPrize().first; }
std::optional<int> SpinnerRecord::knownOwedKind() {
    const std::optional<std::pair<int, std::string>> prize = owed::knownWheelPrize();
    if (!prize) return std::nullopt;
    return prize->first;
}
int SpinnerRecord::owedReward() { return toInt(owed::wheelPrize().second); }

int SpinnerRecord::owedSerial() {
    const std::string reward = owed::wheelPrize().second;
    const std::size_t mark = reward.find(kSerialMark);
    return mark == std::string::npos ? 0 : toInt(std::string_view(reward).substr(mark + 1));
}
