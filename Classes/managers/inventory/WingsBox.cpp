/*
 * Decides whether an opened box holds the wings, and keeps the one-row table behind that decision.
 * readWings fills the members from the row, updateTreasureWings draws new floors into them, and
 * openWingsBox asks holdsWings and then clears the flags. Those changes stay in memory until
 * commitDataToDB writes the whole row. DB_isCanGetWings and DB_setCanGetWings go straight to the
 * row, past the members.
 */
#include <fmt/format.h>

#include "engine/core/Random.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/KeptRows.h"
#include "foundation/SqlTable.h"
#include "foundation/Text.h"
#include "foundation/TreasureTables.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/TreasureItemManager.h"
#include "map/model/FloorCodes.h"
#include "state/GameController.h"

using namespace engine;

namespace {

/// The chance that the wings lie in another of the floor's closed boxes instead.
constexpr int kOtherBoxPercent = 49;
constexpr int kDreamWingsPerMille = 5;

/// Each band of ten floors has wings on one floor of each of these stretches.
struct Stretch {
    const char* column;
    int first;
    int last;
};
// The stretches meet without gap or overlap, so the three floors drawn for a band always differ.
constexpr Stretch kStretches[] = {{COL_NAME_APPEAR1, 1, 4}, {COL_NAME_APPEAR2, 5, 7}, {COL_NAME_APPEAR3, 8, 10}};

/// A number of the table's row; should there be several, the last one's, and 0 when there is none. A read that failed
/// is taken for 0 as well, which inside an operation the check build stops at.
int storedValue(const char* column) {
    int value = 0;
    const sql::Access access;
    const std::string query = fmt::format("select {} from {}", column, TABLE_TREASURE_WINGS);
    // A table or column that the save lacks passes silently as 0; other failures are reported.
    if (const int result = DBUtil::getDataInfo(query, select_treasure_wings_calback, &value);
        result != DBUtil::kSucceeded && !DBUtil::isMissingFromSchema(result, DBUtil::errMsg))
        DBUtil::fallbackTaken(DataController::databasePath(), query);
    return value;
}

const sql::Table kWingsTable{TABLE_TREASURE_WINGS,
                             {{COL_NAME_ISFIRST_PLAY, "integer"},
                              {COL_NAME_APPEAR1, "integer"},
                              {COL_NAME_APPEAR2, "integer"},
                              {COL_NAME_APPEAR3, "integer"},
                              {COL_NAME_CAN_GET_WINGS, "integer"}}};

bool wingsAreRationed(TOLM_MODE mode) { return mode == TOLM_MODE_NORMAL || mode == TOLM_MODE_ENDLESS; }

}  // namespace

// Called by the database once for each row, so a later row overwrites an earlier one. A NULL
// leaves the number as it was, and returning 0 lets the query go on.
int select_treasure_wings_calback(void* number, int columnCount, char** values, char**) {
    if (columnCount > 0 && values[0]) *static_cast<int*>(number) = toInt(values[0]);
    return 0;
}

sql::Fields TreasureItemManager::wingsFields() const {
    sql::Fields fields{{COL_NAME_ISFIRST_PLAY, firstWings_}};
    for (std::size_t stretch = 0; stretch < std::size(kStretches); ++stretch)
        fields.push_back({kStretches[stretch].column, wingsPositions_[stretch]});
    fields.push_back({COL_NAME_CAN_GET_WINGS, canGetWings_});
    return fields;
}

void TreasureItemManager::readWings(TOLM_MODE mode) {
    const sql::Access access;
    firstWings_ = storedValue(COL_NAME_ISFIRST_PLAY) != 0;
    for (std::size_t stretch = 0; stretch < std::size(kStretches); ++stretch)
        wingsPositions_[stretch] = storedValue(kStretches[stretch].column);
    // The other modes leave canGetWings_ as memory has it.
    if (mode == TOLM_MODE_NORMAL) canGetWings_ = storedValue(COL_NAME_CAN_GET_WINGS) != 0;
}

bool TreasureItemManager::initTreasureWingsTable() {
    if (DataController::tableIsExist(TABLE_TREASURE_WINGS)) {
        readWings(TOLM_MODE_NORMAL);
        return true;
    }
    // Position 0 matches no floor, as isWingsBox counts from 1, so a new save has no wings floors
    // until updateTreasureWings draws them.
    firstWings_ = true;
    wingsPositions_ = {};
    canGetWings_ = false;
    // The table and its one row are made together.
    sql::Transaction made;
    if (!sql::run(sql::Statements{kWingsTable.createSql(), kWingsTable.insertSql(wingsFields())})) made.abandon();
    return made.commit().kept();
}

bool TreasureItemManager::dropTable() { return kWingsTable.drop(); }

void TreasureItemManager::updateTreasureWings(TOLM_MODE mode) {
    if (mode != TOLM_MODE_NORMAL) return;
    canGetWings_ = true;
    for (std::size_t stretch = 0; stretch < std::size(kStretches); ++stretch)
        wingsPositions_[stretch] = random::between(kStretches[stretch].first, kStretches[stretch].last);
}

// Floors count from 1 to 10 within a band: ordinary floor 23 gives 3, while floor 20 leaves
// remainder 0 and gives 10. The same three positions serve every band until they are drawn again.
bool TreasureItemManager::isWingsBox(int floorCode) const {
    const int remainder = ordinaryFloorOf(floorCode) % kFloorsPerBand;
    const int position = remainder == 0 ? kFloorsPerBand : remainder;
    return std::ranges::find(wingsPositions_, position) != wingsPositions_.end();
}

// The order of the tests matters: in the rationed modes the first wings come before all else, then
// wings already held rule out more, and floor and chance count only in the normal mode.
bool TreasureItemManager::holdsWings(TOLM_MODE mode, bool anotherOneIsClosed) const {
    if (!wingsAreRationed(mode)) return random::between(1, 1000) <= kDreamWingsPerMille;
    if (getIsFirstPlayGetWings()) return true;
    if (EquipmentManager::getInstance()->getItem(mode, kWingsGoodsId, false)) return false;
    if (mode == TOLM_MODE_ENDLESS) return true;
    // The draw cannot refuse the last closed box, since no other box is left to hold the wings.
    if (random::between(1, 100) <= kOtherBoxPercent && anotherOneIsClosed) return false;
    return isWingsBox(GameController::getInstance()->getCurrentFloor());
}

int TreasureItemManager::openWingsBox(int poolId, bool anotherOneIsClosed) {
    const TOLM_MODE mode = GameController::getInstance()->getChooseTolmMode();
    if (!holdsWings(mode, anotherOneIsClosed)) return createEquipItemID(mode, poolId, true);
    // Wings found in a mode that is not rationed leave both flags standing.
    if (wingsAreRationed(mode)) {
        setIsFirstPlayGetWings(false);
        canGetWings_ = false;
    }
    return kWingsGoodsId;
}

bool TreasureItemManager::DB_isCanGetWings() const { return storedValue(COL_NAME_CAN_GET_WINGS) != 0; }

// Writes the row alone; canGetWings_ is not touched here.
bool TreasureItemManager::DB_setCanGetWings(bool can) {
    return sql::run(sql::update(TABLE_TREASURE_WINGS, {{COL_NAME_CAN_GET_WINGS, can}}));
}

void TreasureItemManager::updateWingsData(TOLM_MODE mode) { readWings(mode); }

bool TreasureItemManager::commitDataToDB() {
    // Mostly as the last commit left it, and then not sent again.
    static sql::KeptBatch written;
    return written.run({sql::update(TABLE_TREASURE_WINGS, wingsFields())});
}
