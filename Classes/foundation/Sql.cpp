#include "foundation/Sql.h"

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

Transaction::Transaction(std::string_view fileName) : access_(fileName) {
    nested_ = DBUtil::inTransaction();
    DBUtil::beginTransaction();
}

// Closing the access rolls back whatever was not committed by name.
Transaction::~Transaction() = default;

bool Transaction::commit() {
    if (std::exchange(finished_, true)) return false;
    // What an abandoned scope wrote is undone at once, so that what is read next is the save as it stands.
    if (abandoned_) {
        DBUtil::rollbackTransaction();
        return false;
    }
    return DBUtil::endTransaction();
}

}  // namespace sql
