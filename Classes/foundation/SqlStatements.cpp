/*
 * Spells SQL statements as text and holds the rows that come back; nothing here opens a database.
 * Values reach a statement as Literal text, while table names, column names and conditions are
 * pasted in as given. A Row pairs a list of column names with its values and converts between
 * number and text on demand, giving 0 or empty text for a column it lacks. joinInserts works on
 * finished text and relies on the exact spelling that insert and insertByPosition produce.
 */
#include "foundation/SqlStatements.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "foundation/Text.h"
#include "foundation/WholeRange.h"

namespace sql {
namespace {

// std::invoke lets `spell` be a function, a data member such as &Field::column or a method such as
// &Literal::text.
template <class Items, class Spell>
std::string commaList(const Items& items, Spell spell) {
    std::string list;
    for (const auto& item : items) {
        if (!list.empty()) list += ", ";
        list += std::invoke(spell, item);
    }
    return list;
}

// An empty condition gives no where clause at all, so update and deleteFrom then reach every row
// of the table.
std::string where(std::string_view condition) { return condition.empty() ? "" : fmt::format(" where {}", condition); }

std::string definition(const Column& column) {
    return column.columnName + " " + column.columnType +
           (column.defaultValue.empty() ? "" : " default " + column.defaultValue);
}

/// "insert into t (a, b) values " of an insert; empty for any other statement.
std::string_view insertHead(std::string_view statement) {
    constexpr std::string_view kValues = " values ";
    const std::size_t values = statement.find(kValues);
    // The ");" ending matters because joinInserts overwrites the last character of the statement,
    // taking it for the semicolon.
    if (!statement.starts_with("insert into ") || !statement.ends_with(");") || values == statement.npos) return {};
    return statement.substr(0, values + kValues.size());
}

}  // namespace

std::string quote(std::string_view text) {
    std::string literal = "'";
    for (const char character : text) {
        if (character == '\0') continue;  // it would end the statement in the middle of the literal
        // SQL escapes a quote by doubling it: it's becomes 'it''s'.
        if (character == '\'') literal += '\'';
        literal += character;
    }
    return literal + "'";
}

std::string quoteName(std::string_view name) {
    std::string quoted = "\"";
    for (const char character : name) {
        if (character == '\0') continue;
        if (character == '"') quoted += '"';
        quoted += character;
    }
    return quoted + "\"";
}

// The format writes six decimals and no exponent, so 0.5 becomes 0.500000. Infinity and NaN would
// print as words that SQL can't read as numbers, so they become 0.
Literal::Literal(double number) : text_(std::isfinite(number) ? fmt::format("{:f}", number) : "0") {}

Literal Literal::raw(std::string sqlText) {
    Literal literal(0);
    literal.text_ = std::move(sqlText);
    return literal;
}

const std::string& Row::Value::text() const {
    // The text of a number is made on the first call and kept, so that a reference to it can be
    // returned.
    if (!hasText_) {
        text_ = isNumber_ ? std::to_string(number_) : "";
        hasText_ = true;
    }
    return text_;
}

long long Row::Value::number() const { return isNumber_ ? number_ : toLong(text()); }
double Row::Value::real() const { return isNumber_ ? static_cast<double>(number_) : toDouble(text()); }

Row::Row(std::initializer_list<std::pair<std::string, std::string>> entries) {
    auto names = std::make_shared<std::vector<std::string>>();
    for (const auto& [column, text] : entries) {
        names->push_back(column);
        values_.emplace_back(text);
    }
    names_ = std::move(names);
}

Row::Row(Names names, std::vector<Value> values) : names_(std::move(names)), values_(std::move(values)) {}

const Row::Value* Row::find(std::string_view column) const {
    // The search is bounded by values_, so names_ needs at least as many entries. If a column name
    // occurs twice, the first one wins.
    for (std::size_t index = 0; index < values_.size(); ++index) {
        if ((*names_)[index] == column) return &values_[index];
    }
    return nullptr;
}

// Column order doesn't matter, and values compare as text, so the number 5 equals the text "5".
bool Row::operator==(const Row& other) const {
    if (size() != other.size()) return false;
    for (const auto& [column, text] : *this) {
        const Value* found = other.find(column);
        if (!found || found->text() != text) return false;
    }
    return true;
}

std::weak_ordering Row::operator<=>(const Row& other) const {
    const auto sorted = [](const Row& row) {
        std::vector<std::pair<std::string_view, std::string_view>> entries;
        for (const auto& [column, text] : row) entries.emplace_back(column, text);
        // Sorting by column name takes the column order out of the comparison, as in ==. Values
        // compare as text here too, so "10" comes before "9".
        std::ranges::sort(entries);
        return entries;
    };
    const auto mine = sorted(*this), theirs = sorted(other);
    return std::lexicographical_compare_three_way(mine.begin(), mine.end(), theirs.begin(), theirs.end());
}

const std::string& Row::getString(std::string_view column) const {
    // Static, because the returned reference must outlive the call when the column is missing.
    static const std::string kNothing;
    const Value* found = find(column);
    return found ? found->text() : kNothing;
}

int Row::getInt(std::string_view column) const { return whole::narrowed(getLong(column)); }

long long Row::getLong(std::string_view column) const {
    const Value* found = find(column);
    return found ? found->number() : 0;
}

float Row::getFloat(std::string_view column) const { return static_cast<float>(getDouble(column)); }

double Row::getDouble(std::string_view column) const {
    const Value* found = find(column);
    return found ? found->real() : 0;
}

bool Row::getBool(std::string_view column) const { return getLong(column) != 0; }

std::string equals(std::string_view column, const Literal& value) {
    return fmt::format("{} = {}", column, value.text());
}

std::string createTable(std::string_view table, const Columns& columns) {
    return fmt::format("create table if not exists {} ({});", table, commaList(columns, definition));
}

std::string dropTable(std::string_view table) { return fmt::format("drop table if exists {};", table); }

std::string addColumn(std::string_view table, const Column& column) {
    // A column without a default is spelled "default null" here, where `definition` leaves the
    // clause out.
    return fmt::format("alter table {} add {} {} default {} ;", table, column.columnName, column.columnType,
                       column.defaultValue.empty() ? "null" : column.defaultValue);
}

std::string select(std::string_view table, std::string_view condition) {
    return fmt::format("select * from {}{};", table, where(condition));
}

std::string insert(std::string_view table, const Fields& fields) {
    return fmt::format("insert into {} ({}) values ({});", table, commaList(fields, &Field::column),
                       commaList(fields, [](const Field& field) { return field.value.text(); }));
}

// Without a column list, the values must follow the table's own column order.
std::string insertByPosition(std::string_view table, const std::vector<Literal>& values) {
    return fmt::format("insert into {} values ({});", table, commaList(values, &Literal::text));
}

std::string update(std::string_view table, const Fields& fields, std::string_view condition) {
    const auto assignment = [](const Field& field) { return equals(field.column, field.value); };
    return fmt::format("update {} set {}{};", table, commaList(fields, assignment), where(condition));
}

std::string deleteFrom(std::string_view table, std::string_view condition) {
    return fmt::format("delete from {}{};", table, where(condition));
}

void append(Statements& batch, Statements more) { std::ranges::move(more, std::back_inserter(batch)); }

// Merges neighbouring inserts that share a head: "insert into t (a) values (1);" followed by
// "insert into t (a) values (2);" becomes "insert into t (a) values (1),(2);". Only neighbours are
// merged, so the order of the batch is kept.
Statements joinInserts(const Statements& batch) {
    Statements joined;
    // Views the strings of `batch`, which stay put, and not those of `joined`, which may move as
    // it grows.
    std::string_view previousHead;
    for (const std::string& statement : batch) {
        const std::string_view head = insertHead(statement);
        // Statements that aren't such inserts have an empty head, and two in a row would match
        // each other without the first test.
        if (!head.empty() && head == previousHead) {
            joined.back().back() = ',';
            joined.back().append(statement, head.size());
        } else {
            joined.push_back(statement);
        }
        previousHead = head;
    }
    return joined;
}

}  // namespace sql
