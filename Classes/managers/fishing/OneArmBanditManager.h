#pragma once

#include "foundation/GameModes.h"
#include "state/StoredManager.h"

/// The slot machine and its weekly reward boxes.
class OneArmBanditManager : public StoredManager {
public:
    static OneArmBanditManager* getInstance();

    void updateTable();
    void dropTable();
    static void readSqlData(TOLM_MODE mode);
    void revertData();

    // Its steps of the save cycle
    void upgradeTables() override { updateTable(); }
    void dropTables() override { dropTable(); }
    void loadForTown(TOLM_MODE mode) override { readSqlData(mode); }
    void forgetCache() override { revertData(); }
};
