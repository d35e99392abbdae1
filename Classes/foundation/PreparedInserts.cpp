/*
 * Runs inserts through compiled statements that are kept by their text and used again. `run` has
 * `parseInsert` split the statement, by way of `ValueReader`, into a head and rows of literals,
 * fetches the compiled form for that head and row width, then binds and steps it once per row.
 * When it cannot read or compile the statement it gives nothing before a row is written, so the
 * caller can still run the text whole. `runBound` shares the same cache but receives its values
 * apart from the text. Each step is followed by a reset, which makes the statement ready for its
 * next use.
 */
#include "foundation/PreparedInserts.h"

#include <sqlcipher/sqlite3.h>

#include <charconv>

namespace sql {
namespace {

// Matched exactly, in lower case and with these spaces; a statement spelled otherwise is not
// parsed.
constexpr std::string_view kInsert = "insert into ", kValues = " values ";

bool isDigit(char character) { return character >= '0' && character <= '9'; }

/// Walks the values part of a statement, one literal at a time.
class ValueReader {
public:
    explicit ValueReader(std::string_view text) : rest_(text) {}

    // On a mismatch the character stays unread, so the loops in `parseInsert` can try a comma and
    // then a closing bracket at the same place.
    bool take(char expected) {
        skipSpaces();
        if (rest_.empty() || rest_.front() != expected) return false;
        rest_.remove_prefix(1);
        return true;
    }

    bool atEnd() {
        skipSpaces();
        return rest_.empty();
    }

    std::optional<Value> value() {
        skipSpaces();
        if (rest_.starts_with('\'')) return text();
        // Only the four letters are checked here. In "nullx" the x stays behind, and the caller's
        // next `take` or `atEnd` turns it down.
        if (rest_.starts_with("null")) {
            rest_.remove_prefix(4);
            return Value{};
        }
        return number();
    }

private:
    void skipSpaces() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    }

    /// A quoted text, in which a doubled quote stands for one.
    std::optional<Value> text() {
        // For 'it''s' the first pass appends "it", sees a second quote and adds one, and the next
        // pass appends "s" and returns it's. A text whose closing quote is missing gives nothing.
        std::string text;
        rest_.remove_prefix(1);
        for (;;) {
            const std::size_t quote = rest_.find('\'');
            if (quote == rest_.npos) return std::nullopt;
            text.append(rest_.substr(0, quote));
            rest_.remove_prefix(quote + 1);
            if (!rest_.starts_with('\'')) return Value{std::move(text)};
            text.push_back('\'');
            rest_.remove_prefix(1);
        }
    }

    /// A whole number, or a real with a point or an exponent; anything longer than a 64-bit number is left to the
    /// database, which reads it as a real.
    std::optional<Value> number() {
        std::size_t end = rest_.starts_with('-') ? 1 : 0;
        const std::size_t firstDigit = end;
        bool real = false;
        while (end < rest_.size() && isDigit(rest_[end])) ++end;
        // A digit must come before any point, so "-" and ".5" give nothing.
        if (end == firstDigit) return std::nullopt;
        if (end < rest_.size() && rest_[end] == '.') {
            real = true;
            for (++end; end < rest_.size() && isDigit(rest_[end]);) ++end;
        }
        if (end < rest_.size() && (rest_[end] == 'e' || rest_[end] == 'E')) return std::nullopt;

        const char* first = rest_.data();
        const char* last = first + end;
        Value parsed;
        std::from_chars_result outcome{};
        if (real) {
            double number = 0;
            outcome = std::from_chars(first, last, number);
            parsed = number;
        } else {
            std::int64_t number = 0;
            outcome = std::from_chars(first, last, number);
            parsed = number;
        }
        // 9223372036854775807 still fits, while 9223372036854775808 is out of range and gives
        // nothing, which sends the whole insert back to the caller rather than storing a changed
        // number.
        if (outcome.ec != std::errc{} || outcome.ptr != last) return std::nullopt;
        rest_.remove_prefix(end);
        return parsed;
    }

    std::string_view rest_;
};

}  // namespace

// A null has no branch of its own: it is what remains when the other three kinds do not match.
void bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(statement, index, *whole);
    } else if (const auto* real = std::get_if<double>(&value)) {
        sqlite3_bind_double(statement, index, *real);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    } else {
        sqlite3_bind_null(statement, index);
    }
}

std::optional<Value> parseLiteral(std::string_view literal) {
    ValueReader reader(literal);
    std::optional<Value> value = reader.value();
    // The literal must use up the text but for spaces: "5 " is read, "5 6" is not.
    return value && reader.atEnd() ? value : std::nullopt;
}

std::optional<InsertRows> parseInsert(std::string_view statement) {
    if (!statement.starts_with(kInsert) || !statement.ends_with(");")) return std::nullopt;
    const std::size_t values = statement.find(kValues);
    if (values == statement.npos) return std::nullopt;

    // The head is a view into `statement` and lasts only as long as that text. For "insert into T
    // (a) values (1);" it takes the first 25 characters, and the reader gets the 3 of "(1)",
    // without the semicolon.
    InsertRows parsed{statement.substr(0, values + kValues.size()), {}};
    ValueReader reader(statement.substr(parsed.head.size(), statement.size() - parsed.head.size() - 1));
    do {
        if (!reader.take('(')) return std::nullopt;
        auto& row = parsed.rows.emplace_back();
        // At least one value is read per row, so "()" is refused and a parsed row is never empty.
        do {
            std::optional<Value> value = reader.value();
            if (!value) return std::nullopt;
            row.push_back(std::move(*value));
        } while (reader.take(','));
        // All rows go through one compiled statement, so each must be as wide as the first.
        if (!reader.take(')') || row.size() != parsed.rows.front().size()) return std::nullopt;
    } while (reader.take(','));
    if (!reader.atEnd()) return std::nullopt;
    return parsed;
}

void PreparedInserts::Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

std::optional<PreparedInserts::Outcome> PreparedInserts::run(sqlite3* connection, std::string_view statement) {
    const std::optional<InsertRows> parsed = parseInsert(statement);
    if (!parsed) return std::nullopt;
    sqlite3_stmt* insert = compiled(connection, parsed->head, parsed->rows.front().size());
    if (!insert) return std::nullopt;
    // A single row is already written whole or not at all by its own statement and needs no
    // savepoint.
    if (parsed->rows.size() == 1) return insertRows(connection, insert, *parsed);

    // As one statement would, several rows go in whole or not at all.
    if (sqlite3_exec(connection, "SAVEPOINT rows", nullptr, nullptr, nullptr) != SQLITE_OK) return std::nullopt;
    Outcome outcome = insertRows(connection, insert, *parsed);
    if (outcome.result == SQLITE_OK) {
        // Outside a transaction the savepoint opened one, and releasing it commits. That can fail
        // although every row went in, so its result counts as well.
        outcome.result = sqlite3_exec(connection, "RELEASE rows", nullptr, nullptr, nullptr);
        if (outcome.result != SQLITE_OK) outcome.message = sqlite3_errmsg(connection);
    }
    // Some errors make SQLite roll back the whole transaction by itself; autocommit is then on
    // again and the savepoint is gone. Otherwise it must be released after the rollback, because
    // ROLLBACK TO leaves it open.
    if (outcome.result != SQLITE_OK && !sqlite3_get_autocommit(connection))
        sqlite3_exec(connection, "ROLLBACK TO rows; RELEASE rows", nullptr, nullptr, nullptr);
    return outcome;
}

// Builds one placeholder per column, so width 3 ends in "(?,?,?)". The number of rows does not
// enter the text, so inserts of one row and of fifty share a compiled statement.
sqlite3_stmt* PreparedInserts::compiled(sqlite3* connection, std::string_view head, std::size_t width) {
    std::string text(head);
    text += '(';
    for (std::size_t column = 0; column < width; ++column) text += column ? ",?" : "?";
    text += ')';
    return compiled(connection, std::move(text));
}

sqlite3_stmt* PreparedInserts::compiled(sqlite3* connection, std::string text) {
    // The key is the text alone, without the connection, so every call on one object must pass the
    // same connection.
    auto known = compiled_.find(text);
    if (known != compiled_.end()) return known->second.get();
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(connection, text.c_str(), static_cast<int>(text.size()), &insert, nullptr) != SQLITE_OK) {
        sqlite3_finalize(insert);
        return nullptr;
    }
    return compiled_.emplace(std::move(text), Compiled(insert)).first->second.get();
}

PreparedInserts::Outcome PreparedInserts::runBound(sqlite3* connection, std::string_view statement,
                                                   std::span<const Value> values) {
    // The map's transparent comparison finds a view directly; a string is built only for a
    // statement not yet known.
    const auto known = compiled_.find(statement);
    sqlite3_stmt* compiledStatement =
        known != compiled_.end() ? known->second.get() : compiled(connection, std::string(statement));
    if (!compiledStatement) return {sqlite3_errcode(connection), sqlite3_errmsg(connection)};
    for (std::size_t index = 0; index < values.size(); ++index)
        bind(compiledStatement, static_cast<int>(index) + 1, values[index]);
    const int result = sqlite3_step(compiledStatement);
    // A statement that answers with a row counts as a success too; the row itself is not handed
    // on.
    Outcome outcome{result == SQLITE_DONE || result == SQLITE_ROW ? SQLITE_OK : result,
                    result == SQLITE_DONE || result == SQLITE_ROW ? "" : sqlite3_errmsg(connection)};
    sqlite3_reset(compiledStatement);
    // A reset keeps the bindings, and bound texts point into the caller's `values`, which may be
    // gone by the next run. Clearing also makes a parameter left unbound next time null instead of
    // an old value.
    sqlite3_clear_bindings(compiledStatement);
    return outcome;
}

PreparedInserts::Outcome PreparedInserts::insertRows(sqlite3* connection, sqlite3_stmt* insert,
                                                     const InsertRows& parsed) {
    for (const std::vector<Value>& row : parsed.rows) {
        for (std::size_t column = 0; column < row.size(); ++column)
            bind(insert, static_cast<int>(column) + 1, row[column]);
        const int result = sqlite3_step(insert);
        // The message is copied before the reset and before any rollback in `run`, since later
        // calls on the connection can replace it.
        Outcome failure{result, result == SQLITE_DONE ? "" : sqlite3_errmsg(connection)};
        sqlite3_reset(insert);
        if (result != SQLITE_DONE) return failure;
    }
    return {SQLITE_OK, {}};
}

}  // namespace sql
