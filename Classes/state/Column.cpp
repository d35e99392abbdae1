#include "state/Column.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "foundation/DBUtil.h"
#include "foundation/Text.h"

int select_gamecontroller_calback(void* number, int columnCount, char** values, char**) {
    if (columnCount > 0 && values[0]) *static_cast<int*>(number) = toInt(values[0]);
    return 0;
}

int select_gamecontroller_calback_string(void* text, int columnCount, char** values, char**) {
    if (columnCount > 0 && values[0]) *static_cast<std::string*>(text) = values[0];
    return 0;
}

int select_rootTable_calback(void* text, int columnCount, char** values, char** columnNames) {
    return select_gamecontroller_calback_string(text, columnCount, values, columnNames);
}

namespace state {
namespace {

std::string tableOf(Place place) {
    if (place == Place::RootRow) return TABLE_ROOT_TABLE;
    return DataController::makeTableName(TABLE_GAMECONTROLLER_NAME, place == Place::RunRow);
}

std::string conditionOf(Place place) {
    return place == Place::StateRow || place == Place::RunRow ? sql::equals(COL_NAME_ID, 1) : std::string();
}

void read(const char* column, Place place, const std::string& file, DBUtil::RowReader reader, void* target) {
    if (!column) return;
    std::string query = fmt::format("select {} from {}", column, tableOf(place));
    if (const std::string condition = conditionOf(place); !condition.empty()) query += " where " + condition;
    const sql::Access access(file);
    DBUtil::getDataInfo(query, reader, target);
}

}  // namespace

int readInt(const char* column, Place place, int fallback, const std::string& file) {
    read(column, place, file, select_gamecontroller_calback, &fallback);
    return fallback;
}

std::string readText(const char* column, Place place, std::string fallback, const std::string& file) {
    read(column, place, file, place == Place::RootRow ? select_rootTable_calback : select_gamecontroller_calback_string,
         &fallback);
    return fallback;
}

void write(const char* column, Place place, const sql::Literal& value) {
    if (!column) return;
    const sql::Access access;
    DBUtil::updateData(sql::update(tableOf(place), {{column, value}}, conditionOf(place)));
}

int clampedSum(int balance, int amount) {
    const std::int64_t sum = std::int64_t{balance} + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

int addTo(const Column<int>& balance, int amount) {
    const int total = clampedSum(balance.get(), amount);
    balance.set(total);
    return total;
}

}  // namespace state
