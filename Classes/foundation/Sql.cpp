#include "foundation/Sql.h"

#include <cstdio>
#include <cstdlib>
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

Transaction::Transaction(std::source_location openedAt) : Transaction(DataController::DB_NAME, openedAt) {}

Transaction::Transaction(std::string_view fileName, [[maybe_unused]] std::source_location openedAt)
    : access_(fileName) {
#ifdef TOLM_STOP_AT_OPEN_TRANSACTION
    fileName_ = fileName;
    openedAt_ = openedAt;
    exceptionsAtStart_ = std::uncaught_exceptions();
#endif
    nested_ = DBUtil::inTransaction();
    DBUtil::beginTransaction();
}

// Closing the access rolls back whatever was not committed by name. The check build stops first where an outermost
// scope was left open, unless an exception that came after its start is leaving it.
Transaction::~Transaction() {
#ifdef TOLM_STOP_AT_OPEN_TRANSACTION
    const bool unwinding = std::uncaught_exceptions() > exceptionsAtStart_;
    if (!nested_ && !finished_ && !abandoned_ && !unwinding) {
        std::fprintf(stderr,
                     "A transaction on %s was left neither committed nor abandoned: it was opened at %s:%u in %s\n",
                     fileName_.c_str(), openedAt_.file_name(), static_cast<unsigned>(openedAt_.line()),
                     openedAt_.function_name());
        std::fflush(stderr);
        std::abort();
    }
#endif
}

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
