/*
 * Runs queries from a cache of compiled statements, keyed by the query's full text. `compiled`
 * finds or prepares the statement; `run` then gathers the results into `Rows`, while `read` binds
 * values first and hands each row to a reader function as it is stepped. Both copy the error
 * message before resetting the statement, and the reset lets the cached statement start afresh. A
 * text that does not compile as exactly one statement gives nothing from `run` and an error
 * outcome from `read`.
 */
#include "foundation/PreparedQueries.h"

#include <sqlcipher/sqlite3.h>

#include <vector>

namespace sql {
namespace {

/// Queries whose conditions are written into their text come in many variants; past this many the cache starts over.
constexpr std::size_t kMostKept = 256;

// Decides whether anything follows the first statement: "; \n" is blank, but a second statement or
// a trailing SQL comment is not.
bool isBlank(const char* text) {
    for (; *text; ++text) {
        if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r' && *text != ';') return false;
    }
    return true;
}

}  // namespace

void PreparedQueries::Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

sqlite3_stmt* PreparedQueries::compiled(sqlite3* connection, const std::string& query) {
    if (const auto found = compiled_.find(query); found != compiled_.end()) return found->second.get();
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    // A query of blanks alone prepares without an error yet yields no statement, hence the
    // separate check for null.
    if (sqlite3_prepare_v2(connection, query.c_str(), static_cast<int>(query.size()), &statement, &tail) != SQLITE_OK ||
        !statement || !isBlank(tail)) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    // The new statement is not in the map yet, so it survives the clearing: the 257th distinct
    // query leaves a cache of one. Statements handed out earlier are finalized here and must not
    // be used afterwards.
    if (compiled_.size() >= kMostKept) compiled_.clear();
    return compiled_.emplace(query, Compiled(statement)).first->second.get();
}

std::optional<PreparedQueries::Outcome> PreparedQueries::run(sqlite3* connection, const std::string& query,
                                                             Rows& rows) {
    sqlite3_stmt* statement = compiled(connection, query);
    if (!statement) return std::nullopt;

    int result = SQLITE_ROW;
    Row::Names names;
    int width = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        // A statement compiles itself again when its table has changed, so its columns are known only now.
        if (!names) {
            width = sqlite3_column_count(statement);
            auto columns = std::make_shared<std::vector<std::string>>();
            for (int column = 0; column < width; ++column)
                columns->emplace_back(sqlite3_column_name(statement, column));
            // The rows of one run share this list. When no row comes it is never built, and `rows`
            // stays as it was.
            names = std::move(columns);
        }
        std::vector<Row::Value> values;
        values.reserve(static_cast<std::size_t>(width));
        // The type is asked first because reading a column as text may convert it. A real is kept
        // as its text, and a null becomes an empty string, no different from an empty text.
        for (int column = 0; column < width; ++column) {
            // A number stays one: making it text only to read it back would cost more than the rest of the query.
            if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
                values.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement, column)));
            } else if (const auto* text = sqlite3_column_text(statement, column)) {
                values.emplace_back(std::string(reinterpret_cast<const char*>(text),
                                                static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
            } else {
                values.emplace_back(std::string());
            }
        }
        rows.emplace_back(names, std::move(values));
    }
    // Rows read before a failure remain in `rows`, so the result must be checked before they are
    // used.
    Outcome outcome{result == SQLITE_DONE ? SQLITE_OK : result, {}};
    if (outcome.result != SQLITE_OK) outcome.message = sqlite3_errmsg(connection);
    sqlite3_reset(statement);
    return outcome;
}

PreparedQueries::Outcome PreparedQueries::read(sqlite3* connection, const std::string& query,
                                               std::span<const Value> values, RowReader reader, void* context) {
    sqlite3_stmt* statement = compiled(connection, query);
    if (!statement) {
        const int failure = sqlite3_errcode(connection);
        // SQLite reports no error for a blank query or a second statement, as the refusal came
        // from `compiled`; without this the outcome would pass for a success.
        return {failure == SQLITE_OK ? SQLITE_MISUSE : failure,
                failure == SQLITE_OK ? "not a single statement" : sqlite3_errmsg(connection)};
    }
    for (std::size_t index = 0; index < values.size(); ++index)
        bind(statement, static_cast<int>(index) + 1, values[index]);

    int result = SQLITE_ROW;
    std::vector<char*> texts, names;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const int width = sqlite3_column_count(statement);
        texts.resize(static_cast<std::size_t>(width));
        names.resize(static_cast<std::size_t>(width));
        for (int column = 0; column < width; ++column) {
            const auto at = static_cast<std::size_t>(column);
            // These pointers belong to SQLite and hold only until the next step or reset, so the
            // reader must copy what it keeps. A null column arrives as a null pointer.
            texts[at] = const_cast<char*>(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
            names[at] = const_cast<char*>(sqlite3_column_name(statement, column));
        }
        // Any answer but 0 stops the reading and is reported as SQLITE_ABORT.
        if (reader(context, width, texts.data(), names.data()) != 0) {
            result = SQLITE_ABORT;
            break;
        }
    }
    Outcome outcome{result == SQLITE_DONE ? SQLITE_OK : result, {}};
    // The connection itself met no error when the reader stopped, so the message is taken from the
    // code instead.
    if (result == SQLITE_ABORT)
        outcome.message = sqlite3_errstr(SQLITE_ABORT);
    else if (outcome.result != SQLITE_OK)
        outcome.message = sqlite3_errmsg(connection);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return outcome;
}

}  // namespace sql
