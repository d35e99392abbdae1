#pragma once

#include <string>

#include "foundation/Sql.h"

namespace sql {

/// A permanent table and its run copy (the same name with "_temp"), which holds the state of a dungeon run.
/// The two always have the same columns in the same order, because a transfer copies by position.
///
///     const sql::TwinTable kPets{"pet_attr", {{"id", "integer"}, {"name", "text"}}};
///     sql::run(sql::update(kPets.name(writeToTemp), ...));
class TwinTable {
public:
    TwinTable(std::string name, Columns columns);

    std::string name(bool runCopy = false) const;
    const Columns& columns() const { return columns_; }

    // Statements, for callers that gather a batch.

    std::string createSql(bool runCopy) const;
    std::string clearSql(bool runCopy) const;
    Statements dropSql() const;                                      ///< both tables
    Statements transferSql(bool fromRunCopy, bool toRunCopy) const;  ///< none when the two sides are the same

    // Whole accesses to the game database.

    bool create() const;                       ///< whichever of the two is missing
    bool upgrade(const Columns& added) const;  ///< adds to both tables the columns that they lack
    bool drop() const;
    bool clear(bool runCopy) const;
    /// Replaces the target's rows by the source's, or leaves them as they were.
    bool transfer(bool fromRunCopy, bool toRunCopy) const;
    Rows rows(bool runCopy, std::string_view condition = {}) const;

private:
    std::string name_;
    Columns columns_;
};

}  // namespace sql
