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

std::string SingleRowTable::createSql() const { return sql::createTable(name_, columns_); }
std::string SingleRowTable::deleteSql() const { return sql::deleteFrom(name_, sql::equals(kIdColumn, kRowId)); }
std::string SingleRowTable::dropSql() const { return sql::dropTable(name_); }

sql::Statements SingleRowTable::writeSql(const sql::Fields& fields) const {
    sql::Fields row{{kIdColumn, kRowId}};
    row.insert(row.end(), fields.begin(), fields.end());
    return {deleteSql(), sql::insert(name_, row)};
}

bool SingleRowTable::create() const { return sql::run(sql::Statements{createSql()}); }

bool SingleRowTable::upgrade() const { return create() && DataController::alterColumnVec(columns_, name_); }

std::optional<sql::Row> SingleRowTable::read() const {
    return sql::firstRow(sql::select(name_, sql::equals(kIdColumn, kRowId)));
}

bool SingleRowTable::write(const sql::Fields& fields) const { return sql::run(writeSql(fields)); }

bool SingleRowTable::drop() const { return DataController::excSqlVecNoUseTransaction({dropSql()}); }
