#include "managers/casino/SpinnerRecord.h"

#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "state/OwedGoodsRecord.h"

namespace {

/// Row 1 holds the spins and the areas' rewards, row 2 the day stamp and the areas' kinds.
constexpr int kSpinRow = 1, kDayRow = 2;
constexpr const char* kCategory = COL_NAME_CATEGORY;
constexpr const char* kTimes = COL_NAME_SPINNER_TIMES;
constexpr const char* kCanRotate = COL_NAME_CAN_ROTATE;
constexpr const char* kOwed = COL_NAME_SPINNER_OWED;
constexpr const char* kAreaColumns[] = {COL_NAME_SPINNER_AREA1, COL_NAME_SPINNER_AREA2, COL_NAME_SPINNER_AREA3,
                                        COL_NAME_SPINNER_AREA4, COL_NAME_SPINNER_AREA5, COL_NAME_SPINNER_AREA6,
                                        COL_NAME_SPINNER_AREA7, COL_NAME_SPINNER_AREA8, COL_NAME_SPINNER_AREA9,
                                        COL_NAME_SPINNER_AREA10};

std::string where(int row) { return std::string(" where ") + kCategory + " = " + std::to_string(row); }

int readCell(const std::string& column, int row) {
    int value = 0;
    if (const auto rows = sql::tryQuery("select " + column + " from " + TABLE_SPINNER + where(row)))
        for (const sql::Row& found : *rows) value = found.getInt(column);
    return value;
}

std::string writeCell(const std::string& column, int row, long long value) {
    return "update " + std::string(TABLE_SPINNER) + " set " + column + " = " + std::to_string(value) + where(row);
}

}  // namespace

SpinnerRecord* SpinnerRecord::getInstance() {
    static SpinnerRecord instance;
    return &instance;
}

bool SpinnerRecord::initTable() {
    sql::Access access;
    if (DBUtil::tableIsExist(TABLE_SPINNER)) {
        if (!DBUtil::checkColumnExist(TABLE_SPINNER, kOwed))
            sql::run("alter table " + std::string(TABLE_SPINNER) + " add " + kOwed + " integer default 0;");
        return false;
    }
    std::string create =
        std::string("create table ") + TABLE_SPINNER + "(" + kCategory + " integer," + kTimes + " integer,";
    std::string names = std::string(kCategory) + "," + kTimes;
    std::string zeros;
    for (int area = 1; area <= kAreas; ++area) {
        create += areaColumn(area) + " integer,";
        names += "," + areaColumn(area);
        zeros += ",0";
    }
    create += std::string(kCanRotate) + " integer," + kOwed + " integer default 0);";
    names += std::string(",") + kCanRotate;
    const auto row = [&](int category) {
        return "insert into " + std::string(TABLE_SPINNER) + "(" + names + ") values (" + std::to_string(category) +
               ",0" + zeros + ",1)";
    };
    sql::run(sql::Statements{create, row(kSpinRow), row(kDayRow)});
    return true;
}

void SpinnerRecord::dropTable() {
    sql::run(std::string("drop table if exists ") + TABLE_SPINNER + ";");
    settle();
}

int SpinnerRecord::spins() { return readCell(kTimes, kSpinRow); }
void SpinnerRecord::setSpins(int count) { sql::run(writeCell(kTimes, kSpinRow, count)); }
bool SpinnerRecord::canRotate() { return readCell(kCanRotate, kSpinRow) != 0; }
void SpinnerRecord::setCanRotate(bool can) { sql::run(writeCell(kCanRotate, kSpinRow, can ? 1 : 0)); }
// Read through a 32-bit cell and widened without sign, as server times in seconds fit.
long long SpinnerRecord::day() { return static_cast<unsigned>(readCell(kTimes, kDayRow)); }
void SpinnerRecord::setDay(long long stamp) { sql::run(writeCell(kTimes, kDayRow, stamp)); }

std::string SpinnerRecord::areaColumn(int area) { return kAreaColumns[area >= 1 && area <= kAreas ? area - 1 : 0]; }

void SpinnerRecord::setArea(int area, int kind, int rewardId) {
    sql::run(
        sql::Statements{writeCell(areaColumn(area), kSpinRow, rewardId), writeCell(areaColumn(area), kDayRow, kind)});
}

int SpinnerRecord::areaKind(int area) { return readCell(areaColumn(area), kDayRow); }
int SpinnerRecord::areaReward(int area) { return readCell(areaColumn(area), kSpinRow); }

void SpinnerRecord::owe(int kind, int rewardId) { owed::oweWheelPrize(kind, rewardId); }
int SpinnerRecord::owedKind() { return owed::wheelPrize().first; }
int SpinnerRecord::owedReward() { return owed::wheelPrize().second; }
