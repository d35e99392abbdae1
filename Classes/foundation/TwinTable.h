#pragma once

#include <string>

#include "foundation/SqlTable.h"

namespace sql {

/// A declared table with its run copy (the same name with "_temp"), which holds the state of a dungeon run.
/// The two have the same columns, though not always in the same order: an older save's tables gained theirs as the
/// versions came, so a transfer names them.
///
///     const sql::TwinTable kPets{"pet_attr", {{"id", "integer"}, {"name", "text"}}};
///     sql::run(sql::update(kPets.name(writeToTemp), ...));
class TwinTable : public Table {
public:
    TwinTable(std::string name, Columns columns, Indexes indexes = {});

    // Statements, for callers that gather a batch.

    std::string clearSql(bool runCopy) const;
    Statements transferSql(bool fromRunCopy, bool toRunCopy) const;  ///< none when the two sides are the same

    // Whole accesses to the game database.

    [[nodiscard]] bool clear(bool runCopy) const;
    /// Replaces the target's rows by the source's, or leaves them as they were.
    [[nodiscard]] bool transfer(bool fromRunCopy, bool toRunCopy) const;
    Rows rows(bool runCopy, std::string_view condition = {}) const;
};

}  // namespace sql
