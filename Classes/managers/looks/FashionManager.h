#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/FashionData.h"
#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "foundation/GameModes.h"
#include "state/StoredManager.h"

/// The costumes: the catalogue, those that the player owns and those worn. Both lists live in one row that no run
/// copies, so every change is written at once, also during a run.
class FashionManager : public StoredManager {
public:
    enum FashionFilterType : int { FILTER_OWNED = 0, FILTER_FOR_SALE = 1 };
    enum PickFashionType : int { PICK_WEAR = 0, PICK_TAKE_OFF = 1, PICK_TAKE_OFF_ALL = 2 };

    static FashionManager* getInstance();
    FashionManager();

    [[nodiscard]] bool initTable();
    /// Creates the table and, the first time, the records of the catalogue.
    void updateTable();
    void dropTable();
    void readSqlData(TOLM_MODE mode);
    void caseKeyToAttr(const std::string& column, const std::string& value);
    std::string makeInitSql(TOLM_MODE mode) const;
    std::string makeDeleteSql(TOLM_MODE mode) const;  ///< The game never calls it.
    std::vector<std::string> makeUpdateSql(TOLM_MODE mode) const;
    std::vector<std::string> makeDropTableSql(TOLM_MODE mode, bool temp) const;
    void switchToWriteToDb(bool on) { writeToDb = on; }
    /// Forgets everything; the next `getInstance` reads the catalogue again.
    void revertTempEventData();

    /// Stores the worn list, reads the row back and works out what is owned and worn, and the costume buffs. Answers
    /// whether the writes held.
    [[nodiscard]] bool updateFashionData();
    /// Unlocks the costumes of the equipment that the player holds; answers whether the writes held, of which there
    /// are none when it unlocks none and the costumes' buffs stand as the save holds them.
    [[nodiscard]] bool updateFashionIds();
    /// Makes these ids, joined by ";", owned; answers whether the writes held.
    [[nodiscard]] bool unlockBuyFahion(const std::string& ids);
    /// Changes the worn list in memory only.
    void pickFashion(PickFashionType type, int id);
    /// Tries these costumes on again, in memory, as a preview that the save's read-back replaced.
    void tryOn(const std::string& wears);
    std::vector<FashionData*> filterFashionDatas(const std::vector<FashionData::FashionRareType>& rarities,
                                                 const std::vector<FashionFilterType>& filters,
                                                 FashionData::FashionPartType part) const;
    /// Worn first, then the rarer, then the higher id.
    static void sortFashionData(std::vector<FashionData*>& list);
    /// The records whose ids stand in the worn list, in catalogue order.
    std::vector<FashionData*> getWearsFashionData() const;
    /// Stores the row and redraws the hero of the floor or the town with the worn costumes; answers whether the
    /// write held.
    [[nodiscard]] bool updateFashionWearAndHeroExterior();

    /// Works out what is owned and worn from the lists, with the costumes' buffs; answers whether the buffs' writes
    /// held.
    [[nodiscard]] bool markOwnedAndWorn();
    /// Only what is owned and worn, in memory, as the lists say.
    void markFromLists();
    /// The lists and marks as the save holds them, the lists empty when it holds no row yet; as they were when it could
    /// not be read.
    void readAsStored();

    engine::Table fashionConfig;
    std::string fashionWears;
    std::vector<std::unique_ptr<FashionData>> fashionDatas;
    /// Costume ids bought, and goods ids that unlock costumes.
    std::string fashionIds;
    bool writeToDb = true;
    /// Whether the last read found the row in the save.
    bool rowStored = false;

    // Its steps of the save cycle
    void createTables() override { notActedOn(initTable(), "transaction"); }
    void upgradeTables() override { updateTable(); }
    void dropTables() override { dropTable(); }
    void loadForTown(TOLM_MODE) override {
        updateTable();
        // A costume that a refused commit marked owned is for sale again, as the save holds it.
        readAsStored();
    }
    void writeThrough(bool on) override { switchToWriteToDb(on); }
    void forgetCache() override { revertTempEventData(); }
};
