#include "foundation/DBUtil.h"

#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

#ifdef TOLM_STOP_AT_OPEN_TRANSACTION
#include <execinfo.h>
#include <sanitizer/common_interface_defs.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#endif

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
    /// A statement of the running transaction failed because another connection or program held the file locked.
    bool lostToLock = false;
    int lastResult = SQLITE_OK;
    /// `pagesTouched` before the running statement.
    std::int64_t pagesTouched = 0;
    DBUtil::WriteCounts tableWrites;
    /// Whether this is the game's save, whose every write belongs to an operation.
    bool gameSave = false;
    /// How many of the accesses to it are inside an operation's transaction (`beginTransaction`); a batch's or a
    /// statement's own savepoint is none.
    int operations = 0;
    /// Whether the operation open on it read the file as it opened, and so holds it readable until its end.
    bool operationReadable = false;
    /// Whether, as it opened, no other program held the file against its writes.
    bool operationWritable = false;
    /// Whether the operation took the file's write lock as it opened (`BEGIN IMMEDIATE`), so that its savepoint's
    /// release is followed by the commit of that transaction.
    bool holdsWriteLock = false;
    /// The table that the running statement wrote while no operation was open on the save; empty when none.
    std::string loneWrite;
    /// The table or view that the statement being compiled drops, as its drop asks next whether its rows may go.
    std::string dropping;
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
/// Writes that the file's own set-up makes, before the game has any table.
int settingUp = 0;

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

/// What the running statement waits for, while it runs.
std::optional<database_file::Wanting> statementWants;
/// While the opening operation asks whether the save can be read, once its write lock could not be had.
bool askingOnly = false;

Connection& currentConnection() { return accesses.back().file->second; }

/// A write to the main database of the game's save while no operation is open on it, which the check build reports.
/// Making a table or an index where it is missing writes only the schema's entry of it, which holds nothing of the
/// player's: that is no write to the save in this sense, though dropping or altering one is.
void noteLoneWrite(Connection& connection, const char* database, std::string_view table) {
    if (!connection.gameSave || connection.operations > 0 || settingUp > 0 || !connection.loneWrite.empty()) return;
    if (database && std::string_view(database) != "main") return;
    if (table == "sqlite_master" || table == "sqlite_schema") return;
    connection.loneWrite = table;
}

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
int noteStatement(void* connection, int action, const char* first, const char* second, const char* database,
                  const char*) {
    [[maybe_unused]] const std::string dropping = std::exchange(static_cast<Connection*>(connection)->dropping, {});
    switch (action) {
        case SQLITE_CREATE_TABLE:
            if (first) countWrite(connection, first);
            break;
        case SQLITE_DROP_VIEW:
        case SQLITE_DROP_TEMP_TABLE:
        case SQLITE_DROP_TEMP_VIEW:
            if (first) static_cast<Connection*>(connection)->dropping = first;
            break;
        case SQLITE_DROP_TABLE:
            if (first) static_cast<Connection*>(connection)->dropping = first;
            [[fallthrough]];
        case SQLITE_INSERT:
        case SQLITE_UPDATE:
        case SQLITE_DELETE:
            if (first) countWrite(connection, first);
            if (first) noteLoneWrite(*static_cast<Connection*>(connection), database, first);
#ifdef TOLM_STOP_AT_OPEN_TRANSACTION
            // A compiled statement that runs again is not seen here, and a delete of every row would empty its table
            // at once, out of sight of the row hook too. So on the save such a delete goes row by row, and each time
            // it runs the row hook sees it, as it sees every other write. A drop asks too whether the rows of the
            // schema and of what it drops may go, and this answer would skip it: those are left alone.
            if (action == SQLITE_DELETE && first && first != dropping &&
                !std::string_view(first).starts_with("sqlite_") && static_cast<Connection*>(connection)->gameSave)
                return SQLITE_IGNORE;
#endif
            break;
        case SQLITE_ALTER_TABLE:
        // A trigger changes what the next write to its table does, so what a writer remembers of it counts no more.
        case SQLITE_CREATE_TRIGGER:
        case SQLITE_DROP_TRIGGER:
            if (second) countWrite(connection, second);
            if (second) noteLoneWrite(*static_cast<Connection*>(connection), database, second);
            break;
        case SQLITE_DROP_INDEX:
            if (second) noteLoneWrite(*static_cast<Connection*>(connection), database, second);
            break;
        default: break;
    }
    return SQLITE_OK;
}

/// And each row that a compiled statement changes when it runs again.
void noteRow(void* connection, int, const char* database, const char* table, sqlite3_int64) {
    if (!table) return;
    countWrite(connection, table);
    noteLoneWrite(*static_cast<Connection*>(connection), database, table);
}

#ifdef TOLM_STOP_AT_OPEN_TRANSACTION
/// Whether the check build stops at a write outside an operation, or, set false in a working copy, only reports each
/// way of reaching one, to list at once all that a change of the writers left outside.
constexpr bool kStopAtLoneWrite = true;
/// The same for a failed read taken for its fallback inside an operation.
constexpr bool kStopAtFallback = true;

/// Whether a frame of the stack belongs to the doors to the database, or to the libraries below them, rather than to
/// the game that called them.
bool isDoor(std::string_view file) {
    constexpr std::string_view kDoors[] = {
        "foundation/DBUtil",    "foundation/Sql",      "foundation/DataControllerDatabase",
        "foundation/Prepared",  "foundation/KeptRows", "foundation/SingleRowTable",
        "foundation/TwinTable", "state/Column",        "/usr/",
    };
    return file.empty() ||
           std::ranges::any_of(kDoors, [&](std::string_view door) { return file.find(door) != file.npos; });
}

/// A function's name without its parameters, nor the anonymous namespace.
std::string shortName(std::string name) {
    for (const std::string_view anonymous : {"(anonymous namespace)::", "{lambda"})
        for (auto at = name.find(anonymous); at != name.npos; at = name.find(anonymous))
            name.replace(at, anonymous.size(), anonymous[0] == '{' ? "{" : "");
    if (const auto parameters = name.find('('); parameters != name.npos && parameters > 0) name.resize(parameters);
    return name;
}

/// The game's frames that led to the statement, innermost first ("function (file:line) < caller (file:line) ..."),
/// then the test that called them, if one did: `most` of them.
std::string callersOf(void* const* frames, int count, int most = 7) {
    std::string callers;
    int named = 0;
    std::string last;
    for (int frame = 1; frame < count && named < most; ++frame) {
        char function[1024] = "", file[512] = "", line[32] = "";
        void* pc = static_cast<char*>(frames[frame]) - 1;
        __sanitizer_symbolize_pc(pc, "%f", function, sizeof function);
        __sanitizer_symbolize_pc(pc, "%s", file, sizeof file);
        __sanitizer_symbolize_pc(pc, "%l", line, sizeof line);
        std::string_view source = file;
        const std::string name = shortName(function);
        if (name.rfind("testing::", 0) == 0 || name == "main") break;
        if (isDoor(source) || source.find("sanitizer") != source.npos || std::string_view(line) == "0") continue;
        // A template's or a wrapper's frames that repeat the function's name say nothing more.
        if (name == std::exchange(last, name)) continue;
        const auto classes = source.find("Classes/"), tests = source.find("tests/");
        if (classes != source.npos) source.remove_prefix(classes + 8);
        if (tests != source.npos) source.remove_prefix(tests);
        callers += fmt::format("{}{} ({}:{})", named++ ? " < " : "", name, source, line);
        // The test's own frame says enough of what it called.
        if (tests != source.npos && classes == source.npos) break;
    }
    return callers.empty() ? "an unknown caller" : callers;
}
#endif

/// After each statement on the open access: a write that it made to the save while no operation was open there is a
/// fault of the caller's, since every write to the save belongs to one operation. The check build names the caller and
/// the statement, and stops there. The stack is walked only then, so that a statement that wrote nothing alone costs no
/// more than the look at its connection.
void checkLoneWrite(Connection& connection, [[maybe_unused]] std::string_view statement) {
    if (connection.loneWrite.empty()) return;
    [[maybe_unused]] const std::string table = std::exchange(connection.loneWrite, {});
#ifdef TOLM_STOP_AT_OPEN_TRANSACTION
    if (DBUtil::PreparingSave::any()) return;
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    static std::set<std::vector<void*>> seenStacks;
    if (!seenStacks.emplace(frames, frames + count).second) return;
    const std::string callers = callersOf(frames, count);
    static std::set<std::string, std::less<>> seenCallers;
    if (!seenCallers.insert(callers).second) return;
    std::string shown(statement.substr(0, 240));
    std::ranges::replace(shown, '\n', ' ');
    std::fprintf(stderr, "A write to the save outside any operation: table %s, by %s; statement: %s\n", table.c_str(),
                 callers.c_str(), shown.c_str());
    std::fflush(stderr);
    if (kStopAtLoneWrite) std::abort();
#endif
}

/// A read that failed, of the save while an operation is open on it, was taken for its fallback: what the operation
/// decides on it stands on a value that the save never gave. The check build names the callers and the query, and
/// stops there, as at a write outside an operation; a table or column that the save lacks is no failure.
void noteFallback(const Connection& connection, [[maybe_unused]] std::string_view query) {
    if (!connection.gameSave || connection.operations == 0 || failuresAllowed > 0) return;
#ifdef TOLM_STOP_AT_OPEN_TRANSACTION
    if (DBUtil::PreparingSave::any()) return;
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    // A screen's read inside an operation is far from the operation that opened it, which the longer chain reaches.
    const std::string callers = callersOf(frames, count, 14);
    static std::set<std::string, std::less<>> seenCallers;
    if (!seenCallers.insert(callers).second) return;
    std::string shown(query.substr(0, 240));
    std::ranges::replace(shown, '\n', ' ');
    std::fprintf(stderr,
                 "A read of the save that failed inside an operation was taken for its fallback, by %s; read: %s\n",
                 callers.c_str(), shown.c_str());
    std::fflush(stderr);
    if (kStopAtFallback) std::abort();
#endif
}

/// A statement that fails costs the running transaction its commit, unless failures are allowed where it runs: SQLite
/// has undone that statement alone, but the operation around it did not happen as written. A read counts as a write
/// does, since what the operation went on to write stood on rows that it never saw.
void noteFailure(int result) {
    ++failedStatements;
    auto& [path, connection] = *accesses.back().file;
    if (result == SQLITE_BUSY || result == SQLITE_LOCKED) connection.lostToLock = true;
    const bool storageFault = database_file::isStorageFault(result);
    if (storageFault && !connection.transactionLost && result != connection.lastResult)
        engine::logError("Nothing could be saved to or read from {}: {}", path, sqlite3_errstr(result));
    if (connection.transactions == 0) return;

    const bool givenUp = sqlite3_get_autocommit(DBUtil::pDB);
    if (givenUp) sqlite3_exec(DBUtil::pDB, "BEGIN TRANSACTION", nullptr, nullptr, nullptr);
    if (givenUp || storageFault || failuresAllowed == 0) connection.transactionLost = true;
}

/// How many pages of the file the connection has looked at, in its cache or on the disk, and written.
std::int64_t pagesTouched(sqlite3* handle) {
    std::int64_t touched = 0;
    for (const int counter : {SQLITE_DBSTATUS_CACHE_HIT, SQLITE_DBSTATUS_CACHE_MISS, SQLITE_DBSTATUS_CACHE_WRITE}) {
        int current = 0, highest = 0;
        if (sqlite3_db_status(handle, counter, &current, &highest, 0) == SQLITE_OK) touched += current;
    }
    return touched;
}

/// A statement that reached the file's pages held a lock of it, so it tells the file's wait that the file was free
/// again. One that reached none, as a savepoint opened or released with nothing in it, took no lock and tells nothing.
void noteResult(const std::string& path, Connection& connection, int result) {
    statementWants.reset();
    connection.lastResult = result;
    if (!DBUtil::pDB || result == SQLITE_BUSY || result == SQLITE_LOCKED) return;
    if (pagesTouched(DBUtil::pDB) != connection.pagesTouched) database_file::lockSeenFree(path);
}

/// Before each statement on the open access, for `noteResult`.
/// Inside an operation that opened without the write lock, since another program held the file, a statement waits
/// as a write does: only a write needs a lock then, and it does not wait again for a lock that the opening waited for.
void noteStart() {
    if (!DBUtil::pDB) return;
    Connection& connection = currentConnection();
    connection.pagesTouched = pagesTouched(DBUtil::pDB);
    const bool heldAgainstWrites = connection.gameSave && connection.operations > 0 && !connection.operationWritable;
    statementWants.emplace(askingOnly          ? database_file::Lock::Asking
                           : heldAgainstWrites ? database_file::Lock::Writing
                                               : database_file::Lock::Reading);
}

void noteResult(int result) { noteResult(accesses.back().file->first, currentConnection(), result); }

/// A query that failed, named with its file and SQLite's message: the one line that the log gives each failed read.
void logFailedQuery(int result, std::string_view error, std::string_view query) {
    const std::string_view path = accesses.empty() ? std::string_view("no open file") : accesses.back().file->first;
    engine::logError("查询失败，错误码:{}，错误原因:{} sql={} file={}", result, error, query, path);
}

/// The same for a read of a single value or count, which leaves a table or column that the file lacks unlogged: what
/// it asked for is absent, and its caller takes the fallback.
void logFailedRead(int result, std::string_view error, std::string_view query) {
    if (!DBUtil::isMissingFromSchema(result, error)) logFailedQuery(result, error, query);
}

int execute(const std::string& statement, std::string& error, DBUtil::RowReader reader, void* context) {
    if (!DBUtil::pDB) {
        error = sqlite3_errstr(SQLITE_MISUSE);
        return SQLITE_MISUSE;
    }
    int result = SQLITE_OK;
    Connection& connection = currentConnection();
    noteStart();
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
    noteResult(result);
    checkLoneWrite(connection, statement);
    return result;
}

int execute(const std::string& statement, DBUtil::RowReader reader = nullptr, void* context = nullptr) {
    return execute(statement, DBUtil::errMsg, reader, context);
}

// Transactions are savepoints, because these nest: the outermost one commits when it is released.
bool openSavepoint() {
    Connection& connection = currentConnection();
    if (connection.transactions == 0) connection.lostToLock = false;
    if (execute("SAVEPOINT access") != SQLITE_OK) return false;
    ++connection.transactions;
    return true;
}

/// The release of the outermost savepoint of a transaction begun with the write lock, which then commits it.
int commitWithWriteLock(const std::string& path) {
    const database_file::Wanting writing(database_file::Lock::Writing);
    const int result = sqlite3_exec(DBUtil::pDB, "COMMIT", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        DBUtil::errMsg = sqlite3_errmsg(DBUtil::pDB);
        noteFailure(result);
    } else {
        database_file::lockSeenFree(path, database_file::Lock::Writing);
    }
    return result;
}

bool closeSavepoint(bool keep) {
    auto& [path, connection] = *accesses.back().file;
    const bool outermost = --connection.transactions == 0;
    const bool withWriteLock = outermost && std::exchange(connection.holdsWriteLock, false);
    if (keep && !connection.transactionLost) {
        if (execute("RELEASE access") == SQLITE_OK && (!withWriteLock || commitWithWriteLock(path) == SQLITE_OK))
            return true;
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

DBUtil::Ended finishTransaction(bool keep) {
    if (accesses.empty() || !std::exchange(accesses.back().inTransaction, false)) return DBUtil::Ended::Refused;
    Connection& connection = currentConnection();
    --connection.operations;
    if (closeSavepoint(keep)) return DBUtil::Ended::Kept;
    return connection.lostToLock ? DBUtil::Ended::Held : DBUtil::Ended::Refused;
}

/// Takes the write lock of the game's save for the operation that opens on it, when no transaction is open on its
/// connection: answers whether it was taken, and whether another's lock kept it from being taken. It is asked outside
/// any statement's count of failures, since only a write that the operation makes would need it. Taken `whole`, it is
/// the file's exclusive lock, which another program's read under way keeps from it as well.
struct WriteLock {
    bool taken = false;
    bool heldElsewhere = false;
};

WriteLock takeWriteLock(const std::string& path, bool whole) {
    if (!DBUtil::pDB || !sqlite3_get_autocommit(DBUtil::pDB)) return {};
    const database_file::Wanting writing(database_file::Lock::Writing);
    const int result =
        sqlite3_exec(DBUtil::pDB, whole ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) {
        database_file::lockSeenFree(path, database_file::Lock::Writing);
        return {true, false};
    }
    if (!sqlite3_get_autocommit(DBUtil::pDB)) sqlite3_exec(DBUtil::pDB, "ROLLBACK", nullptr, nullptr, nullptr);
    return {false, result == SQLITE_BUSY || result == SQLITE_LOCKED};
}

int loadRecordCount(void* count, int, char** values, char**) {
    if (values[0]) *static_cast<int*>(count) = toInt(values[0]);
    return 0;
}

constexpr const char* kTableQuery =
    "select count(type) from sqlite_master where type='table' and name = ? collate nocase";

/// A count's answer is true once a row's count is not 0.
int isExisted(void* exists, int, char** values, char**) {
    if (values[0]) *static_cast<bool*>(exists) = values[0][0] != '0';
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
    noteStart();
    const std::optional<sql::PreparedQueries::Outcome> outcome = connection.queries.run(DBUtil::pDB, query, rows);
    if (!outcome) {
        RowsRead read{rows, nullptr};
        return execute(query, error, searchDataCallback, &read);
    }
    error = outcome->message;
    if (outcome->result != SQLITE_OK) noteFailure(outcome->result);
    noteResult(outcome->result);
    checkLoneWrite(connection, query);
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
    connection.gameSave = gameSavePath && path == gameSavePath();
    return std::move(opened->fault);
}

void DBUtil::releaseFiles() {
    openedAhead.reset();
    ++epoch;
    std::erase_if(connections, [](const auto& file) { return file.second.accesses == 0; });
}

int DBUtil::writeFirstPage(const std::string& path) {
    int result = initDB(path);
    ++settingUp;
    if (result == SQLITE_OK)
        result = execute("begin; create table if not exists test(tid integer); drop table test; commit;");
    --settingUp;
    closeDB();
    return result;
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
        connection.gameSave = gameSavePath && path == gameSavePath();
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

void DBUtil::beginTransaction(bool whole) {
    if (accesses.empty() || accesses.back().inTransaction) return;
    auto& [path, connection] = *accesses.back().file;
    const bool opensOperation = connection.operations == 0 && connection.gameSave;
    // The outermost operation on the save takes its write lock first, so that another program's write under way is
    // known before anything is decided; when that lock is held elsewhere, it opens to read alone.
    WriteLock writeLock;
    if (opensOperation && connection.transactions == 0) writeLock = takeWriteLock(path, whole);
    if (opensOperation) connection.holdsWriteLock = writeLock.taken;
    accesses.back().inTransaction = openSavepoint();
    if (!accesses.back().inTransaction) {
        if (std::exchange(connection.holdsWriteLock, false)) sqlite3_exec(pDB, "ROLLBACK", nullptr, nullptr, nullptr);
        return;
    }
    ++connection.operations;
    if (!opensOperation) return;
    // Then it reads the save, which takes its shared lock: the operation knows there whether the save can be read, and
    // holds it readable until it ends. The read only asks, so its failure costs the operation nothing: one that writes
    // nothing, as a run's whose changes wait in memory, is kept all the same. When the wait for the write lock has
    // passed, the read asks without waiting again.
    // An operation so held that gives itself up was refused for the lock.
    connection.operationWritable = !writeLock.heldElsewhere;
    if (writeLock.heldElsewhere) connection.lostToLock = true;
    {
        const FailuresAllowed asking;
        askingOnly = writeLock.heldElsewhere;
        connection.operationReadable = execute("select count(*) from sqlite_master") == SQLITE_OK;
        askingOnly = false;
    }
    if (!connection.operationReadable) connection.operationWritable = false;
}

bool DBUtil::endTransaction() { return finishTransaction(true) == Ended::Kept; }
DBUtil::Ended DBUtil::endOperation(bool keep) { return finishTransaction(keep); }
void DBUtil::rollbackTransaction() { finishTransaction(false); }

void DBUtil::loseTransaction() {
    if (accesses.empty() || !accesses.back().inTransaction) return;
    Connection& connection = currentConnection();
    finishTransaction(false);
    if (connection.transactions > 0) connection.transactionLost = true;
}
bool DBUtil::operationReadable() {
    if (!gameSavePath) return false;
    const auto save = connections.find(gameSavePath());
    return save != connections.end() && save->second.operations > 0 && save->second.operationReadable;
}

bool DBUtil::saveReadableNow() {
    if (!gameSavePath) return false;
    const bool opened = initDB(gameSavePath()) == SQLITE_OK;
    askingOnly = true;
    const bool readable = opened && execute("select count(*) from sqlite_master") == SQLITE_OK;
    askingOnly = false;
    closeDB();
    return readable;
}

bool DBUtil::operationWritable() {
    if (!gameSavePath) return false;
    const auto save = connections.find(gameSavePath());
    return save != connections.end() && save->second.operations > 0 && save->second.operationWritable;
}

void DBUtil::fallbackTaken(const std::string& path, std::string_view what) {
    if (const auto file = connections.find(path); file != connections.end()) noteFallback(file->second, what);
}

bool DBUtil::onGameSave() { return !accesses.empty() && currentConnection().gameSave; }

bool DBUtil::inTransaction() { return !accesses.empty() && currentConnection().transactions > 0; }

bool DBUtil::excSql(const std::string& statement) {
    const int result = execute(statement);
    if (result != SQLITE_OK)
        engine::logError("插入记录失败，错误码:{} ，错误原因:{} sql={}", result, errMsg, statement);
    return result == SQLITE_OK;
}

int DBUtil::insertData(const std::string& statement) { return execute(statement); }
int DBUtil::updateData(const std::string& statement) { return execute(statement); }
int DBUtil::deleteData(const std::string& statement) { return execute(statement); }

bool DBUtil::excBound(std::string_view statement, std::span<const sql::Value> values) {
    if (!pDB) return false;
    Connection& connection = currentConnection();
    noteStart();
    const sql::PreparedInserts::Outcome outcome = connection.inserts.runBound(pDB, statement, values);
    errMsg = outcome.message;
    if (outcome.result != SQLITE_OK) {
        noteFailure(outcome.result);
        engine::logError("The statement failed, error {}: {} sql={}", outcome.result, errMsg, statement);
    }
    noteResult(outcome.result);
    checkLoneWrite(connection, statement);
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

namespace {

constexpr int kFailureMarkerLines = 10;

/// Whether the two statements are the pair that `DataController::makeTransferSql` forms.
bool isTransfer(std::string_view first, std::string_view second) {
    constexpr std::string_view kDelete = "delete from ", kEnd = " ;";
    if (!first.starts_with(kDelete) || !first.ends_with(kEnd)) return false;
    const std::string_view target = first.substr(kDelete.size(), first.size() - kDelete.size() - kEnd.size());
    return second.starts_with(fmt::format("insert into {} (", target));
}

}  // namespace

bool DBUtil::excSqlEach(const sql::Statements& statements, std::string_view batchName) {
    bool allSucceeded = true;
    for (std::size_t next = 0; next < statements.size();) {
        const std::string& statement = statements[next++];
        const bool transfer = next < statements.size() && isTransfer(statement, statements[next]);
        if (transfer ? excSqlTogether({statement, statements[next++]}) : excSql(statement)) continue;

        allSucceeded = false;
        for (int line = 0; line < kFailureMarkerLines; ++line)
            engine::logInfo("---------------  {} have err ---------------", batchName);
    }
    return allSucceeded;
}

bool DBUtil::inSavepoint(const std::function<bool()>& run) {
    if (!openSavepoint()) return false;
    const bool succeeded = run();
    return closeSavepoint(true) && succeeded;
}

void DBUtil::createTable(const std::string& statement, const std::string& table) {
    if (!tableIsExist(table)) execute(statement);
}

void DBUtil::deleteTable(const std::string& statement, const std::string& table) {
    if (tableIsExist(table)) execute(statement);
}

// Table names are the same whatever the case of their letters, as the database takes them; a view does not count.
std::optional<bool> DBUtil::tableExists(const std::string& table) {
    if (!pDB) return std::nullopt;
    bool exists = false;
    const sql::Value name[] = {table};
    if (getDataInfo(kTableQuery, name, isExisted, &exists) != SQLITE_OK) return std::nullopt;
    return exists;
}

bool DBUtil::tableIsExist(const std::string& table) {
    const std::optional<bool> exists = tableExists(table);
    if (!exists && pDB) noteFallback(currentConnection(), kTableQuery);
    return exists.value_or(false);
}

std::optional<bool> DBUtil::columnExists(const std::string& table, const std::string& column) {
    // The table is looked up in the file first, a read as any other, which fails while another program holds the
    // save and otherwise brings the connection's memory of the schema up to the file's: the column is then looked up
    // in that memory, which would answer from an older schema, or a failure as a column missing, without that read.
    const std::optional<bool> tableThere = tableExists(table);
    if (!tableThere || !*tableThere) return tableThere;
    switch (sqlite3_table_column_metadata(pDB, nullptr, table.c_str(), column.c_str(), nullptr, nullptr, nullptr,
                                          nullptr, nullptr)) {
        case SQLITE_OK: return true;
        case SQLITE_ERROR: return false;
        default: return std::nullopt;
    }
}

bool DBUtil::checkColumnExist(const std::string& table, const std::string& column) {
    const std::optional<bool> exists = columnExists(table, column);
    if (!exists && pDB) noteFallback(currentConnection(), kTableQuery);
    return exists.value_or(false);
}

bool DBUtil::isMissingFromSchema(int result, std::string_view message) {
    return result == SQLITE_ERROR && (message.starts_with("no such table") || message.starts_with("no such column"));
}

int DBUtil::getDataCount(const std::string& query) {
    int count = 0;
    if (const int result = execute(query, loadRecordCount, &count); result != SQLITE_OK) {
        logFailedRead(result, errMsg, query);
        if (!isMissingFromSchema(result, errMsg) && pDB) noteFallback(currentConnection(), query);
    }
    return count;
}

int DBUtil::getDataInfo(const std::string& query, RowReader reader, void* context) {
    const int result = execute(query, reader, context);
    if (result != SQLITE_OK) logFailedRead(result, errMsg, query);
    return result;
}

int DBUtil::getDataInfo(const std::string& query, std::span<const sql::Value> values, RowReader reader, void* context) {
    if (!pDB) {
        errMsg = sqlite3_errstr(SQLITE_MISUSE);
        return SQLITE_MISUSE;
    }
    Connection& connection = currentConnection();
    noteStart();
    const sql::PreparedQueries::Outcome outcome = connection.queries.read(pDB, query, values, reader, context);
    errMsg = outcome.message;
    if (outcome.result != SQLITE_OK) {
        noteFailure(outcome.result);
        logFailedRead(outcome.result, errMsg, query);
    }
    noteResult(outcome.result);
    checkLoneWrite(connection, query);
    return outcome.result;
}

sql::Rows DBUtil::searchData(const std::string& query) {
    sql::Rows rows;
    std::string error;
    const int result = search(query, error, rows);
    if (result == SQLITE_OK) return rows;
    logFailedQuery(result, error, query);
    if (!isMissingFromSchema(result, error) && pDB) noteFallback(currentConnection(), query);
    return {};
}

std::optional<sql::Rows> DBUtil::trySearchData(const std::string& query) {
    sql::Rows rows;
    std::string error;
    const int result = search(query, error, rows);
    if (result == SQLITE_OK) return rows;
    logFailedQuery(result, error, query);
    return std::nullopt;
}

std::optional<sql::Rows> DBUtil::tryReadData(const std::string& query) {
    sql::Rows rows;
    std::string error;
    const int result = search(query, error, rows);
    if (result == SQLITE_OK) return rows;
    if (isMissingFromSchema(result, error)) return sql::Rows{};
    logFailedQuery(result, error, query);
    return std::nullopt;
}
