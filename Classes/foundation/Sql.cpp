#include "foundation/Sql.h"

#include <exception>
#include <utility>

#include "foundation/DBUtil.h"
#include "foundation/DataController.h"

namespace sql {

bool run(const std::string& statement) {
    const Access access;
    return DBUtil::excSql(statement);
}

bool run(const Statements& batch) { return DataController::excSqlVec(batch); }

Rows query(const std::string& statement) { return DataController::selectExc(statement); }

std::optional<Rows> tryQuery(const std::string& statement) {
    const Access access;
    return DBUtil::trySearchData(statement);
}

std::optional<Row> firstRow(const std::string& statement) {
    Rows rows = query(statement);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

Access::Access() : Access(DataController::DB_NAME) {}
Access::Access(std::string_view fileName) { DBUtil::initDB(DataController::databasePath(fileName)); }
Access::~Access() { DBUtil::closeDB(); }

Transaction::Transaction() : Transaction(DataController::DB_NAME) {}

Transaction::Transaction(std::string_view fileName)
    : access_(fileName), exceptionsAtStart_(std::uncaught_exceptions()) {
    DBUtil::beginTransaction();
}

Transaction::~Transaction() {
    // Closing the access rolls back whatever is not committed here.
    if (!finished_ && !abandoned_ && std::uncaught_exceptions() == exceptionsAtStart_) DBUtil::endTransaction();
}

bool Transaction::commit() {
    if (std::exchange(finished_, true) || abandoned_) return false;
    return DBUtil::endTransaction();
}

}  // namespace sql
