#include <fmt/core.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"

std::string DataController::DB_NAME = "TolmMaster.db";
std::string DataController::DB_TEMP_NAME = "TolmMaster_temp.db";
std::string DataController::DB_ARCHIVE_POINT_NAME = "Archive_Point_TolmMaster_temp.db";

namespace {

constexpr int kFailureMarkerLines = 10;

/// Keeps one of the player's files in `DBUtil`'s handle for a scope. The whole accesses of `sql` stand on these
/// batch runners, so they open the file themselves.
class FileAccess {
public:
    explicit FileAccess(std::string_view fileName = DataController::DB_NAME) {
        DBUtil::initDB(DataController::databasePath(fileName));
    }
    ~FileAccess() { DBUtil::closeDB(); }

    FileAccess(const FileAccess&) = delete;
    FileAccess& operator=(const FileAccess&) = delete;
};

/// Whether the two statements are the pair that `makeTransferSql` forms.
bool isTransfer(std::string_view first, std::string_view second) {
    constexpr std::string_view kDelete = "delete from ", kEnd = " ;";
    if (!first.starts_with(kDelete) || !first.ends_with(kEnd)) return false;
    const std::string_view target = first.substr(kDelete.size(), first.size() - kDelete.size() - kEnd.size());
    return second.starts_with(fmt::format("insert into {} (", target));
}

/// Runs every statement on the open access, whatever becomes of the others.
bool runBatch(const sql::Statements& statements, std::string_view batchName) {
    bool allSucceeded = true;
    for (std::size_t next = 0; next < statements.size();) {
        const std::string& statement = statements[next++];
        const bool transfer = next < statements.size() && isTransfer(statement, statements[next]);
        if (transfer ? DBUtil::excSqlTogether({statement, statements[next++]}) : DBUtil::excSql(statement)) continue;

        allSucceeded = false;
        for (int line = 0; line < kFailureMarkerLines; ++line) {
            engine::logInfo("---------------  {} have err ---------------", batchName);
        }
    }
    return allSucceeded;
}

}  // namespace

std::string DataController::databasePath(std::string_view fileName) {
    return std::string(engine::files::getWritablePath()).append(fileName);
}

sql::Rows DataController::selectExc(const std::string& query, const std::string& fileName) {
    const FileAccess access(fileName);
    return DBUtil::searchData(query);
}

bool DataController::excSqlVec(const sql::Statements& statements) {
    const FileAccess access;
    // A batch that is a transaction of its own keeps the statements that succeeded; inside another, a failure costs
    // that one its commit.
    std::optional<DBUtil::FailuresAllowed> alone;
    if (!DBUtil::inTransaction()) alone.emplace();
    DBUtil::beginTransaction();
    const bool allSucceeded = runBatch(statements, "excSqlVec");
    return DBUtil::endTransaction() && allSucceeded;
}

bool DataController::excSqlVecNoUseTransaction(const sql::Statements& statements) {
    const FileAccess access;
    return runBatch(statements, "excSqlVecNoUseTransaction");
}

bool DataController::alterColumnVec(const std::vector<AlterData>& columns, const std::string& table) {
    const FileAccess access;
    DBUtil::beginTransaction();
    if (!DBUtil::tableIsExist(table)) {
        DBUtil::endTransaction();
        return false;
    }

    sql::Statements statements;
    for (const AlterData& column : columns) {
        if (!DBUtil::checkColumnExist(table, column.columnName)) statements.push_back(sql::addColumn(table, column));
    }
    // A column named twice is tried twice, and is already there the second time.
    const DBUtil::FailuresAllowed columnAlreadyThere;
    runBatch(statements, "alterColumnVec");
    return DBUtil::endTransaction();
}

int DataController::getCount(const std::string& table) {
    const FileAccess access;
    return DBUtil::getDataCount("select count(*) from " + table);
}

bool DataController::tableIsExist(const std::string& table) {
    const FileAccess access;
    return DBUtil::tableIsExist(table);
}

std::string DataController::makeTableName(const std::string& table, bool runCopy) {
    return runCopy ? table + "_temp" : table;
}

sql::Statements DataController::makeTransferSql(const std::string& table, bool fromRunCopy, bool toRunCopy,
                                                const sql::Columns& columns) {
    std::string names;
    for (const sql::Column& column : columns) names += (names.empty() ? "" : ", ") + column.columnName;
    const std::string target = makeTableName(table, toRunCopy);
    return {"delete from " + target + " ;", fmt::format("insert into {} ({}) select {} from {} ;", target, names, names,
                                                        makeTableName(table, fromRunCopy))};
}
