#include "foundation/SqlTable.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"

namespace sql {
namespace {

/// Every declaration that lives, in the order they were made.
std::vector<const Table*>& declarations() {
    static std::vector<const Table*> all;
    return all;
}

}  // namespace

Table::Table(std::string name, Columns columns, Copies copies, Indexes indexes)
    : name_(std::move(name)), columns_(std::move(columns)), copies_(copies), indexes_(std::move(indexes)) {
    declarations().push_back(this);
}

Table::Table(std::string name, Columns columns, std::string_view fileName)
    : name_(std::move(name)), columns_(std::move(columns)), copies_(Copies::One), inSave_(fileName.empty()) {
    declarations().push_back(this);
}

Table::Table(std::string name, Columns (*gather)(), Copies copies)
    : name_(std::move(name)), gather_(gather), copies_(copies) {
    declarations().push_back(this);
}

Table::~Table() { std::erase(declarations(), this); }

std::string Table::name(bool runCopy) const { return DataController::makeTableName(name_, runCopy && hasRunCopy()); }

const Columns& Table::columns() const {
    if (gather_) columns_ = std::exchange(gather_, nullptr)();
    return columns_;
}

std::string Table::createSql(bool runCopy) const { return createTable(name(runCopy), columns()); }

std::string Table::indexName(const Index& index, bool runCopy) const {
    return fmt::format("{}_{}", name(runCopy), index.name);
}

Statements Table::createAllSql() const {
    Statements statements{createSql(false)};
    if (hasRunCopy()) statements.push_back(createSql(true));
    for (std::string& statement : indexSql()) statements.push_back(std::move(statement));
    return statements;
}

Statements Table::indexSql() const {
    Statements statements;
    for (const bool runCopy : {false, true}) {
        if (runCopy && !hasRunCopy()) continue;
        for (const Index& index : indexes_) {
            std::string columns;
            for (const std::string& column : index.columns)
                columns.append(columns.empty() ? "" : ", ").append(quoteName(column));
            statements.push_back(fmt::format("create index if not exists {} on {} ({})",
                                             quoteName(indexName(index, runCopy)), quoteName(name(runCopy)), columns));
        }
    }
    return statements;
}

std::string Table::insertSql(const Fields& fields, bool runCopy) const { return insert(name(runCopy), fields); }

std::string Table::updateSql(const Fields& fields, std::string_view condition, bool runCopy) const {
    return update(name(runCopy), fields, condition);
}

std::string Table::deleteSql(std::string_view condition, bool runCopy) const {
    return deleteFrom(name(runCopy), condition);
}

std::string Table::selectSql(std::string_view condition, bool runCopy) const {
    return select(name(runCopy), condition);
}

Statements Table::dropSql() const {
    Statements statements{dropTable(name(false))};
    if (hasRunCopy()) statements.push_back(dropTable(name(true)));
    return statements;
}

bool Table::create() const { return run(createAllSql()); }

bool Table::upgrade() const {
    Transaction whole;
    const bool upgraded = create() && addMissingColumns();
    return whole.commit() && upgraded;
}

bool Table::addMissingColumns() const {
    const Access access;
    bool added = true;
    for (const bool runCopy : {false, true}) {
        if (runCopy && !hasRunCopy()) continue;
        const std::optional<bool> there = DBUtil::tableExists(name(runCopy));
        // A save that cannot be read to tell is held by another program, which is not a table missing: the upgrade is
        // made once it can be read.
        if (!there) return false;
        if (*there) added = sql::addMissingColumns(name(runCopy), columns()) && added;
    }
    return added;
}

Rows Table::rows(std::string_view condition, bool runCopy) const { return query(selectSql(condition, runCopy)); }

bool Table::drop() const { return run(dropSql()); }

std::map<std::string, std::string, std::less<>> declaredIndexes() {
    std::map<std::string, std::string, std::less<>> names;
    for (const Table* table : declarations()) {
        if (!table->inSave()) continue;
        for (const Index& index : table->indexes()) {
            names.emplace(table->indexName(index, false), table->name(false));
            if (table->hasRunCopy()) names.emplace(table->indexName(index, true), table->name(true));
        }
    }
    return names;
}

std::set<std::string, std::less<>> declaredTables() {
    std::set<std::string, std::less<>> names;
    for (const Table* table : declarations()) {
        if (!table->inSave()) continue;
        names.insert(table->name(false));
        if (table->hasRunCopy()) names.insert(table->name(true));
    }
    return names;
}

bool upgradeDeclaredTables() {
    Transaction whole;
    bool upgraded = true;
    for (const Table* table : declarations())
        if (table->inSave()) upgraded = table->addMissingColumns() && upgraded;
    // A column that could not be added is tried again at the next start; the others are kept meanwhile.
    return whole.commit() && upgraded;
}

bool upgradeDeclared(std::string_view name) {
    Transaction whole;
    bool upgraded = true;
    for (const Table* table : declarations())
        if (table->name() == name) upgraded = table->addMissingColumns() && upgraded;
    return whole.commit() && upgraded;
}

bool addMissingColumns(const std::string& table, const Columns& columns) {
    const Access access;
    if (DBUtil::tableExists(table) != true) return false;
    Transaction together;
    // An upgrade writes: while another program holds the save against its reads or its writes, nothing is tried.
    if (!together.readable() || !together.writable()) {
        together.abandon();
        notActedOn(together.commit(), "retried");
        return false;
    }
    // An upgrade adds what it can: a column that could not be added is tried again at the next start.
    const DBUtil::FailuresAllowed columnAlreadyThere;
    bool added = true;
    for (const Column& column : columns) {
        const std::optional<bool> there = DBUtil::columnExists(table, column.columnName);
        // A save that cannot be read to tell is held by another program: nothing is added on a guess, and the upgrade
        // is made once it can be read.
        if (!there) {
            together.abandon();
            notActedOn(together.commit(), "retried");
            return false;
        }
        if (!*there) added = DBUtil::excSql(addColumn(table, column)) && added;
    }
    return together.commit() && added;
}

}  // namespace sql
