#pragma once

enum class ActivityType { DiamondBonus = 1, Fishing = 2, TownBuff = 3 };

struct ActivityData {
    bool isOpen = false;  ///< Running when it was received.
    ActivityType type{};
};

/// The timed activities that the server has announced.
class ActivityManager {
public:
    static ActivityManager* getInstance();

    ActivityData* getActivityByType(ActivityType type);
};
