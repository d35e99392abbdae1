#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "foundation/Sql.h"

namespace sql {

/// An index that the game keeps on a table, and on its run copy under the run copy's name: "<table>_<name>" on the
/// columns, in their order.
struct Index {
    std::string name;
    std::vector<std::string> columns;
};
using Indexes = std::vector<Index>;

/// Whether a table goes with a run copy: the same name with "_temp", which holds the state of a dungeon run.
enum class Copies : bool { One, WithRunCopy };

/// A table of the save, declared once beside its feature: its name, its columns with their types and defaults,
/// whether it has a run copy, and the indexes that the game keeps on it. The creation of a new save's table, the
/// upgrade of an older one and the statements that write and read it all come from here, and the declarations together
/// are the game's schema. A declaration is a lasting object, never copied, so that the schema always knows it.
///
///     const sql::Table kCatches{"fish_catches", {{"day", "integer", "0"}, {"count", "integer", "0"}}};
///     sql::run(kCatches.insertSql({{"day", today}, {"count", 1}}));
///     for (const sql::Row& row : kCatches.rows()) ...
class Table {
public:
    Table(std::string name, Columns columns, Copies copies = Copies::One, Indexes indexes = {});
    /// A table of another file than the game's save, which stays out of the save's schema. Its whole accesses are the
    /// caller's.
    Table(std::string name, Columns columns, std::string_view fileName);
    /// For a table whose columns are declared one by one elsewhere: they are gathered when first asked for.
    Table(std::string name, Columns (*gather)(), Copies copies = Copies::One);
    ~Table();

    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    /// The run copy's name when asked for it, and the table has one.
    std::string name(bool runCopy = false) const;
    const Columns& columns() const;
    bool hasRunCopy() const { return copies_ == Copies::WithRunCopy; }
    bool inSave() const { return inSave_; }
    const Indexes& indexes() const { return indexes_; }
    /// The full name of an index of the table, or of its run copy.
    std::string indexName(const Index& index, bool runCopy = false) const;

    // Statements, for callers that gather a batch.

    std::string createSql(bool runCopy = false) const;  ///< does nothing when the table exists
    /// The table and its run copy, with their indexes.
    Statements createAllSql() const;
    /// The declared indexes of the table and its run copy, made where they are missing; the tables must exist.
    Statements indexSql() const;
    std::string insertSql(const Fields& fields, bool runCopy = false) const;
    std::string updateSql(const Fields& fields, std::string_view condition = {}, bool runCopy = false) const;
    std::string deleteSql(std::string_view condition = {}, bool runCopy = false) const;
    std::string selectSql(std::string_view condition = {}, bool runCopy = false) const;
    /// The table and its run copy.
    Statements dropSql() const;

    // Whole accesses to the game database.

    [[nodiscard]] bool create() const;  ///< whichever of the table and its run copy is missing
    /// Creates what is missing, and adds to an older table the declared columns that it lacks, filled with their
    /// defaults, in the order of the declaration, so that a table and its run copy keep their columns in one order.
    [[nodiscard]] bool upgrade() const;
    /// Adds the columns that an older table lacks, and leaves a missing table missing. False when one could not be
    /// added.
    [[nodiscard]] bool addMissingColumns() const;
    Rows rows(std::string_view condition = {}, bool runCopy = false) const;
    [[nodiscard]] bool drop() const;

private:
    std::string name_;
    mutable Columns columns_;
    mutable Columns (*gather_)() = nullptr;
    Copies copies_;
    bool inSave_ = true;
    Indexes indexes_;
};

/// The name of every table of the save that is declared and of its run copy: the tables that a save of the game may
/// hold.
std::set<std::string, std::less<>> declaredTables();
/// The name of every index that the declared tables of the save keep, with the name of its table: the only indexes
/// besides SQLite's own that a save of the game may hold.
std::map<std::string, std::string, std::less<>> declaredIndexes();
/// Adds to each declared table of the open save the columns that it lacks (`Table::addMissingColumns`), in one
/// transaction. Tables that are missing stay missing; their features make them when they need them.
[[nodiscard]] bool upgradeDeclaredTables();
/// `Table::addMissingColumns` of the declaration of that name.
[[nodiscard]] bool upgradeDeclared(std::string_view name);
/// Adds to an existing table the columns that it lacks, each with its default (null when it declares none). False
/// when there is no such table or a column could not be added.
[[nodiscard]] bool addMissingColumns(const std::string& table, const Columns& columns);

}  // namespace sql
