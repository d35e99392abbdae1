#pragma once

#include <optional>
#include <string>

#include "foundation/SqlTable.h"

/// A declared table that keeps one feature's state in one row, id 1, written whole each time. It has no run copy.
///
///     const SingleRowTable kMusic{"record_table", {{"unlockMusics", "text", "''"}}};
///     if (const auto row = kMusic.read()) unlocked = row->getString("unlockMusics");
///     kMusic.write({{"unlockMusics", unlocked}});
class SingleRowTable {
public:
    /// `columns` follow the "id" column, which is added here.
    SingleRowTable(std::string name, sql::Columns columns);

    const std::string& name() const { return name_; }

    // Statements, for callers that gather a batch.

    std::string createSql() const;
    std::string deleteSql() const;
    std::string readSql() const;
    /// The delete and the insert of the row with these fields.
    sql::Statements writeSql(const sql::Fields& fields) const;
    std::string dropSql() const;

    // Whole accesses to the game database.

    [[nodiscard]] bool create() const;
    /// Creates the table if it is missing, and adds to an older one the columns that it lacks, filled with their
    /// defaults.
    [[nodiscard]] bool upgrade() const;
    std::optional<sql::Row> read() const;
    /// Deletes the row and inserts it again with these fields, in one transaction.
    [[nodiscard]] bool write(const sql::Fields& fields) const;
    /// Outside any transaction.
    [[nodiscard]] bool drop() const;

private:
    static sql::Columns withRowId(sql::Columns columns);

    sql::Table table_;
    std::string name_;
};
