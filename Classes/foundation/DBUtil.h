#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "foundation/PreparedInserts.h"
#include "foundation/SqlStatements.h"

struct sqlite3;

/// The one handle to the encrypted database files; engine thread only. Integer results are SQLite result codes.
///
/// An access runs from `initDB` to `closeDB`, which `sql::Access` and `sql::Transaction` pair for you. Accesses nest.
/// Keying a connection is slow, so it is kept behind the handle between accesses: call `releaseFiles` before a
/// database file is overwritten, deleted or uploaded.
class DBUtil {
public:
    using RowReader = int (*)(void* context, int columnCount, char** values, char** columnNames);

    DBUtil() = delete;

    // Files (DBUtil.cpp, DBUtilFiles.cpp)

    /// Creates a missing file and encrypts a plain one. An encrypted file is left alone, with a non-zero result.
    static int setUpDB(const std::string& path);
    static void deleteDBKey(const std::string& path, const void* key, int keyLength);  ///< The game never calls it.
    /// Closes the kept connections that no access is using.
    static void releaseFiles();
    static std::string pageKey();  ///< the host setting "pageKey"
    /// Whether the file opens with the page key, is whole and can be written to; logs why not. It changes nothing.
    static bool isUsable(const std::string& path);
    /// Keys a connection to the file, which is encrypted already, and checks it as `isUsable` does, on a thread of its
    /// own: deriving the page key is slow, and the launch has other work meanwhile. The first of `isUsable`, `initDB`
    /// or `releaseFiles` waits for it; the first two go on with that connection and what the check found. Nothing is
    /// started for a file that is not encrypted, or while another opening is under way.
    static void openAhead(const std::string& path);
    /// Drops from the save at `path` all that is not the game's: every trigger and view, which the game never makes,
    /// every table that is not among `gameTables`, and every index that is not among `gameIndexes` (index to its
    /// table) on the table named there (those that SQLite makes for a table's keys stay with it). Answers whether
    /// nothing foreign is left.
    [[nodiscard]] static bool keepOnlyGameSchema(const std::string& path,
                                                 const std::set<std::string, std::less<>>& gameTables,
                                                 const std::map<std::string, std::string, std::less<>>& gameIndexes);

    // Accesses (DBUtil.cpp)

    static int initDB(const std::string& path);
    static void closeDB();  ///< rolls back a transaction that this access left unfinished
    /// The outermost operation on the game's save, as it opens, takes the save's write lock and reads it, so that it
    /// knows whether it can be read and written (`operationReadable`, `operationWritable`). When another program's
    /// write is under way, it opens for reading alone. A lock that the wait could not outlast is not waited for again
    /// by the read that follows. `whole` takes the save from other programs' reads as well, so that its commit cannot
    /// be kept waiting by one: while another program reads it, such an operation opens for reading alone.
    static void beginTransaction(bool whole = false);
    [[nodiscard]] static bool endTransaction();  ///< false when there was none, or when it could not be committed
    /// How a transaction ended that was to be kept.
    enum class Ended {
        Kept,
        Refused,  ///< the file could not keep it, or a statement of it failed
        /// Another program's lock refused a statement of it, or the commit itself.
        Held,
    };
    /// `endTransaction`, or with `keep` false `rollbackTransaction`, answering why it was not kept: held when a
    /// statement of it failed for another's lock.
    [[nodiscard]] static Ended endOperation(bool keep = true);
    static void rollbackTransaction();
    /// Rolls back the open access's transaction, as `rollbackTransaction` does; within another, that one then keeps
    /// nothing either.
    static void loseTransaction();
    /// Whether the operation open on the game's save read it as it opened, which takes the save's shared lock: then
    /// every read of it until the operation ends can be made. False while another program holds it locked, and outside
    /// an operation.
    static bool operationReadable();
    /// Whether no other program held the game's save against the writes of the operation open on it, as it opened:
    /// it then holds the save's write lock until it ends. False while another program's write is under way or it holds
    /// the save exclusively, and outside an operation. A device that refuses writes does not make it false.
    static bool operationWritable();
    /// Said by a reader that turns a failed read of the file at `path` into its fallback value (a column's `get`, a
    /// count, rows, whether a table exists): inside an operation on the game's save the check build stops there, naming
    /// the callers, as at a write outside an operation, since the operation would decide on a value that the save never
    /// gave. An operation asks `operationReadable` (`sql::Transaction::readable`) instead, before it decides.
    static void fallbackTaken(const std::string& path, std::string_view what);
    /// Whether the open access is to the game's save.
    static bool onGameSave();
    /// Whether the open access's file is inside a transaction, which a write would then join.
    static bool inTransaction();

    // Statements on the open access (DBUtil.cpp)

    // A statement that fails inside a transaction, a read as well as a write, makes its commit answer false and keep
    // nothing, however it was run.

    [[nodiscard]] static bool excSql(const std::string& statement);  ///< logs a failure
    /// SQLite's result code of a statement that succeeded.
    static constexpr int kSucceeded = 0;
    /// Each runs one statement as `excSql` does, but answers its result code and logs nothing.
    [[nodiscard]] static int insertData(const std::string& statement);
    [[nodiscard]] static int updateData(const std::string& statement);
    [[nodiscard]] static int deleteData(const std::string& statement);
    /// Runs a statement with `?` for each of `values`, compiled once for the connection; logs a failure.
    [[nodiscard]] static bool excBound(std::string_view statement, std::span<const sql::Value> values);
    /// While one lives, the statements that fail are still logged and counted, but cost the transaction around them
    /// nothing, SQLite having undone each of them alone: for statements that may fail by design, such as an upgrade's
    /// column that a save already holds. A file or a transaction that SQLite gave up is lost all the same.
    class FailuresAllowed {
    public:
        FailuresAllowed();
        ~FailuresAllowed();
        FailuresAllowed(const FailuresAllowed&) = delete;
        FailuresAllowed& operator=(const FailuresAllowed&) = delete;
    };
    /// The path of the game's save, which `DataController` answers, as its file name changes with the account.
    static inline std::string (*gameSavePath)() = nullptr;
    /// Every write to the game's save belongs to an operation, inside its transaction (`sql::Transaction`); the check
    /// build stops at one made while none is open, naming its table, the statement and the callers. While one of these
    /// lives, such writes are taken for a test that prepares the save, or acts as the caller of what it tries: only the
    /// tests' support makes one (tests/support/driver/PreparingSave.cpp), which the game does not link. The driver's
    /// veteran and the soak's cheats are such preparations.
    class PreparingSave {
    public:
        PreparingSave();
        ~PreparingSave();
        PreparingSave(const PreparingSave&) = delete;
        PreparingSave& operator=(const PreparingSave&) = delete;
        /// Whether writes outside an operation are a test's now.
        static bool any() { return living_ > 0 && gamePlaying_ == 0; }

        /// While the game itself plays, as the frames, touches and scenes that a test's driver plays for it, what it
        /// writes is the game's, whoever prepared the save.
        class GamePlays {
        public:
            GamePlays() { ++gamePlaying_; }
            ~GamePlays() { --gamePlaying_; }
            GamePlays(const GamePlays&) = delete;
            GamePlays& operator=(const GamePlays&) = delete;
        };

    private:
        static inline int living_ = 0;
        static inline int gamePlaying_ = 0;
    };
    /// Asks the game's save, outside any operation and without waiting for a lock, whether it can be read just now: a
    /// probe that may be made each frame while another program holds it.
    static bool saveReadableNow();
    /// Changes whenever a file may hold other rows than this process last wrote to it: each time a connection is
    /// opened or closed, and each time a transaction is rolled back.
    static std::uint64_t writeEpoch();
    /// How many statements have failed in this process, on any file: a step that notes it before and after itself
    /// can tell whether every statement of its own succeeded.
    static std::uint64_t failures();
    /// How often a table of the open access was written to, dropped or altered since its connection was opened, by
    /// any statement at all. A writer that notes this after its own writes can tell whether anyone else wrote since.
    static std::uint64_t writesTo(const std::string& table);
    using WriteCounts = std::map<std::string, std::uint64_t, std::less<>>;
    /// `writesTo` of every table that has been written to on the connection of the open access.
    static const WriteCounts& writeCounts();
    /// When it is missing. The game never calls it: its tables are made from their declarations (`sql::Table`).
    static void createTable(const std::string& statement, const std::string& table);
    static void deleteTable(const std::string& statement, const std::string& table);  ///< when it exists
    /// Runs the statements so that all of them take effect or none.
    [[nodiscard]] static bool excSqlTogether(const sql::Statements& statements);
    /// Runs each statement, whatever becomes of the others, but the two of a transfer (`makeTransferSql`) together;
    /// each that fails is logged, with ten lines of the batch's name after it. False when one failed.
    [[nodiscard]] static bool excSqlEach(const sql::Statements& statements, std::string_view batchName);
    /// Runs `run` in a savepoint of its own, which keeps what it wrote unless the file could not: then it answers
    /// false, as when `run` did. The savepoint is no operation's transaction, as a batch's is not.
    [[nodiscard]] static bool inSavepoint(const std::function<bool()>& run);

    /// Whether the file has the table; nothing when the save could not be read to tell, as while another program
    /// holds it, which is not a table missing.
    static std::optional<bool> tableExists(const std::string& table);
    /// `tableExists`, with a save that could not be read taken for a table missing.
    static bool tableIsExist(const std::string& table);
    /// Whether the table has the column; nothing when the save could not be read to tell, as while another program
    /// holds it, which is not a column missing. A table that is not there has no column.
    static std::optional<bool> columnExists(const std::string& table, const std::string& column);
    /// `columnExists`, with a save that could not be read taken for a column missing.
    static bool checkColumnExist(const std::string& table, const std::string& column);
    /// Whether a statement failed only because its table or column is not in the file, as in a new save or one older
    /// than the column: what it asked for is absent from the save, rather than unreadable. Such a read is not logged.
    static bool isMissingFromSchema(int result, std::string_view message);
    static int getDataCount(const std::string& query);  ///< first column of the last row
    static int getDataInfo(const std::string& query, RowReader reader, void* context);
    /// The same for a query with `?` for each of `values`, compiled once for the connection: for what comes from
    /// outside the statement, such as a table's name.
    static int getDataInfo(const std::string& query, std::span<const sql::Value> values, RowReader reader,
                           void* context);
    static sql::Rows searchData(const std::string& query);
    /// Nothing when the query failed.
    static std::optional<sql::Rows> trySearchData(const std::string& query);
    /// The same, but a table or column that the file lacks holds no rows (`isMissingFromSchema`), and is not logged.
    static std::optional<sql::Rows> tryReadData(const std::string& query);

    static sqlite3* pDB;        ///< empty outside an access
    static std::string errMsg;  ///< of the last statement; empty when it succeeded

private:
    /// Gives a new or plain file its first encrypted page, which a table made and dropped at once writes.
    static int writeFirstPage(const std::string& path);
    /// Keeps the connection that `openAhead` opened on the file, once it is ready, and answers what its check found;
    /// nothing when no opening of that file was under way.
    static std::optional<std::string> keepOpenedAhead(const std::string& path);
};
