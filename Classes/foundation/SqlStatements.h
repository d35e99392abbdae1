#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// One column of a table. The default is SQL text ("0", "-1", "''"), and may be left out of a creating statement.
struct AlterData {
    std::string columnName;
    std::string columnType;
    std::string defaultValue = {};
};

/// The text of statements and the rows they answer, kept apart from any database.
///
///     sql::update("skill", {{"level", level}, {"name", name}}, sql::equals("id", id))
namespace sql {

/// The text as an SQL string literal. Every text that enters a statement passes through here.
std::string quote(std::string_view text);
/// A table's, index's, view's or trigger's name as it stands in a statement, whatever it holds.
std::string quoteName(std::string_view name);

/// A value as it stands in a statement: numbers bare, flags as 1 or 0, texts quoted.
class Literal {
public:
    template <std::integral T>
    Literal(T number) : text_(std::to_string(number)) {}
    template <class T>
    requires std::is_enum_v<T> Literal(T number) : text_(std::to_string(static_cast<long long>(number))) {}
    Literal(double number);  ///< six decimals
    Literal(std::string_view text) : text_(quote(text)) {}
    Literal(const std::string& text) : text_(quote(text)) {}
    Literal(const char* text) : text_(quote(text)) {}

    /// For SQL text that is complete already, such as "null" or a literal quoted elsewhere.
    static Literal raw(std::string sqlText);

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

struct Field {
    std::string column;
    Literal value;
};

using Column = AlterData;
using Columns = std::vector<Column>;
using Fields = std::vector<Field>;
using Statements = std::vector<std::string>;

/// One result row, column name to text. A missing or NULL column reads as 0, false or the empty text.
/// The rows of one result share its column names, so that a row holds only its values, and a whole number is kept as
/// a number until its text is asked for.
class Row {
public:
    using Names = std::shared_ptr<const std::vector<std::string>>;
    using Entry = std::pair<const std::string&, const std::string&>;

    class Value {
    public:
        Value() = default;
        Value(std::string text) : text_(std::move(text)), hasText_(true) {}
        Value(std::int64_t number) : number_(number), isNumber_(true) {}

        const std::string& text() const;
        long long number() const;
        double real() const;

    private:
        std::int64_t number_ = 0;
        bool isNumber_ = false;
        mutable std::string text_;
        mutable bool hasText_ = false;
    };

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::pair<std::string, std::string>;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Entry;

        Iterator(const Row& row, std::size_t column) : row_(&row), column_(column) {}
        Entry operator*() const { return {(*row_->names_)[column_], row_->values_[column_].text()}; }
        Iterator& operator++() {
            ++column_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return column_ == other.column_; }

    private:
        const Row* row_;
        std::size_t column_;
    };

    Row() = default;
    Row(std::initializer_list<std::pair<std::string, std::string>> entries);
    /// As many values as names.
    Row(Names names, std::vector<Value> values);

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, values_.size()}; }
    std::size_t size() const { return values_.size(); }
    bool contains(std::string_view column) const { return find(column) != nullptr; }
    /// The same columns with the same texts, in any order.
    bool operator==(const Row& other) const;
    /// Orders rows as their columns and texts, each row taken in the order of its column names.
    std::weak_ordering operator<=>(const Row& other) const;

    /// Of two columns of the same name, the first counts.
    const std::string& getString(std::string_view column) const;
    int getInt(std::string_view column) const;
    long long getLong(std::string_view column) const;
    float getFloat(std::string_view column) const;
    double getDouble(std::string_view column) const;
    bool getBool(std::string_view column) const;

private:
    const Value* find(std::string_view column) const;

    Names names_;
    std::vector<Value> values_;
};

using Rows = std::vector<Row>;

// Statements. An empty condition means every row.

std::string equals(std::string_view column, const Literal& value);
std::string createTable(std::string_view table, const Columns& columns);  ///< does nothing when the table exists
std::string dropTable(std::string_view table);                            ///< does nothing when it is missing
/// Adds a column to an existing table, filled with its default (null when it has none).
std::string addColumn(std::string_view table, const Column& column);
std::string select(std::string_view table, std::string_view condition = {});
std::string insert(std::string_view table, const Fields& fields);
std::string insertByPosition(std::string_view table, const std::vector<Literal>& values);
std::string update(std::string_view table, const Fields& fields, std::string_view condition = {});
std::string deleteFrom(std::string_view table, std::string_view condition = {});
void append(Statements& batch, Statements more);
/// Makes one statement of each run of inserts into the same columns, which is several times faster for a long run.
/// Its rows then go in together or not at all.
Statements joinInserts(const Statements& batch);

}  // namespace sql
