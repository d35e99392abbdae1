#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
