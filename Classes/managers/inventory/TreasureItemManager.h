#pragma once

#include <array>
#include <vector>

#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "foundation/GameModes.h"
#include "foundation/SqlStatements.h"
#include "state/StoredManager.h"

class TreasureItem;
enum class OccupyType;

/// The loot service: which prize pool a source of loot uses, and which goods id comes out of a pool.
///
/// Pool, award-list and goods ids are 0 where there is none. A roll makes no goods and changes nothing.
class TreasureItemManager : public StoredManager {
public:
    static constexpr int kWingsBoxId = 2001;  ///< the object id of the chests that may hold the wings
    static constexpr int kFloorsPerBand = 10;

    static TreasureItemManager* getInstance();

    // Tables (TreasureItemManager.cpp)

    engine::Table getTreasureItemDictionary(TOLM_MODE mode, int difficulty) const;
    engine::Table getPrizePoolDictionary(TOLM_MODE mode) const;
    /// A floor's chests, coin bag, drops and wall loot. The endless mode's entries move up with its stage.
    engine::Table getFloorTreasure(TOLM_MODE mode, int difficulty, int floorCode) const;
    /// The game never calls it.
    std::vector<int> getMonsterPrizePoolID(TOLM_MODE mode, int difficulty, int monsterId, int floorCode) const;
    /// The pool of an event's chest on the current floor.
    int getEventPrizePoolId(int eventAwardId) const;
    int createTownsEventPrizePoolId(int eventAwardId) const;

    // Rolls (TreasureItemManager.cpp)

    /// From any pool, weighted or not.
    int createEquipItemID(TOLM_MODE mode, int poolId, bool countLuck) const;
    /// From a weighted pool: first an award list, then a goods id of that list.
    int createNewEquipItemID(TOLM_MODE mode, int poolId, bool countLuck) const;
    /// The same, with the award list given (unless it is 0).
    int createNewEquipItemIDWithUnidentifiedEquip(TOLM_MODE mode, int poolId, int awardListId, bool countLuck) const;
    /// Only the award list.
    int createUnidentifiedEquipPoolID(TOLM_MODE mode, int poolId) const;

    // Chests (ChestFactories.cpp)

    TreasureItem* createTreasureItem(TOLM_MODE mode, int difficulty, int floorCode, int objectId, OccupyType kind,
                                     bool opened);
    /// A wall broken on an ordinary floor hides a chest this often, in a hundred.
    static constexpr int kWallLootPercent = 8;
    /// Draws whether the wall broken on `floorCode` hides a chest.
    static bool wallHidesLoot(int floorCode);
    TreasureItem* createMonsterTreasureItem(TOLM_MODE mode, int difficulty, int floorCode, int monsterId,
                                            int dropIndex);
    TreasureItem* createEventTreasureItem(int eventAwardId);

    // The wings box (WingsBox.cpp). Its table has no run copy: what a run changes of it waits in memory for the run's
    // commit, with the wings that the box gave.

    [[nodiscard]] bool initTreasureWingsTable();
    [[nodiscard]] bool dropTable();
    /// Draws the three floors of the coming ten that can hold the wings.
    void updateTreasureWings(TOLM_MODE mode);
    bool isWingsBox(int floorCode) const;
    /// What a wings box holds as it opens: the wings, or a roll of its pool.
    int openWingsBox(int poolId, bool anotherOneIsClosed);
    bool getIsFirstPlayGetWings() const { return firstWings_; }
    void setIsFirstPlayGetWings(bool first) { firstWings_ = first; }
    bool DB_isCanGetWings() const;
    [[nodiscard]] bool DB_setCanGetWings(bool can);        ///< The game never calls it.
    bool isCanGetWings() const { return canGetWings_; }    ///< The game never calls it.
    void setCanGetWings(bool can) { canGetWings_ = can; }  ///< The game never calls it.
    void updateWingsData(TOLM_MODE mode);
    [[nodiscard]] bool commitDataToDB();

    // Its steps of the save cycle
    void createTables() override { notActedOn(initTreasureWingsTable(), "transaction"); }
    void dropTables() override { notActedOn(dropTable(), "transaction"); }
    void loadForTown(TOLM_MODE mode) override { updateWingsData(mode); }
    void loadForRun(TOLM_MODE mode, bool) override { updateWingsData(mode); }
    bool commitToSave(TOLM_MODE) override { return commitDataToDB(); }

private:
    TreasureItemManager();

    bool holdsWings(TOLM_MODE mode, bool anotherOneIsClosed) const;
    /// The row as memory holds it.
    sql::Fields wingsFields() const;
    void readWings(TOLM_MODE mode);

    bool firstWings_ = true;
    /// Of each stretch of ten floors, the one whose boxes can hold the wings.
    std::array<int, 3> wingsPositions_{};
    bool canGetWings_ = true;
};

/// The row reader of the wings' table (`DBUtil::getDataInfo`): the row's first column, as an integer, into the int at
/// `number`.
int select_treasure_wings_calback(void* number, int columnCount, char** values, char** columnNames);
