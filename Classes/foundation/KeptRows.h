#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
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
    [[nodiscard]] bool write(const std::string& table, std::vector<Values> rows);
    /// Updates the row with the key of `row`, where the table has one; inserts nothing.
    [[nodiscard]] bool updateOne(const std::string& table, const Values& row);
    [[nodiscard]] bool insertOne(const std::string& table, const Values& row);
    /// Deletes the rows whose key starts with `keyStart`.
    [[nodiscard]] bool eraseWhere(const std::string& table, const Values& keyStart);
    /// Leaves `row` alone in the place of the rows whose key starts with `keyStart`. Sends nothing when it knows that
    /// they are that row already.
    [[nodiscard]] bool replaceWhere(const std::string& table, const Values& keyStart, const Values& row);
    /// Whether the next write to `table` can send only the changes.
    bool knows(const std::string& table) const;
    /// After the table was written by other means.
    void forget() { known_ = false; }

private:
    /// Orders keys held and keys looked up alike, so that a row's key is found without a copy of it.
    struct KeyOrder {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less);
        }
        /// As the values' own order, at once for the whole numbers that most keys are.
        static bool less(const Value& a, const Value& b) {
            const auto* wholeA = std::get_if<std::int64_t>(&a);
            const auto* wholeB = std::get_if<std::int64_t>(&b);
            return wholeA && wholeB ? *wholeA < *wholeB : a < b;
        }
    };
    struct Kept {
        Values row;              ///< the key's values too, so that the row is bound as it stands
        std::uint64_t pass = 0;  ///< the last write that sent the row or found it unchanged
    };

    void prepareTexts(const std::string& table);
    [[nodiscard]] bool writeAll(std::vector<Values>& rows);
    [[nodiscard]] bool writeChanges(std::vector<Values>& rows);
    std::span<const Value> restOf(const Values& row) const { return std::span(row).subspan(keyWidth_); }
    /// Whether the kept rows whose key starts with `keyStart` are `row` alone.
    bool keepsAlone(const Values& keyStart, const Values& row) const;
    /// Runs one statement of a single-row change, and keeps trusting its memory only if it did before.
    template <class Change>
    [[nodiscard]] bool change(const std::string& table, Change change);
    std::string conditionOn(std::size_t width) const;

    std::vector<std::string> columns_;
    std::size_t keyWidth_;

    std::string table_;
    std::string insertText_, updateText_, deleteText_, clearText_;
    using KeptMap = std::map<Values, Kept, KeyOrder>;
    KeptMap rows_;  ///< the key's values to the others'
    /// The kept rows in the order of the last write, which the next mostly repeats: a row is looked for there first.
    std::vector<KeptMap::iterator> order_;
    std::uint64_t pass_ = 0;
    bool known_ = false;
    std::uint64_t epoch_ = 0;
    std::uint64_t writes_ = 0;
    const void* connection_ = nullptr;
};

/// The batch that last rewrote some records whole, so that the same batch is not sent again while no other statement
/// has written the tables that it wrote. For records that are saved by deleting and inserting them all, of which a
/// commit mostly changes none.
///
///     sql::KeptBatch skills;
///     skills.run(deleteAllAndInsert(skillList));  // sent
///     skills.run(deleteAllAndInsert(skillList));  // the same, and nothing else wrote those tables since: not sent
class KeptBatch {
public:
    /// Runs `batch` as `sql::run` does, unless it is the batch last run and its tables are as it left them. False
    /// when a statement failed.
    [[nodiscard]] bool run(const Statements& batch);
    /// The same, where `write` sends what `batch` stands for in a way of its own.
    [[nodiscard]] bool run(const Statements& batch, const std::function<bool()>& write);
    /// Whether `batch` would not be sent.
    bool holds(const Statements& batch) const;
    void forget() { known_ = false; }

private:
    Statements batch_;
    std::map<std::string, std::uint64_t, std::less<>> written_;  ///< the tables it wrote, as counted after it
    std::uint64_t epoch_ = 0;
    const void* connection_ = nullptr;
    bool known_ = false;
};

}  // namespace sql
