/*
 * Puts an id column in front of a feature's own columns and builds the read, delete and insert
 * statements around the row whose id is 1. The statement methods only return text; create, read,
 * write and drop run that same text, so a batch gathered by a caller does what the direct call
 * would.
 */
#include "foundation/SingleRowTable.h"

#include "foundation/DataController.h"
#include "foundation/Sql.h"

namespace {

constexpr int kRowId = 1;
constexpr const char* kIdColumn = "id";

}  // namespace

sql::Columns SingleRowTable::withRowId(sql::Columns columns) {
    columns.insert(columns.begin(), {kIdColumn, "integer primary key", "1"});
    return columns;
}

SingleRowTable::SingleRowTable(std::string name, sql::Columns columns)
    : table_(std::move(name), withRowId(std::move(columns))), name_(table_.name()) {}

std::string SingleRowTable::createSql() const { return table_.createSql(); }
std::string SingleRowTable::deleteSql() const { return sql::deleteFrom(name_, sql::equals(kIdColumn, kRowId)); }
std::string SingleRowTable::readSql() const { return sql::select(name_, sql::equals(kIdColumn, kRowId)); }
std::string SingleRowTable::dropSql() const { return sql::dropTable(name_); }

sql::Statements SingleRowTable::writeSql(const sql::Fields& fields) const {
    sql::Fields row{{kIdColumn, kRowId}};
    row.insert(row.end(), fields.begin(), fields.end());
    // The delete must come first: id is the primary key, so a second row 1 would be refused.
    // Columns missing from `fields` fall back to their defaults.
    return {deleteSql(), sql::insert(name_, row)};
}

bool SingleRowTable::create() const { return sql::run(sql::Statements{createSql()}); }

bool SingleRowTable::upgrade() const { return table_.upgrade(); }

std::optional<sql::Row> SingleRowTable::read() const { return sql::firstRow(readSql()); }

bool SingleRowTable::write(const sql::Fields& fields) const { return sql::run(writeSql(fields)); }

bool SingleRowTable::drop() const { return sql::run(sql::Statements{dropSql()}); }
