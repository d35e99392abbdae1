#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace sql {

/// A value as the statement's text gave it: null, a whole number, a real or a text.
using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

/// An insert statement taken apart: its text up to "values ", then its rows of values.
struct InsertRows {
    std::string_view head;
    std::vector<std::vector<Value>> rows;
};

/// Reads "insert into T [(columns)] values (...), (...);" when every value is a plain literal, as the statement
/// builders write them. Anything else, an expression or a second statement, gives nothing.
std::optional<InsertRows> parseInsert(std::string_view statement);

/// Reads one plain literal as the statement builders write it: null, a number or a quoted text, and nothing else.
std::optional<Value> parseLiteral(std::string_view literal);

/// Binds a value to a compiled statement's parameter, counted from 1. A text is not copied: it must stay until the
/// statement has run.
void bind(sqlite3_stmt* statement, int index, const Value& value);

/// Compiled inserts of one connection, by their text up to the values. A commit writes hundreds of rows to the same
/// few tables; compiling every row's statement anew costs more than writing it.
class PreparedInserts {
public:
    struct Outcome {
        int result;
        std::string message;  ///< the database's, when the insert failed
    };

    /// Runs an insert from its compiled form, all its rows or none. Nothing when the statement is no plain insert or
    /// cannot be compiled: then it is for the caller to run as it stands.
    std::optional<Outcome> run(sqlite3* connection, std::string_view statement);

    /// Runs one statement of any kind with `values` bound to its parameters in order, compiling it once.
    Outcome runBound(sqlite3* connection, std::string_view statement, std::span<const Value> values);

    /// Before the connection closes.
    void clear() { compiled_.clear(); }

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Compiled = std::unique_ptr<sqlite3_stmt, Finalizer>;

    sqlite3_stmt* compiled(sqlite3* connection, std::string_view head, std::size_t width);
    sqlite3_stmt* compiled(sqlite3* connection, std::string text);
    static Outcome insertRows(sqlite3* connection, sqlite3_stmt* insert, const InsertRows& parsed);

    std::map<std::string, Compiled, std::less<>> compiled_;
};

}  // namespace sql
