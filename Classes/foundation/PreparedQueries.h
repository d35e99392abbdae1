#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/PreparedInserts.h"
#include "foundation/SqlStatements.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sql {

/// Compiled queries of one connection, by their text. The same few selects load every manager's rows again and again,
/// and compiling one costs about as much as reading its rows.
class PreparedQueries {
public:
    struct Outcome {
        int result;
        std::string message;  ///< the database's, when the query failed
    };

    /// Appends the rows of a single statement to `rows`. Nothing when the text holds more than one statement or
    /// cannot be compiled: then it is for the caller to run as it stands.
    std::optional<Outcome> run(sqlite3* connection, const std::string& query, Rows& rows);

    /// SQLite's row callback: the context, the number of columns, their values as texts (null for NULL) and their
    /// names; any answer but 0 stops the query.
    using RowReader = int (*)(void* context, int columnCount, char** values, char** columnNames);
    /// Hands each row of a single statement, with `values` bound to its parameters in order, to `reader`. A query
    /// that the reader stopped answers SQLITE_ABORT.
    Outcome read(sqlite3* connection, const std::string& query, std::span<const Value> values, RowReader reader,
                 void* context);

    /// Before the connection closes.
    void clear() { compiled_.clear(); }

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Compiled = std::unique_ptr<sqlite3_stmt, Finalizer>;

    sqlite3_stmt* compiled(sqlite3* connection, const std::string& query);

    std::map<std::string, Compiled, std::less<>> compiled_;
};

}  // namespace sql
