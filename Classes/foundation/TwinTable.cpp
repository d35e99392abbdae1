#include "foundation/TwinTable.h"

#include <utility>

#include "foundation/DataController.h"

namespace sql {

TwinTable::TwinTable(std::string name, Columns columns) : name_(std::move(name)), columns_(std::move(columns)) {}

std::string TwinTable::name(bool runCopy) const { return DataController::makeTableName(name_, runCopy); }

std::string TwinTable::createSql(bool runCopy) const { return createTable(name(runCopy), columns_); }
std::string TwinTable::clearSql(bool runCopy) const { return deleteFrom(name(runCopy)); }
Statements TwinTable::dropSql() const { return {dropTable(name(false)), dropTable(name(true))}; }

Statements TwinTable::transferSql(bool fromRunCopy, bool toRunCopy) const {
    if (fromRunCopy == toRunCopy) return {};
    return DataController::makeTransferSql(name_, fromRunCopy, toRunCopy);
}

bool TwinTable::create() const { return run(Statements{createSql(false), createSql(true)}); }

bool TwinTable::upgrade(const Columns& added) const {
    const Transaction bothOrNeither;
    const bool permanent = DataController::alterColumnVec(added, name(false));
    const bool runCopy = DataController::alterColumnVec(added, name(true));
    return permanent && runCopy;
}

bool TwinTable::drop() const { return run(dropSql()); }
bool TwinTable::clear(bool runCopy) const { return run(clearSql(runCopy)); }
bool TwinTable::transfer(bool fromRunCopy, bool toRunCopy) const { return run(transferSql(fromRunCopy, toRunCopy)); }
Rows TwinTable::rows(bool runCopy, std::string_view condition) const { return query(select(name(runCopy), condition)); }

}  // namespace sql
