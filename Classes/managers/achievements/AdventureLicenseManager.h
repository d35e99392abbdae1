#pragma once

#include <functional>

#include "foundation/GameModes.h"
#include "managers/achievements/AdventureLicenseTaskData.h"

/// The season pass: its experience, its two reward tracks and its tasks.
class AdventureLicenseManager {
public:
    static AdventureLicenseManager* getInstance();

    void initTable();
    void updateTable();
    void dropTable();
    void readSqlData(TOLM_MODE mode);
    void commitDataToDB();
    void revertData();

    void updateAdventureData();
    /// Starts a new season when the current one is over, or when forced.
    void checkResetAdventureData(bool force);
    int getAdventureLicenseIsPay() const;
    void setAdventureLicenseIsPay(int paid);
    void addTaskDegreeOfCompletion(PassTaskType type, int amount, std::function<void()> onDone = {});
    /// Whether a reward or a finished task waits to be collected.
    bool displayableAdventureLicenseMark() const;
};
