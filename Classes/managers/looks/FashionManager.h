#pragma once

#include <string>
#include <vector>

#include "foundation/GameModes.h"
#include "managers/looks/FashionData.h"
#include "state/StoredManager.h"

/// The costumes that the player owns and wears.
class FashionManager : public StoredManager {
public:
    static FashionManager* getInstance();

    void initTable();
    void updateTable();
    void dropTable();
    void readSqlData(TOLM_MODE mode);
    void switchToWriteToDb(bool on);
    void revertTempEventData();

    /// Unlocks the costumes of the equipment that the player holds.
    void updateFashionIds();
    /// Unlocks costumes by their ids, joined by ";".
    void unlockBuyFahion(const std::string& ids);
    std::vector<FashionData*> getWearsFashionData() const;

    // Its steps of the save cycle
    void createTables() override { initTable(); }
    void upgradeTables() override { updateTable(); }
    void writeThrough(bool on) override { switchToWriteToDb(on); }
    void forgetCache() override { revertTempEventData(); }
};
