#include "foundation/Sql.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <ostream>
#include <utility>

#include "foundation/Answers.h"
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

std::optional<Rows> tryRead(const std::string& statement) {
    const Access access;
    return DBUtil::tryReadData(statement);
}

std::optional<Row> firstRow(const std::string& statement) {
    Rows rows = query(statement);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

Access::Access() : Access(DataController::DB_NAME) {}
Access::Access(std::string_view fileName) { DBUtil::initDB(DataController::databasePath(fileName)); }
Access::~Access() { DBUtil::closeDB(); }

Transaction::Transaction(std::source_location openedAt)
    : Transaction(DataController::DB_NAME, Hold::Writes, openedAt) {}
Transaction::Transaction(Hold hold, std::source_location openedAt)
    : Transaction(DataController::DB_NAME, hold, openedAt) {}
Transaction::Transaction(std::string_view fileName, std::source_location openedAt)
    : Transaction(fileName, Hold::Writes, openedAt) {}

Transaction::Transaction(std::string_view fileName, Hold hold, [[maybe_unused]] std::source_location openedAt)
    : access_(fileName), exceptionsAtStart_(std::uncaught_exceptions()) {
#ifdef TOLM_STOP_AT_OPEN_TRANSACTION
    fileName_ = fileName;
    openedAt_ = openedAt;
#endif
    nested_ = DBUtil::inTransaction();
    DBUtil::beginTransaction(hold == Hold::Whole);
}

// Closing the access rolls back whatever was not committed by name. A scope left open, unless an exception that came
// after its start is leaving it, is a commit forgotten: the check build stops there first, and an inner one costs the
// scope around it its commit, which would otherwise keep the operation with this part of it missing.
Transaction::~Transaction() {
    if (finished_) return;
    // A scope given up without a commit is refused as well, which its callers may tell from their outcome.
    if (abandoned_ || std::uncaught_exceptions() > exceptionsAtStart_) {
        const bool onGameSave = DBUtil::onGameSave();
        const DBUtil::Ended ended = DBUtil::endOperation(false);
        if (onGameSave)
            notActedOn(Commit::refusal(ended == DBUtil::Ended::Held ? Commit::Held : Commit::NotSaved), "told");
        return;
    }
#ifdef TOLM_STOP_AT_OPEN_TRANSACTION
    std::fprintf(stderr, "A transaction on %s was left neither committed nor abandoned: it was opened at %s:%u in %s\n",
                 fileName_.c_str(), openedAt_.file_name(), static_cast<unsigned>(openedAt_.line()),
                 openedAt_.function_name());
    std::fflush(stderr);
    std::abort();
#endif
    if (nested_) DBUtil::loseTransaction();
}

bool Transaction::readable() const { return DBUtil::operationReadable(); }
bool Transaction::writable() const { return DBUtil::operationWritable(); }

Commit Transaction::commit() {
    if (std::exchange(finished_, true)) return Commit::NotSaved;
    // What an abandoned scope wrote is undone at once, so that what is read next is the save as it stands. One that
    // gave itself up because a statement of it met another's lock answers so.
    switch (DBUtil::endOperation(!abandoned_)) {
        case DBUtil::Ended::Kept: return Commit::Kept;
        case DBUtil::Ended::Held: return Commit::refusal(Commit::Held);
        case DBUtil::Ended::Refused: break;
    }
    return Commit::refusal(Commit::NotSaved);
}

namespace {
std::uint64_t refusals = 0;
}  // namespace

Commit Commit::refusal(Answer why) {
    Commit refused(why);
    if (why == Kept) return refused;
    refused.serial_ = ++refusals;
    return refused;
}

std::uint64_t Commit::refusalsMet() { return refusals; }

void PrintTo(Commit commit, std::ostream* out) {
    constexpr const char* kNames[] = {"Kept", "NotSaved", "Held"};
    *out << kNames[commit.answer()];
}

}  // namespace sql
