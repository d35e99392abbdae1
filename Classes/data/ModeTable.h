#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/GoodsTypes.h"
#include "foundation/GameModes.h"
#include "foundation/TwinTable.h"

/// Whether a mode's rows are copied between these two sides. What a dream run gains never comes back.
bool isTransferred(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy);

/// Creates the target when it is missing, and replaces its rows by the source's.
sql::Statements copySql(const sql::TwinTable& table, bool fromRunCopy, bool toRunCopy);

std::optional<SAVE_TYPE> bagOf(TOLM_MODE mode);

/// The name of a place's goods table: "item_base" and the bag give "item_base2".
std::string placeTableName(std::string_view prefix, SAVE_TYPE place, bool runCopy = false);

/// A table of each place's goods, named by a prefix and the place ("item_base2"), each with a run copy.
class PlaceTables {
public:
    /// For every place of `kAllPlaces` but those that `skips` names.
    PlaceTables(std::string_view prefix, const sql::Columns& columns, bool (*skips)(SAVE_TYPE) = nullptr);

    /// A place that has no such table falls back to the bag's.
    const sql::TwinTable& of(SAVE_TYPE place) const;

private:
    std::map<SAVE_TYPE, sql::TwinTable> tables_;
};

/// A table that the normal and the endless mode share, while the dream keeps its own ("_dl"), each with a run copy.
/// An unknown mode has no table and gets no statements.
class ModeTable {
public:
    ModeTable(const std::string& name, const sql::Columns& columns);

    const sql::TwinTable* of(TOLM_MODE mode) const;
    std::string name(TOLM_MODE mode, bool runCopy) const;
    sql::Rows rows(TOLM_MODE mode, bool runCopy) const;

    sql::Statements createSql(TOLM_MODE mode, bool runCopy) const;
    sql::Statements dropSql(TOLM_MODE mode, bool runCopy) const;
    sql::Statements clearSql(TOLM_MODE mode, bool runCopy) const;
    sql::Statements transferSql(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy) const;
    /// Replaces the row whose first column holds the first value. The dream writes only its run copy.
    sql::Statements replaceRowSql(TOLM_MODE mode, bool runCopy, const std::vector<sql::Literal>& values) const;

private:
    sql::TwinTable shared_;
    sql::TwinTable dream_;
};
