/*
 * Maps game modes and storage places to their tables and makes the SQL for them. `bagOf` decides
 * which modes are known at all, and `ModeTable::of` and `isTransferred` build on it, so a new mode
 * has to be added there first. `PlaceTables` keeps a table for each place instead. A mode without
 * a table leads to empty names, rows or statement lists rather than an error.
 */
#include "data/ModeTable.h"

#include "foundation/DataController.h"

// Normal and endless rows go both ways, dream rows only into the run copy: for the dream, false to
// true passes and true to false does not. Equal sides give false, as there is nothing to move.
bool isTransferred(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy) {
    return bagOf(mode) && fromRunCopy != toRunCopy && (mode != TOLM_MODE_DREAM || toRunCopy);
}

sql::Statements copySql(const sql::TwinTable& table, bool fromRunCopy, bool toRunCopy) {
    // The target has to exist before the transfer statements fill it, so the creation goes first.
    sql::Statements statements{table.createSql(toRunCopy)};
    sql::append(statements, table.transferSql(fromRunCopy, toRunCopy));
    return statements;
}

std::optional<SAVE_TYPE> bagOf(TOLM_MODE mode) {
    switch (mode) {
        case TOLM_MODE_NORMAL:
        case TOLM_MODE_ENDLESS: return SAVE_TYPE::Bag;
        case TOLM_MODE_DREAM: return SAVE_TYPE::DreamBag;
        default: return std::nullopt;
    }
}

std::string placeTableName(std::string_view prefix, SAVE_TYPE place, bool runCopy) {
    return DataController::makeTableName(std::string(prefix) + std::to_string(static_cast<int>(place)), runCopy);
}

PlaceTables::PlaceTables(std::string_view prefix, const sql::Columns& columns, bool (*skips)(SAVE_TYPE)) {
    for (const SAVE_TYPE place : kAllPlaces) {
        if (!skips || !skips(place)) tables_.try_emplace(place, placeTableName(prefix, place), columns);
    }
}

// The fallback uses `at`, which throws when the bag itself is lacking, so a `skips` function must
// leave the bag in.
const sql::TwinTable& PlaceTables::of(SAVE_TYPE place) const {
    const auto found = tables_.find(place);
    return found != tables_.end() ? found->second : tables_.at(SAVE_TYPE::Bag);
}

ModeTable::ModeTable(const std::string& name, const sql::Columns& columns)
    : shared_(name, columns), dream_(name + "_dl", columns) {}

const sql::TwinTable* ModeTable::of(TOLM_MODE mode) const {
    if (!bagOf(mode)) return nullptr;
    return mode == TOLM_MODE_DREAM ? &dream_ : &shared_;
}

std::string ModeTable::name(TOLM_MODE mode, bool runCopy) const { return of(mode) ? of(mode)->name(runCopy) : ""; }

sql::Rows ModeTable::rows(TOLM_MODE mode, bool runCopy) const {
    return of(mode) ? of(mode)->rows(runCopy) : sql::Rows{};
}

sql::Statements ModeTable::createSql(TOLM_MODE mode, bool runCopy) const {
    if (!of(mode)) return {};
    return {of(mode)->createSql(runCopy)};
}

sql::Statements ModeTable::dropSql(TOLM_MODE mode, bool runCopy) const {
    if (!of(mode)) return {};
    return {sql::dropTable(name(mode, runCopy))};
}

sql::Statements ModeTable::clearSql(TOLM_MODE mode, bool runCopy) const {
    if (!of(mode)) return {};
    return {of(mode)->clearSql(runCopy)};
}

sql::Statements ModeTable::transferSql(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy) const {
    if (!isTransferred(mode, fromRunCopy, toRunCopy)) return {};
    return copySql(*of(mode), fromRunCopy, toRunCopy);
}

// `values` must not be empty, and its first entry must belong to the first column, which serves as
// the key. The dream table has the same columns, so the shared one can name the key for both. The
// delete goes first, so the old row does not clash with the new one.
sql::Statements ModeTable::replaceRowSql(TOLM_MODE mode, bool runCopy, const std::vector<sql::Literal>& values) const {
    if (!of(mode) || (mode == TOLM_MODE_DREAM && !runCopy)) return {};
    const std::string table = name(mode, runCopy);
    return {sql::deleteFrom(table, sql::equals(shared_.columns().front().columnName, values.front())),
            sql::insertByPosition(table, values)};
}
