#pragma once

#include "state/StoredManager.h"

/// The chests for reaching target floors.
class LevelRewardManager : public StoredManager {
public:
    static LevelRewardManager* getInstance();

    void initTable();
    void updateTable();
    void dropTable();
    void setUpFromDB();

    // Its steps of the save cycle
    void createTables() override { initTable(); }
    void upgradeTables() override { updateTable(); }
};
