#pragma once

#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "foundation/SqlStatements.h"

/// Running statements on the game database and reading their rows.
///
///     sql::run(sql::update("skill", {{"level", level}, {"name", name}}, sql::equals("id", id)));
///     for (const sql::Row& row : sql::query(sql::select("skill"))) levels.push_back(row.getInt("level"));
namespace sql {

// Whole accesses to the game database. They may be used inside another access or transaction.

[[nodiscard]] bool run(const std::string& statement);
/// False when a statement failed. Alone, the batch is a transaction that keeps the statements that succeeded; within
/// another, a failure costs that one its commit.
[[nodiscard]] bool run(const Statements& batch);
Rows query(const std::string& statement);
/// Like `query`, but tells a failed query from one without rows.
std::optional<Rows> tryQuery(const std::string& statement);
/// The same for what a decision stands on: a table or column that the save lacks holds no rows, as in a new save,
/// and only a query that the save could not answer just now, as while another program holds it locked, gives nothing.
std::optional<Rows> tryRead(const std::string& statement);
std::optional<Row> firstRow(const std::string& statement);

/// Keeps a database file of the writable directory in `DBUtil`'s handle for the length of a scope.
class Access {
public:
    Access();  ///< the game database
    explicit Access(std::string_view fileName);
    ~Access();

    Access(const Access&) = delete;
    Access& operator=(const Access&) = delete;
};

/// Makes every access to the file within its scope one transaction. What the scope wrote is kept only once `commit`
/// has answered true: a scope left without it, by a return or an exception, keeps nothing. Scopes nest.
///
///     sql::Transaction together;
///     ...
///     if (!together.commit()) return Outcome::NotSaved;
///
/// A scope ends either committed or abandoned, unless an exception leaves it. The check build stops at once where one
/// is left otherwise, outermost or inner, since that is a commit forgotten on the way out; other builds keep nothing of
/// it, and an inner one left so costs the scope around it its commit too. An inner scope abandoned, or left by an
/// exception, takes back only its own part: the function that abandoned it answers for that.
class Transaction {
public:
    /// the game database
    explicit Transaction(std::source_location openedAt = std::source_location::current());
    explicit Transaction(std::string_view fileName, std::source_location openedAt = std::source_location::current());
    ~Transaction();

    /// Nothing written within this scope will be kept, even by a later `commit`.
    void abandon() { abandoned_ = true; }
    /// Commits what the scope wrote at once and answers whether the file kept it; when not, nothing of it is kept.
    /// The end of the scope then does nothing more. Within an outer scope, what is kept stands or falls with it.
    [[nodiscard]] bool commit();
    /// Whether a scope around this one holds the transaction: that one then answers for what this one kept.
    bool nested() const { return nested_; }
    /// Whether the save could be read as the operation opened: the outermost one on the game's save takes its shared
    /// lock then, so that every read until the end can be made. An operation that decides on the save asks this once,
    /// before it decides anything, and is refused when it is false.
    bool readable() const;
    /// After a commit that answered false: whether it was because another program held the save locked, so that the
    /// save could not be read or take the writes just now, rather than because it could not keep them.
    bool unreadable() const { return unreadable_; }

private:
    Access access_;
#ifdef TOLM_STOP_AT_OPEN_TRANSACTION
    std::string fileName_;
    std::source_location openedAt_;
#endif
    int exceptionsAtStart_ = 0;
    bool nested_ = false;
    bool abandoned_ = false;
    bool finished_ = false;
    bool unreadable_ = false;
};

}  // namespace sql
