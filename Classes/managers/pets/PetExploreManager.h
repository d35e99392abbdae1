#pragma once

#include "state/StoredManager.h"

/// The timed expeditions that pets are sent on.
class PetExploreManager : public StoredManager {
public:
    static PetExploreManager* getInstance();

    void initTable();
    void updateTable();
    void dropTable();
    void loadAllPetFromSql();
    void switchToWriteToDb(bool on);
    /// Calls home the pets that are marked as away but belong to no expedition.
    void faultToleranceExploreData();

    // Its steps of the save cycle
    void createTables() override { initTable(); }
    void upgradeTables() override { updateTable(); }
    void dropTables() override { dropTable(); }
    void loadForTown(TOLM_MODE) override { loadAllPetFromSql(); }
    void settleInTown() override { faultToleranceExploreData(); }
    void writeThrough(bool on) override { switchToWriteToDb(on); }
};
