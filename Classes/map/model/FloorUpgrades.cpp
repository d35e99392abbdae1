/*
 * Carries a saved floor over to the running game's version. The two version rules compare the
 * save's version with one boundary, read the stored cells and rewrite numbers in the tile table.
 * They answer true when a save needs no change, so false comes only from a failed write.
 */
#include <functional>

#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/SqlTable.h"
#include "map/model/FloorTables.h"
#include "map/model/MapManager.h"

// Versions are compared as plain texts here, as the releases that wrote these saves did.

namespace {

constexpr char kFishPondVersion[] = "2.0.7";
constexpr char kRenumberedVersion[] = "1.0.2";
constexpr int kRetiredOccupant = 20000;

// Looks at the first row alone; a table without rows counts as lacking the column.
bool hasRareColumn(const sql::Rows& tiles) { return !tiles.empty() && tiles.front().contains("rare"); }

[[nodiscard]] bool renumberOccupants(const sql::Rows& tiles, const std::function<int(int)>& renumbered) {
    // Each new number is worked out from rows read before the first write and is stored by cell,
    // so no occupant is shifted twice.
    sql::Statements batch;
    for (const sql::Row& row : tiles) {
        const int occupant = row.getInt("occupyType");
        if (occupant == 0) continue;
        batch.push_back(sql::update(kTileTable, {{"occupyType", renumbered(occupant)}},
                                    whereCell(row.getInt("x"), row.getInt("y"))));
    }
    return sql::run(batch);
}

sql::Rows savedTiles() {
    return DataController::tableIsExist(kTileTable) ? sql::query(sql::select(kTileTable)) : sql::Rows{};
}

}  // namespace

void MapManager::updateDBMapData() {
    // With their run copy, whose floor only older games kept.
    for (const char* table : {kConfigTable, kTileTable}) notActedOn(sql::upgradeDeclared(table), "retried");
}

bool MapManager::updateTolmFishingDBMapData(const std::string& storedVersion, const std::string& appVersion) {
    // Holds from 2.0.7 to 2.0.8, for example, but not once the stored version is 2.0.8.
    const bool crossesVersion = storedVersion <= kFishPondVersion && kFishPondVersion < appVersion;
    if (!crossesVersion || !hasRareColumn(savedTiles())) return true;
    return sql::run(sql::update(kTileTable, {{"fishingNumber", 0}, {"fishPondRefreshNumber", 0}}));
}

/// One release alone numbered the occupants one higher.
bool MapManager::updateDBMapData(const std::string& fromVersion, const std::string& toVersion) {
    if (fromVersion == kRenumberedVersion && toVersion > kRenumberedVersion) {
        const sql::Rows tiles = savedTiles();
        // Here 5 becomes 4, but 1 becomes 20000, because 0 is the number that renumberOccupants
        // passes over as no occupant.
        return !hasRareColumn(tiles) ||
               renumberOccupants(tiles, [](int old) { return old == 1 ? kRetiredOccupant : old - 1; });
    }
    if (fromVersion < kRenumberedVersion && toVersion == kRenumberedVersion)
        return renumberOccupants(savedTiles(), [](int old) { return old + 1; });
    return true;
}
