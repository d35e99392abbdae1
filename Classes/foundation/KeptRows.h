#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/PreparedInserts.h"
#include "foundation/Sql.h"

namespace sql {

/// A value to bind: numbers, flags and kinds as whole numbers, texts as they are.
template <class T>
Value valueOf(const T& value) {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return static_cast<std::int64_t>(value);
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<double>(value);
    else
        return std::string(value);
}

/// A value as SQL text, the same that the statement builders would write.
Literal literalOf(const Value& value);
/// The columns from `first` on, each with its value, for the statement builders.
Fields fieldsOf(const std::vector<std::string>& columns, const std::vector<Value>& values, std::size_t first = 0);

/// The rows that this process last wrote to one table, so that the next write sends only the rows that changed, with
/// compiled statements bound from values. It trusts its memory only while nothing else can have changed the table:
/// after any other write to it, a rollback, a reopened file or `forget`, the next write replaces every row.
///
///     sql::KeptRows tiles{{"x", "y", "type"}, 2};
///     tiles.write("tile_data", {{std::int64_t{3}, std::int64_t{4}, std::int64_t{1}}});
class KeptRows {
public:
    using Values = std::vector<Value>;

    /// The first `keyWidth` of `columns` tell the rows apart.
    KeptRows(std::vector<std::string> columns, std::size_t keyWidth);

    /// Makes `table` hold exactly `rows`, each with a value for each column. False when a statement failed; the
    /// transaction around it should then be abandoned.
    bool write(const std::string& table, const std::vector<Values>& rows);
    /// Updates the row with the key of `row`, where the table has one; inserts nothing.
    bool updateOne(const std::string& table, const Values& row);
    bool insertOne(const std::string& table, const Values& row);
    /// Deletes the rows whose key starts with `keyStart`.
    bool eraseWhere(const std::string& table, const Values& keyStart);
    /// Whether the next write to `table` can send only the changes.
    bool knows(const std::string& table) const;
    /// After the table was written by other means.
    void forget() { known_ = false; }

    const std::vector<std::string>& columns() const { return columns_; }

private:
    void prepareTexts(const std::string& table);
    bool writeAll(const std::map<Values, Values>& rows) const;
    bool writeChanges(const std::map<Values, Values>& rows) const;
    bool insert(const Values& key, const Values& rest) const;
    /// Runs one statement of a single-row change, and keeps trusting its memory only if it did before.
    template <class Change>
    bool change(const std::string& table, Change change);
    std::string conditionOn(std::size_t width) const;

    std::vector<std::string> columns_;
    std::size_t keyWidth_;

    std::string table_;
    std::string insertText_, updateText_, deleteText_, clearText_;
    std::map<Values, Values> rows_;  ///< the key's values to the others'
    bool known_ = false;
    std::uint64_t epoch_ = 0;
    std::uint64_t writes_ = 0;
    const void* connection_ = nullptr;
};

}  // namespace sql
