#pragma once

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
};

using PassTaskType = AdventureLicenseTaskData::AdventureLicenseTaskType;
