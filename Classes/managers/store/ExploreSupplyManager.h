#pragma once

#include <string>

#include "foundation/GameModes.h"
#include "state/StoredManager.h"

inline constexpr const char* EXPLORER_SUPPLY_LAYER_REFRESH = "EXPLORER_SUPPLY_LAYER_REFRESH";

/// The explorer supply: a row of rewards for new players that is bought once.
class ExploreSupplyManager : public StoredManager {
public:
    static ExploreSupplyManager* getInstance();

    void initTable();
    void updateTable();
    void dropTable();
    void readSqlData(TOLM_MODE mode);
    void switchToWriteToDb(bool on);
    void revertData();

    int getAdventurerIsPay() const;
    void setAdventurerIsPay(int paid);
    /// When the offer ends, in decimal seconds; empty until it has begun.
    std::string getAdventurerCountdown() const;
    void setAdventurerCountdown(const std::string& endTime);
    void refreshESVectorAndSort();
    bool isThereAReward();
    /// Whether nothing is left to take.
    bool rewardIsOver();

    // Its steps of the save cycle
    void createTables() override { initTable(); }
    void upgradeTables() override { updateTable(); }
    void dropTables() override { dropTable(); }
    void loadForTown(TOLM_MODE mode) override { readSqlData(mode); }
    void writeThrough(bool on) override { switchToWriteToDb(on); }
    void forgetCache() override { revertData(); }
};
