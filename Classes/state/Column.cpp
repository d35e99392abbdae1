#include "state/Column.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <map>

#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "foundation/WholeRange.h"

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

/// What waits in a gathering scope, and what this process last wrote, for each of the two rows.
struct RowWrites {
    std::map<std::string, std::string> waiting;  ///< column to its literal
    std::map<std::string, std::string> written;
    std::uint64_t epoch = 0;
    std::uint64_t tableWrites = 0;
    const void* connection = nullptr;
    std::string file;
    bool known = false;
};

int gatheringScopes = 0;
std::map<Place, RowWrites> gathered;

bool isGathered(Place place) { return gatheringScopes > 0 && (place == Place::StateRow || place == Place::RunRow); }

/// The row is wide, so compiling an update of it costs more than running one: a commit's update is compiled once for
/// each set of columns that it changes, and bound from the values.
[[nodiscard]] bool updateRow(const std::string& table, const sql::Fields& changed, const std::string& condition) {
    std::string statement = "update " + table + " set ";
    std::vector<sql::Value> values;
    for (const auto& [column, literal] : changed) {
        std::optional<sql::Value> value = sql::parseLiteral(literal.text());
        if (!value) return sql::run(sql::update(table, changed, condition));
        statement += (values.empty() ? "" : ", ") + column + " = ?";
        values.push_back(std::move(*value));
    }
    if (!condition.empty()) statement += " where " + condition;
    return DBUtil::excBound(statement, values);
}

[[nodiscard]] bool flush(Place place, RowWrites& row) {
    if (row.waiting.empty()) return true;
    const sql::Access access;
    const std::string table = tableOf(place);
    const bool trusted = row.known && row.epoch == DBUtil::writeEpoch() && row.connection == DBUtil::pDB &&
                         row.file == DataController::DB_NAME && row.tableWrites == DBUtil::writesTo(table);
    sql::Fields changed;
    for (const auto& [column, literal] : row.waiting) {
        const auto last = row.written.find(column);
        if (!trusted || last == row.written.end() || last->second != literal)
            changed.push_back({column, sql::Literal::raw(literal)});
    }
    if (!trusted) row.written.clear();
    row.known = false;
    const bool stored = changed.empty() || updateRow(table, changed, conditionOf(place));
    if (stored) {
        for (auto& [column, literal] : row.waiting) row.written[column] = std::move(literal);
        row.epoch = DBUtil::writeEpoch();
        row.connection = DBUtil::pDB;
        row.file = DataController::DB_NAME;
        row.tableWrites = DBUtil::writesTo(table);
        row.known = true;
    }
    row.waiting.clear();
    return stored;
}

/// Answers whether every row held.
[[nodiscard]] bool flushAll() {
    bool stored = true;
    for (auto& [place, row] : gathered) stored = flush(place, row) && stored;
    return stored;
}

/// Answers whether the query ran; a value that is not stored leaves `target` as it is.
bool read(const char* column, Place place, const std::string& file, DBUtil::RowReader reader, void* target) {
    if (!column) return true;
    // What waits is written before it is read, within the transaction that gathers it, which answers for it.
    notActedOn(flushAll(), "transaction");
    std::string query = fmt::format("select {} from {}", column, tableOf(place));
    if (const std::string condition = conditionOf(place); !condition.empty()) query += " where " + condition;
    const sql::Access access(file);
    const int result = DBUtil::getDataInfo(query, reader, target);
    return result == DBUtil::kSucceeded || DBUtil::isMissingFromSchema(result, DBUtil::errMsg);
}

}  // namespace

void fallbackTaken(const char* column, const std::string& file) {
    DBUtil::fallbackTaken(DataController::databasePath(file), column ? column : "");
}

int readInt(const char* column, Place place, int fallback, const std::string& file) {
    if (const std::optional<int> number = tryReadInt(column, place, fallback, file)) return *number;
    fallbackTaken(column, file);
    return fallback;
}

std::string readText(const char* column, Place place, std::string fallback, const std::string& file) {
    std::optional<std::string> text = tryReadText(column, place, fallback, file);
    if (text) return std::move(*text);
    fallbackTaken(column, file);
    return fallback;
}

std::optional<int> tryReadInt(const char* column, Place place, int fallback, const std::string& file) {
    int value = fallback;
    if (!read(column, place, file, select_gamecontroller_calback, &value)) return std::nullopt;
    return value;
}

std::optional<std::string> tryReadText(const char* column, Place place, std::string fallback, const std::string& file) {
    const DBUtil::RowReader reader =
        place == Place::RootRow ? select_rootTable_calback : select_gamecontroller_calback_string;
    if (!read(column, place, file, reader, &fallback)) return std::nullopt;
    return fallback;
}

bool write(const char* column, Place place, const sql::Literal& value) {
    if (!column) return true;
    if (isGathered(place)) {
        gathered[place].waiting[column] = value.text();
        return true;
    }
    // Rows that a gathering scope kept waiting go first, and the write answers for them too.
    const bool earlierHeld = flushAll();
    // A write of its own goes the way of a gathered one, so that an unchanged value is not sent and the other columns
    // that this process wrote to the row need not be sent again at the next commit.
    if (place == Place::StateRow || place == Place::RunRow) {
        RowWrites& row = gathered[place];
        row.waiting[column] = value.text();
        return flush(place, row) && earlierHeld;
    }
    return sql::run(sql::update(tableOf(place), {{column, value}}, conditionOf(place))) && earlierHeld;
}

bool write(const char* column, Place place, const sql::Literal& value, const std::string& file) {
    if (file == DataController::DB_NAME) return write(column, place, value);
    if (!column) return true;
    const sql::Access access(file);
    return DBUtil::excSql(sql::update(tableOf(place), {{column, value}}, conditionOf(place)));
}

GatheredWrites::GatheredWrites() { ++gatheringScopes; }

// A row that fails here costs the transaction around the scope its commit, which answers for it.
GatheredWrites::~GatheredWrites() {
    if (--gatheringScopes == 0) notActedOn(flushAll(), "transaction");
}

int clampedSum(int balance, int amount) { return std::max(0, whole::sum(balance, amount)); }

// Adding to a fallback that stood for a balance that could not be read would store a wrong balance.
Added addTo(const Column<int>& balance, int amount) {
    const std::optional<int> before = balance.read();
    if (!before) return {balance.fallback, false};
    const int total = clampedSum(*before, amount);
    return {total, balance.set(total)};
}

}  // namespace state

namespace state {

Declarations declare(std::initializer_list<Declared> columns, std::initializer_list<Start> starts) {
    Declarations declarations;
    for (const Declared& column : columns) {
        std::string seed = column.seed;
        for (const Start& start : starts)
            if (std::string_view(start.name) == column.name) seed = std::to_string(start.value);
        declarations.push_back({column, std::move(seed)});
    }
    return declarations;
}

}  // namespace state
