#pragma once

#include <string>

#include "foundation/GameModes.h"

inline constexpr const char* EXPLORER_SUPPLY_LAYER_REFRESH = "EXPLORER_SUPPLY_LAYER_REFRESH";

/// The explorer supply: a row of rewards for new players that is bought once.
class ExploreSupplyManager {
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
};
