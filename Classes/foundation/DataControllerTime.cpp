/*
 * Keeps the last server time together with the device's clock at its arrival, and answers
 * questions about how far apart two times lie. One call stores both, so the pair stays matched.
 * The day, week and save-wait questions break epoch seconds into UTC fields, so the device's time
 * zone does not change their answers; the hour question only subtracts.
 */
#include <algorithm>
#include <ctime>

#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "foundation/DateUtils.h"
#include "foundation/Setting.h"
#include "foundation/Text.h"
#include "foundation/TimeUnits.h"

namespace {

constexpr char KEY_NETWORK_TIME_NEW[] = "KEY_NETWORK_TIME_NEW";
constexpr char KEY_LOCAL_TIME[] = "KEY_LOCAL_TIME";

/// The decimal text of the last server time.
constexpr Setting<std::string> kServerTime{KEY_NETWORK_TIME_NEW, "1400000000", Flush::Now};
/// The device's clock when that time arrived; until a first answer, the device's clock now.
constexpr Setting<long long> kServerTimeArrival{KEY_LOCAL_TIME, 0, Flush::Now};

long long loggedDeviceTime() {
    const long long seconds = DateUtils::wholeSeconds();
    engine::logInfo("CurrentTime MillSecond {}", seconds);
    return seconds;
}

// gmtime_r fills a struct of our own, so callers can hold two results side by side; gmtime's
// shared buffer would be overwritten by the second call.
std::tm utc(long long seconds) {
    const std::time_t time = seconds;
    std::tm fields{};
    gmtime_r(&time, &fields);
    return fields;
}

/// Any later year counts as far enough.
bool isDaysLaterOrInLaterYear(long long earlier, long long later, int days) {
    // Calendar days are compared, not spans of 24 hours: 23:59 to 00:01 the next day already
    // counts as one day.
    const std::tm from = utc(earlier), to = utc(later);
    return to.tm_year > from.tm_year || (to.tm_year == from.tm_year && to.tm_yday - from.tm_yday >= days);
}

/// Counts clock minutes: seconds are not looked at.
int minutesToWait(long long lastSave, long long now, int span) {
    const std::tm from = utc(lastSave), to = utc(now);
    if (to.tm_year > from.tm_year) return 0;
    if (to.tm_year < from.tm_year || to.tm_yday < from.tm_yday) return span - to.tm_min + from.tm_min;

    // From 10:58:59 to 11:01:00 this gives 60 + 1 - 58 = 3, so a span of 5 leaves 2 minutes. The
    // clamp keeps the answer between 0 and the span, even when the clock went back within the day.
    const int elapsed = ((to.tm_yday - from.tm_yday) * 24 + to.tm_hour - from.tm_hour) * 60 + to.tm_min - from.tm_min;
    return span - std::clamp(elapsed, 0, span);
}

}  // namespace

void DataController::setNetWorkTime(long long serverTime) {
    kServerTime.set(std::to_string(serverTime));
    setNetworkLocalTime(loggedDeviceTime());
}

long long DataController::getNetworkTime() { return toLong(kServerTime.get()); }

void DataController::setNetworkLocalTime(long long seconds) { kServerTimeArrival.set(seconds); }

// The fallback is an argument, so the device's clock is read and logged on each call, even when a
// stored value is returned.
long long DataController::getNetworkLocalTime() { return kServerTimeArrival.getOr(loggedDeviceTime()); }

bool DataController::isAfterOneDayCross12PM(long long earlier, long long later) {
    return isDaysLaterOrInLaterYear(earlier, later, 1);
}

bool DataController::isAfterThreeDayCross12PM(long long earlier, long long later) {
    return isDaysLaterOrInLaterYear(earlier, later, 3);
}

bool DataController::isAfterSevenDayCross12PM(long long earlier, long long later) {
    const std::tm from = utc(earlier), to = utc(later);
    const int years = to.tm_year - from.tm_year;
    if (years < 0 || years > 1) return years > 1;

    // tm_year counts from 1900, itself a multiple of four, so the remainder matches the calendar
    // year's. 28 December 2023 to 4 January 2024 gives 365 + 3 - 361 = 7, which is enough.
    const int daysOfEarlierYear = from.tm_year % 4 == 0 ? 366 : 365;
    return years * daysOfEarlierYear + to.tm_yday - from.tm_yday >= 7;
}

bool DataController::isAfterXHour(long long earlier, long long later, int hours) {
    return static_cast<int>(later - earlier - static_cast<long long>(hours) * kHour) >= 0;
}

int DataController::getTimeFromNextWeek(long long time) {
    const std::tm at = utc(time);
    // tm_wday is 0 on Sunday, so the week ends with Saturday's last second in UTC, for which this
    // returns 0.
    return 7 * kDay - 1 - (at.tm_wday * kDay + at.tm_hour * kHour + at.tm_min * kMinute + at.tm_sec);
}

bool DataController::notInTheSameWeek(long long time, long long now) {
    return static_cast<int>(now - time) >= getTimeFromNextWeek(time);
}

int DataController::getAfterSave5Minute(long long lastSave, long long now) { return minutesToWait(lastSave, now, 5); }
int DataController::getAfterSaveOneHour(long long lastSave, long long now) { return minutesToWait(lastSave, now, 60); }
