#include "foundation/DBUtil.h"

#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/DatabaseFile.h"
#include "foundation/PreparedInserts.h"
#include "foundation/PreparedQueries.h"
#include "foundation/Text.h"

sqlite3* DBUtil::pDB = nullptr;
std::string DBUtil::errMsg;

namespace {

/// Tells whether a file was replaced or rewritten while its connection lay idle.
using FileStamp = std::tuple<ino_t, off_t, time_t, long>;

FileStamp stampOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return {};
    return {status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

struct Connection {
    database_file::Handle handle;
    /// Declared after the handle, so that they are finalised before the handle closes.
    sql::PreparedInserts inserts;
    sql::PreparedQueries queries;
    int openResult = SQLITE_OK;
    FileStamp stampWhenLeft;
    int accesses = 0;
    int transactions = 0;
    /// Part of the running transaction did not reach the file (a full disk, say), so the rest must not be kept either.
    bool transactionLost = false;
    int lastResult = SQLITE_OK;
    DBUtil::WriteCounts tableWrites;
};

using Connections = std::map<std::string, Connection>;

struct OpenAccess {
    Connections::iterator file;
    bool inTransaction = false;
};

Connections connections;
std::vector<OpenAccess> accesses;
std::uint64_t epoch = 0;
std::uint64_t failedStatements = 0;
int failuresAllowed = 0;

/// A connection keyed and checked by a worker of its own. The engine thread reads what the worker wrote only once it
/// has joined it.
struct OpenedAhead {
    std::string path;
    database_file::Handle handle;
    int openResult = SQLITE_OK;
    std::string fault;
    std::thread worker;

    ~OpenedAhead() {
        if (worker.joinable()) worker.join();
    }
};

std::unique_ptr<OpenedAhead> openedAhead;

Connection& currentConnection() { return accesses.back().file->second; }

void countWrite(void* connection, std::string_view table) {
    auto& writes = static_cast<Connection*>(connection)->tableWrites;
    const auto known = writes.find(table);
    if (known != writes.end())
        ++known->second;
    else
        writes.emplace(table, 1);
}

/// Every statement that may change a table is seen here when it is compiled, even a delete of all rows or a drop,
/// which reach no row hook.
int noteStatement(void* connection, int action, const char* first, const char* second, const char*, const char*) {
    switch (action) {
        case SQLITE_INSERT:
        case SQLITE_UPDATE:
        case SQLITE_DELETE:
        case SQLITE_DROP_TABLE:
        case SQLITE_CREATE_TABLE:
            if (first) countWrite(connection, first);
            break;
        case SQLITE_ALTER_TABLE:
        // A trigger changes what the next write to its table does, so what a writer remembers of it counts no more.
        case SQLITE_CREATE_TRIGGER:
        case SQLITE_DROP_TRIGGER:
            if (second) countWrite(connection, second);
            break;
        default: break;
    }
    return SQLITE_OK;
}

/// And each row that a compiled statement changes when it runs again.
void noteRow(void* connection, int, const char*, const char* table, sqlite3_int64) {
    if (table) countWrite(connection, table);
}

/// A statement that fails costs the running transaction its commit, unless failures are allowed where it runs: SQLite
/// has undone that statement alone, but the operation around it did not happen as written. A read counts as a write
/// does, since what the operation went on to write stood on rows that it never saw.
void noteFailure(int result) {
    ++failedStatements;
    auto& [path, connection] = *accesses.back().file;
    const bool storageFault = database_file::isStorageFault(result);
    if (storageFault && !connection.transactionLost && result != connection.lastResult)
        engine::logError("Nothing could be saved to or read from {}: {}", path, sqlite3_errstr(result));
    if (connection.transactions == 0) return;

    const bool givenUp = sqlite3_get_autocommit(DBUtil::pDB);
    if (givenUp) sqlite3_exec(DBUtil::pDB, "BEGIN TRANSACTION", nullptr, nullptr, nullptr);
    if (givenUp || storageFault || failuresAllowed == 0) connection.transactionLost = true;
}

int execute(const std::string& statement, std::string& error, DBUtil::RowReader reader, void* context) {
    if (!DBUtil::pDB) {
        error = sqlite3_errstr(SQLITE_MISUSE);
        return SQLITE_MISUSE;
    }
    int result = SQLITE_OK;
    Connection& connection = currentConnection();
    if (auto inserted = reader ? std::nullopt : connection.inserts.run(DBUtil::pDB, statement)) {
        result = inserted->result;
        error = std::move(inserted->message);
    } else {
        char* message = nullptr;
        result = sqlite3_exec(DBUtil::pDB, statement.c_str(), reader, context, &message);
        error = message ? message : "";
        sqlite3_free(message);
    }

    if (result != SQLITE_OK) noteFailure(result);
    connection.lastResult = result;
    return result;
}

int execute(const std::string& statement, DBUtil::RowReader reader = nullptr, void* context = nullptr) {
    return execute(statement, DBUtil::errMsg, reader, context);
}

// Transactions are savepoints, because these nest: the outermost one commits when it is released.
bool openSavepoint() {
    if (execute("SAVEPOINT access") != SQLITE_OK) return false;
    ++currentConnection().transactions;
    return true;
}

bool closeSavepoint(bool keep) {
    Connection& connection = currentConnection();
    const bool outermost = --connection.transactions == 0;
    if (keep && !connection.transactionLost) {
        if (execute("RELEASE access") == SQLITE_OK) return true;
        engine::logError("The transaction could not be committed: {}", DBUtil::errMsg);
        // An inner scope that wanted its writes kept and lost them takes the outer one down with it.
        if (!outermost) connection.transactionLost = true;
    }
    const char* undo = outermost ? "ROLLBACK" : "ROLLBACK TO access; RELEASE access";
    ++epoch;
    sqlite3_exec(DBUtil::pDB, undo, nullptr, nullptr, nullptr);
    if (outermost) connection.transactionLost = false;
    return false;
}

bool finishTransaction(bool keep) {
    if (accesses.empty() || !std::exchange(accesses.back().inTransaction, false)) return false;
    return closeSavepoint(keep);
}

int loadRecordCount(void* count, int, char** values, char**) {
    if (values[0]) *static_cast<int*>(count) = toInt(values[0]);
    return 0;
}

struct RowsRead {
    sql::Rows& rows;
    sql::Row::Names names;
};

int searchDataCallback(void* read, int columnCount, char** values, char** names) {
    auto& [rows, sharedNames] = *static_cast<RowsRead*>(read);
    if (!sharedNames) sharedNames = std::make_shared<std::vector<std::string>>(names, names + columnCount);
    std::vector<sql::Row::Value> texts;
    for (int column = 0; column < columnCount; ++column)
        texts.emplace_back(std::string(values[column] ? values[column] : ""));
    rows.emplace_back(sharedNames, std::move(texts));
    return 0;
}

/// Reads the rows of a query from its compiled form when it is a single statement; otherwise as `execute` does.
int search(const std::string& query, std::string& error, sql::Rows& rows) {
    if (!DBUtil::pDB) return execute(query, error, nullptr, nullptr);
    Connection& connection = currentConnection();
    const std::optional<sql::PreparedQueries::Outcome> outcome = connection.queries.run(DBUtil::pDB, query, rows);
    if (!outcome) {
        RowsRead read{rows, nullptr};
        return execute(query, error, searchDataCallback, &read);
    }
    error = outcome->message;
    if (outcome->result != SQLITE_OK) noteFailure(outcome->result);
    connection.lastResult = outcome->result;
    return outcome->result;
}

}  // namespace

void DBUtil::openAhead(const std::string& path) {
    const std::string key = pageKey();
    if (openedAhead || key.find_first_not_of(" \t") == std::string::npos) return;
    if (database_file::stateOf(path) != database_file::FileState::Encrypted) return;
    if (const auto kept = connections.find(path); kept != connections.end() && kept->second.handle) return;

    database_file::setUpLibrary();
    auto opened = std::make_unique<OpenedAhead>();
    opened->path = path;
    opened->worker = std::thread([opened = opened.get(), key] {
        opened->openResult = database_file::open(opened->path, key, opened->handle);
        opened->fault = database_file::faultOf(opened->handle.get(), opened->openResult);
    });
    openedAhead = std::move(opened);
}

std::optional<std::string> DBUtil::keepOpenedAhead(const std::string& path) {
    if (!openedAhead || openedAhead->path != path) return std::nullopt;
    const std::unique_ptr<OpenedAhead> opened = std::move(openedAhead);
    opened->worker.join();

    // As `initDB` opens a connection, and `closeDB` leaves it after the check.
    Connection& connection = connections[path];
    if (connection.accesses > 0 || connection.handle) return std::move(opened->fault);
    connection = {};
    ++epoch;
    connection.handle = std::move(opened->handle);
    connection.openResult = opened->openResult;
    if (sqlite3* handle = connection.handle.get()) {
        sqlite3_set_authorizer(handle, noteStatement, &connection);
        sqlite3_update_hook(handle, noteRow, &connection);
    }
    connection.stampWhenLeft = stampOf(path);
    return std::move(opened->fault);
}

void DBUtil::releaseFiles() {
    openedAhead.reset();
    ++epoch;
    std::erase_if(connections, [](const auto& file) { return file.second.accesses == 0; });
}

int DBUtil::initDB(const std::string& path) {
    keepOpenedAhead(path);
    const auto file = connections.try_emplace(path).first;
    Connection& connection = file->second;
    if (connection.accesses == 0 && (!connection.handle || connection.stampWhenLeft != stampOf(path))) {
        connection.inserts.clear();
        connection.queries.clear();
        connection = {};
        ++epoch;
        connection.openResult = database_file::open(path, pageKey(), connection.handle);
        if (sqlite3* opened = connection.handle.get()) {
            sqlite3_set_authorizer(opened, noteStatement, &connection);
            sqlite3_update_hook(opened, noteRow, &connection);
        }
    }
    ++connection.accesses;
    accesses.push_back({file});
    pDB = connection.handle.get();
    return connection.openResult;
}

void DBUtil::closeDB() {
    if (accesses.empty()) return;
    rollbackTransaction();

    auto& [path, connection] = *accesses.back().file;
    if (--connection.accesses == 0 && pDB) {
        if (!sqlite3_get_autocommit(pDB)) {
            sqlite3_exec(pDB, "ROLLBACK", nullptr, nullptr, nullptr);
            ++epoch;
        }
        connection.stampWhenLeft = stampOf(path);
    }
    accesses.pop_back();
    pDB = accesses.empty() ? nullptr : currentConnection().handle.get();
}

void DBUtil::beginTransaction() {
    if (!accesses.empty() && !accesses.back().inTransaction) accesses.back().inTransaction = openSavepoint();
}

bool DBUtil::endTransaction() { return finishTransaction(true); }
void DBUtil::rollbackTransaction() { finishTransaction(false); }

void DBUtil::loseTransaction() {
    if (accesses.empty() || !accesses.back().inTransaction) return;
    Connection& connection = currentConnection();
    finishTransaction(false);
    if (connection.transactions > 0) connection.transactionLost = true;
}
bool DBUtil::inTransaction() { return !accesses.empty() && currentConnection().transactions > 0; }

bool DBUtil::excSql(const std::string& statement) {
    const int result = execute(statement);
    if (result != SQLITE_OK)
        engine::logError("插入记录失败，错误码:{} ，错误原因:{} sql={}", result, errMsg, statement);
    return result == SQLITE_OK;
}

bool DBUtil::excBound(std::string_view statement, std::span<const sql::Value> values) {
    if (!pDB) return false;
    Connection& connection = currentConnection();
    const sql::PreparedInserts::Outcome outcome = connection.inserts.runBound(pDB, statement, values);
    errMsg = outcome.message;
    if (outcome.result != SQLITE_OK) {
        noteFailure(outcome.result);
        engine::logError("The statement failed, error {}: {} sql={}", outcome.result, errMsg, statement);
    }
    connection.lastResult = outcome.result;
    return outcome.result == SQLITE_OK;
}

DBUtil::FailuresAllowed::FailuresAllowed() { ++failuresAllowed; }
DBUtil::FailuresAllowed::~FailuresAllowed() { --failuresAllowed; }

std::uint64_t DBUtil::writeEpoch() { return epoch; }
std::uint64_t DBUtil::failures() { return failedStatements; }

std::uint64_t DBUtil::writesTo(const std::string& table) {
    if (accesses.empty()) return 0;
    const auto& writes = currentConnection().tableWrites;
    const auto known = writes.find(table);
    return known == writes.end() ? 0 : known->second;
}

const DBUtil::WriteCounts& DBUtil::writeCounts() {
    static const WriteCounts none;
    return accesses.empty() ? none : currentConnection().tableWrites;
}

bool DBUtil::excSqlTogether(const sql::Statements& statements) {
    return openSavepoint() && closeSavepoint(std::ranges::all_of(statements, excSql));
}

int DBUtil::insertData(const std::string& statement) { return execute(statement); }
int DBUtil::updateData(const std::string& statement) { return execute(statement); }
int DBUtil::deleteData(const std::string& statement) { return execute(statement); }

void DBUtil::createTable(const std::string& statement, const std::string& table) {
    if (!tableIsExist(table)) execute(statement);
}

void DBUtil::deleteTable(const std::string& statement, const std::string& table) {
    if (tableIsExist(table)) execute(statement);
}

// Asked of the schema that the connection holds in memory, where a query of the catalogue would read it anew: the
// commits ask it of a few tables each time. A view does not count.
bool DBUtil::tableIsExist(const std::string& table) {
    return pDB && sqlite3_table_column_metadata(pDB, "main", table.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                                nullptr) == SQLITE_OK;
}

bool DBUtil::checkColumnExist(const std::string& table, const std::string& column) {
    return pDB && sqlite3_table_column_metadata(pDB, nullptr, table.c_str(), column.c_str(), nullptr, nullptr, nullptr,
                                                nullptr, nullptr) == SQLITE_OK;
}

int DBUtil::getDataCount(const std::string& query) {
    int count = 0;
    execute(query, loadRecordCount, &count);
    return count;
}

int DBUtil::getDataInfo(const std::string& query, RowReader reader, void* context) {
    return execute(query, reader, context);
}

sql::Rows DBUtil::searchData(const std::string& query) { return trySearchData(query).value_or(sql::Rows{}); }

std::optional<sql::Rows> DBUtil::trySearchData(const std::string& query) {
    sql::Rows rows;
    std::string error;
    const int result = search(query, error, rows);
    if (result == SQLITE_OK) return rows;
    engine::logError("查询失败，错误码:{}，错误原因:{}", result, error);
    return std::nullopt;
}
