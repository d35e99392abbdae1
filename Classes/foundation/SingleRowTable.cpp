#include "foundation/SingleRowTable.h"

#include "foundation/DataController.h"

namespace {

constexpr int kRowId = 1;
constexpr const char* kIdColumn = "id";

}  // namespace

SingleRowTable::SingleRowTable(std::string name, sql::Columns columns) : name_(std::move(name)) {
    columns_.push_back({kIdColumn, "integer primary key", "1"});
    columns_.insert(columns_.end(), columns.begin(), columns.end());
}

bool SingleRowTable::create() const { return sql::run(sql::Statements{sql::createTable(name_, columns_)}); }

std::optional<sql::Row> SingleRowTable::read() const {
    return sql::firstRow(sql::select(name_, sql::equals(kIdColumn, kRowId)));
}

bool SingleRowTable::write(const sql::Fields& fields) const {
    sql::Fields row{{kIdColumn, kRowId}};
    row.insert(row.end(), fields.begin(), fields.end());
    return sql::run(sql::Statements{sql::deleteFrom(name_, sql::equals(kIdColumn, kRowId)), sql::insert(name_, row)});
}

bool SingleRowTable::drop() const { return DataController::excSqlVecNoUseTransaction({sql::dropTable(name_)}); }
