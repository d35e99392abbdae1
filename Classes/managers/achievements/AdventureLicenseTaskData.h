#pragma once

#include <string>

/// A daily task of the adventure pass.
struct AdventureLicenseTaskData {
    /// What a task counts.
    enum class AdventureLicenseTaskType {
        WatchVideo = 1,
        SpendGold = 2,
        KillMonster = 3,
        LeaveFloor = 4,
        SpinWheel = 5
    };

    bool isClaimable() const { return !received && degreeOfCompletion >= num; }

    /// The configuration's number, which may name no kind that is counted.
    int type = 0;
    int num = 0;
    /// May run past `num`.
    int degreeOfCompletion = 0;
    std::string taskId;
    int battlePassExp = 0;
    /// The text id of the description, which takes `num`.
    std::string des;
    bool received = false;
};

using PassTaskType = AdventureLicenseTaskData::AdventureLicenseTaskType;

/// The reward of one pass level on one track.
struct AdventureLicenseData {
    int id = 0;
    int battlePassExp = 0;
    bool received = false;
    /// Records joined by ",", each a goods id and a count joined by ";".
    std::string reward;
};
