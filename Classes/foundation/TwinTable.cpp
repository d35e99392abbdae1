/*
 * Specialises Table for tables that always have a run copy: either side can be cleared, or
 * transferred to the other, as statements for a batch or run at once.
 */
#include "foundation/TwinTable.h"

#include "foundation/DataController.h"

namespace sql {

TwinTable::TwinTable(std::string name, Columns columns, Indexes indexes)
    : Table(std::move(name), std::move(columns), Copies::WithRunCopy, std::move(indexes)) {}

std::string TwinTable::clearSql(bool runCopy) const { return deleteSql({}, runCopy); }

Statements TwinTable::transferSql(bool fromRunCopy, bool toRunCopy) const {
    // Equal flags name one and the same table, so the batch stays empty.
    if (fromRunCopy == toRunCopy) return {};
    return DataController::makeTransferSql(name(false), fromRunCopy, toRunCopy, columns());
}

bool TwinTable::clear(bool runCopy) const { return run(clearSql(runCopy)); }
bool TwinTable::transfer(bool fromRunCopy, bool toRunCopy) const { return run(transferSql(fromRunCopy, toRunCopy)); }
Rows TwinTable::rows(bool runCopy, std::string_view condition) const { return Table::rows(condition, runCopy); }

}  // namespace sql
