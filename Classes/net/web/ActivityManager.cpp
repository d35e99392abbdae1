/*
 * Holds the activities of the last answer and decides, as each one is added, whether it is
 * running. The caller sets serverTime first; addActivityData derives checkTime from it, tests the
 * record's bounds and stores the record. grantTownBuff later goes by the stored flag and does not
 * look at the time again.
 */
#include "net/web/ActivityManager.h"

#include <fmt/core.h>

#include "foundation/DateUtils.h"
#include "foundation/SharedApi.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "foundation/TimeUnits.h"
#include "roles/buffs/TolmBuffManager.h"

namespace {

/// What the town gives the hero while its activity runs.
constexpr int kTownBuff = 5000085;

/// The service's calendar is that of UTC+8.
constexpr long kServiceZoneOffset = 8 * kHour;

// tm_year counts from 1900 and tm_mon from 0, so 119, 0 and 5 give 2019.1.5, without padding.
std::string calendarDay(long long stamp) {
    const std::tm* date = SharedApi::secondsToTm(stamp);
    return fmt::format("{}.{}.{}", date->tm_year + 1900, date->tm_mon + 1, date->tm_mday);
}

}  // namespace

ActivityManager* ActivityManager::getInstance() {
    return soleInstance<ActivityManager>([](void* at) { new (at) ActivityManager; });
}

// Takes ownership of the pointer. checkTime must be renewed before initDiamondActivity compares
// the bounds with it.
void ActivityManager::addActivityData(ActivityData* activity) {
    countTimeDifference();
    initDiamondActivity(activity);
    activities_.emplace_back(activity);
}

// The manager keeps ownership, so the result dangles after clearActivities and must not be held
// across answers.
ActivityData* ActivityManager::getActivityByType(ActivityType type) {
    for (const auto& activity : activities_) {
        if (activity->type == type) return activity.get();
    }
    return nullptr;
}

bool ActivityManager::inTimeRange(long long start, long long end) const {
    if (start == 0 || end == 0) return false;
    return start <= checkTime && checkTime <= end;
}

std::string ActivityManager::conversionTimeToString(long long start, long long end) {
    // The minute moved inwards makes a range from midnight to midnight name its first and its last day.
    const long long shift = kServiceZoneOffset - DateUtils::utcOffsetSeconds();
    // An end at midnight of 13 January falls back to 23:59 on the 12th, which is the day shown.
    return calendarDay(start + shift + kMinute) + "~" + calendarDay(end + shift - kMinute);
}

void ActivityManager::initDiamondActivity(ActivityData* activity) {
    switch (activity->type) {
        case ACTIVITY_DIAMOND_EXCHANGE:
            activity->isOpen = inTimeRange(activity->stime, activity->etime);
            if (activity->isOpen) activity->timeText = conversionTimeToString(activity->stime, activity->etime);
            break;
        case ACTIVITY_FISHING:
        case ACTIVITY_TOWN_BUFF: activity->isOpen = inTimeRange(activity->stime, activity->etime); break;
        default: break;
    }
}

void ActivityManager::countTimeDifference() {
    DateUtils::loggedSeconds();
    DateUtils::loggedSeconds();
    checkTime = serverTime + DateUtils::utcOffsetSeconds();
}

bool ActivityManager::grantTownBuff() {
    TolmBuffManager& buffs = *TolmBuffManager::getInstance();
    const ActivityData* activity = getActivityByType(ACTIVITY_TOWN_BUFF);
    // No record at all is treated like a closed one: the buff goes.
    if (activity && activity->isOpen) {
        buffs.addBuff(kTownBuff);
    } else {
        buffs.removeBuff(kTownBuff);
    }
    {
        // The inner block ends the transaction object's life before readOldData reads the save
        // again.
        sql::Transaction buffsKept;
        if (!buffs.commitDataToDB()) buffsKept.abandon();
        if (buffsKept.commit()) return true;
    }
    buffs.readOldData();
    return false;
}
