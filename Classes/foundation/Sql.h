#pragma once

#include <cstdint>
#include <iosfwd>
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

/// What a commit answers: whether the save kept the operation, and when not, why. Only a kept commit is true, so
/// that `if (!operation.commit()) return Outcome::NotSaved;` reads it.
class [[nodiscard]] Commit {
public:
    enum [[nodiscard]] Answer{
        Kept,
        /// The device refused it (full, failing, or a file that takes no writes), or the operation gave itself up.
        NotSaved,
        /// Another program held the save, by a read or a write lock of its own, so that the operation could not read
        /// what it stood on or keep what it wrote just now; nothing of it was kept.
        Held,
    };

    constexpr Commit(Answer answer) : answer_(answer) {}  // NOLINT(google-explicit-constructor): an answer's word
    /// A refusal met anew, counted so that it is told once however many of the callers tell it.
    static Commit refusal(Answer why);
    /// The count of the refusals met so far (`refusal`): a tell that is given no commit tells the last of them.
    static std::uint64_t refusalsMet();

    explicit operator bool() const { return answer_ == Kept; }
    bool kept() const { return answer_ == Kept; }
    bool notSaved() const { return answer_ == NotSaved; }
    bool held() const { return answer_ == Held; }
    Answer answer() const { return answer_; }
    /// Which refusal this is, as `refusalsMet` counted it; 0 for a kept commit or one made from a bare answer.
    std::uint64_t serial() const { return serial_; }

    friend bool operator==(Commit first, Commit second) { return first.answer_ == second.answer_; }
    friend void PrintTo(Commit commit, std::ostream* out);

private:
    Answer answer_;
    std::uint64_t serial_ = 0;
};

/// The word of an operation's outcome for a commit that was refused: `Outcome::Held` when another program held the
/// save, `Outcome::NotSaved` when the device refused it. The caller tells from that word (`tellSaveHeld`,
/// `tellNotSaved`), so that every refusal is told for what it was.
///
///     if (const sql::Commit kept = together.commit(); !kept) return sql::refusedAs<Outcome>(kept);
template <class Outcome>
constexpr Outcome refusedAs(Commit why) {
    return why.held() ? Outcome::Held : Outcome::NotSaved;
}

/// What an operation must be able to do with the save as it opens (`saveCycle::openedOrTold`).
enum class Needs {
    Reading,
    /// Reading, and writing what it decides.
    Writing,
};

/// What the outermost operation on the game's save keeps out as it opens, and until it ends (`Transaction`).
enum class Hold {
    /// Another program's writes. Its reads go on meanwhile, and one that lasts may keep the commit waiting, then out.
    Writes,
    /// Another program's reads as well, so that once the operation opened free only the device can refuse its commit:
    /// for an operation that moves what memory holds before its commit answers, and cannot take it back.
    Whole,
};

/// Makes every access to the file within its scope one transaction. What the scope wrote is kept only once `commit`
/// has answered that it was kept: a scope left without it, by a return or an exception, keeps nothing. Scopes nest.
///
///     sql::Transaction together;
///     if (!saveCycle::openedOrTold(together)) return Outcome::Unreadable;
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
    /// the game database, holding it as `hold` says when it is the outermost operation on it
    explicit Transaction(Hold hold, std::source_location openedAt = std::source_location::current());
    explicit Transaction(std::string_view fileName, std::source_location openedAt = std::source_location::current());
    ~Transaction();

    /// Nothing written within this scope will be kept, even by a later `commit`.
    void abandon() { abandoned_ = true; }
    /// Commits what the scope wrote at once and answers whether the file kept it, and why not; when not, nothing of it
    /// is kept. The end of the scope then does nothing more. Within an outer scope, what is kept stands or falls with
    /// it. A scope abandoned answers `NotSaved`, or `Held` when a statement of its transaction had met another's lock.
    Commit commit();
    /// Whether a scope around this one holds the transaction: that one then answers for what this one kept.
    bool nested() const { return nested_; }
    /// Whether the save could be read as the operation opened: the outermost one on the game's save takes its shared
    /// lock then, so that every read until the end can be made. An inner scope answers the outer's.
    bool readable() const;
    /// Whether no other program held the save against the operation's writes as it opened: the outermost one on the
    /// game's save takes its write lock then, and holds it to its end, so that what it decides can be kept. False while
    /// another program's write is under way, or it holds the save exclusively. A device that refuses the writes is
    /// known only at the commit (`Commit::NotSaved`). An inner scope answers the outer's.
    bool writable() const;

private:
    Transaction(std::string_view fileName, Hold hold, std::source_location openedAt);

    Access access_;
#ifdef TOLM_STOP_AT_OPEN_TRANSACTION
    std::string fileName_;
    std::source_location openedAt_;
#endif
    int exceptionsAtStart_ = 0;
    bool nested_ = false;
    bool abandoned_ = false;
    bool finished_ = false;
};

}  // namespace sql
