#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

enum ActivityType : int {
    ACTIVITY_DIAMOND_EXCHANGE = 1,  ///< a bonus on the store's coupon-to-diamond exchange
    ACTIVITY_FISHING = 2,           ///< the fishing festival: pond weights, catch counts and festival ponds
    ACTIVITY_TOWN_BUFF = 3,         ///< a buff that the town gives the hero
};

/// One activity of the management service's answer.
struct ActivityData {
    bool isOpen = false;  ///< Running when it was received; it is not looked at again.
    int type = 0;         ///< an `ActivityType`; other values are held but never running
    long long stime = 0;
    long long etime = 0;
    std::string text;
    std::string timeText;              ///< "2019.1.5~2019.1.12", of a running exchange bonus only
    int num = 0;                       ///< percent of the exchange bonus
    std::map<int, int> weightSign;     ///< weight sign -> percent of a pond's draw weight
    std::map<int, int> duplicateSign;  ///< pond id -> percent of its catch count
    std::vector<int> festivalSign;     ///< the festival signs whose ponds are open, in answer order
};

/// The timed activities that the server announced last. Every answer replaces them all.
class ActivityManager {
public:
    static ActivityManager* getInstance();

    /// Decides once whether the record is running, against the server time of its answer, and keeps it.
    void addActivityData(ActivityData* activity);
    /// The first held record of the type, running or not.
    ActivityData* getActivityByType(ActivityType type);
    /// Inclusive; a bound of 0 means the activity is not set up.
    bool inTimeRange(long long start, long long end) const;
    /// The calendar days at UTC+8 from the first to the last day of the range, as 2019.1.5~2019.1.12.
    static std::string conversionTimeToString(long long start, long long end);
    void initDiamondActivity(ActivityData* activity);
    /// Gives the hero the town's buff while its activity runs and takes it away otherwise, and keeps the hero's buffs
    /// in one commit; false when the save did not keep them, the buffs then read again from the save.
    [[nodiscard]] bool grantTownBuff();
    void countTimeDifference();

    /// Drops what earlier answers left.
    void clearActivities() { activities_.clear(); }

    long long serverTime = 0;  ///< the last "time" of an answer
    long long checkTime = 0;   ///< the server time plus the device's offset from UTC; what the bounds are made for

private:
    std::vector<std::unique_ptr<ActivityData>> activities_;
};
