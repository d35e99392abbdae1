#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"

std::string DataController::DB_NAME = "TolmMaster.db";
std::string DataController::DB_TEMP_NAME = "TolmMaster_temp.db";
std::string DataController::DB_ARCHIVE_POINT_NAME = "Archive_Point_TolmMaster_temp.db";

namespace {

/// Keeps one of the player's files in `DBUtil`'s handle for a scope.
class FileAccess {
public:
    explicit FileAccess(std::string_view fileName = DataController::DB_NAME) {
        DBUtil::initDB(DataController::databasePath(fileName));
    }
    ~FileAccess() { DBUtil::closeDB(); }

    FileAccess(const FileAccess&) = delete;
    FileAccess& operator=(const FileAccess&) = delete;
};

}  // namespace

std::string DataController::databasePath(std::string_view fileName) {
    return std::string(engine::files::getWritablePath()).append(fileName);
}

namespace {

/// The door learns which of the files is the game's save, whose writes it holds to their operations.
[[maybe_unused]] const bool saveKnown = (
    DBUtil::gameSavePath = [] { return DataController::databasePath(); }, true);

}  // namespace

sql::Rows DataController::selectExc(const std::string& query, const std::string& fileName) {
    const FileAccess access(fileName);
    return DBUtil::searchData(query);
}

bool DataController::excSqlVec(const sql::Statements& statements) {
    const FileAccess access;
    // Alone, the batch keeps the statements that succeeded; within a transaction, a failure costs that one its commit.
    std::optional<DBUtil::FailuresAllowed> alone;
    if (!DBUtil::inTransaction()) alone.emplace();
    return DBUtil::inSavepoint([&] { return DBUtil::excSqlEach(statements, "excSqlVec"); });
}

bool DataController::excSqlVecNoUseTransaction(const sql::Statements& statements) {
    const FileAccess access;
    return DBUtil::excSqlEach(statements, "excSqlVecNoUseTransaction");
}

bool DataController::alterColumnVec(const std::vector<AlterData>& columns, const std::string& table) {
    const FileAccess access;
    DBUtil::beginTransaction();
    // Nothing is tried while another program holds the save against the upgrade's reads or its writes, or when the
    // table is not there.
    if (!DBUtil::operationReadable() || !DBUtil::operationWritable() || DBUtil::tableExists(table) != true) {
        notActedOn(DBUtil::endTransaction(), "unchanged");
        return false;
    }

    sql::Statements statements;
    for (const AlterData& column : columns) {
        const std::optional<bool> there = DBUtil::columnExists(table, column.columnName);
        // The save could not be read to tell (held by another program): nothing is added on a guess.
        if (!there) {
            notActedOn(DBUtil::endTransaction(), "unchanged");
            return false;
        }
        if (!*there) statements.push_back(sql::addColumn(table, column));
    }
    // A column named twice is tried twice, and is already there the second time.
    const DBUtil::FailuresAllowed columnAlreadyThere;
    notActedOn(DBUtil::excSqlEach(statements, "alterColumnVec"), "transaction");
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
