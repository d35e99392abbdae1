/*
 * Turns seconds into texts with units, date strings into stamps, delimited text into parts, and
 * tests a difficulty against a bit mask. The calendar comparisons pass through localTime and
 * dateOf, so their day boundaries follow the device's time zone. The countdown to the end of the
 * day instead divides the raw network time by kDay, so its day can end at another moment than the
 * local one.
 */
#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "foundation/GameModes.h"
#include "foundation/SharedApi.h"
#include "foundation/Text.h"
#include "foundation/TimeUnits.h"
#include "state/TimeAndText.h"

namespace {

constexpr int kDaysText = 521178;
constexpr int kHoursText = 521179;
constexpr int kMinutesText = 521180;

// std::tm counts years from 1900 and months from 0, so both are shifted whenever a date is read
// from it or written to it.
constexpr int kTmFirstYear = 1900;

std::tm localTime(std::int64_t stamp) {
    const auto time = static_cast<std::time_t>(stamp);
    std::tm fields{};
    localtime_r(&time, &fields);
    return fields;
}

// Drops the time of day, so that two moments compare and subtract as whole calendar days.
std::chrono::sys_days dateOf(const std::tm& time) {
    return std::chrono::year(time.tm_year + kTmFirstYear) / (time.tm_mon + 1) / time.tm_mday;
}

std::string withUnit(int count, int unitText) { return std::to_string(count) + localText(unitText); }

}  // namespace

std::string TimeAndText::transformationTimeString(int seconds) {
    return SharedApi::getTimeFormartStr(std::max(seconds, 0));
}

// Shows the two largest units and cuts off the rest: 3700 seconds give 1 hour and 1 minute, and
// the last 40 seconds are lost. Negative input counts as 0 and gives 0 minutes.
std::string TimeAndText::transformationTimeDHM(int seconds) {
    seconds = std::max(seconds, 0);
    const int hours = seconds % kDay / kHour;
    const int minutes = seconds % kHour / kMinute;
    if (seconds >= kDay) return withUnit(seconds / kDay, kDaysText) + withUnit(hours, kHoursText);
    if (seconds >= kHour) return withUnit(hours, kHoursText) + withUnit(minutes, kMinutesText);
    return withUnit(minutes, kMinutesText);
}

std::int64_t TimeAndText::standardToStamp(const std::string& date) {
    // The offsets fit the layout "YYYY-MM-DD hh:mm:ss". A field beyond the end of the string is 0,
    // so a bare date means midnight.
    const auto fieldAt = [&date](std::size_t offset) {
        return offset < date.size() ? toInt(std::string_view(date).substr(offset)) : 0;
    };
    const int year = fieldAt(0);
    const int month = fieldAt(5);
    std::tm time{};
    time.tm_year = year - kTmFirstYear;
    time.tm_mon = month - 1;
    time.tm_mday = fieldAt(8);
    time.tm_hour = fieldAt(11);
    time.tm_min = fieldAt(14);
    time.tm_sec = fieldAt(17);
    // Logged before mktime, which may rewrite the fields into their normal ranges.
    engine::logInfo("{}-{}-{} {}:{}:{}", year, month, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
    return std::mktime(&time);
}

// Runs from kDay - 1 in the first second of a day down to 0 in its last one.
int TimeAndText::calculationAfterWebTime() {
    return kDay - 1 - static_cast<int>(DataController::getNetworkTime() % kDay);
}

// Compares dates, not elapsed time: 23:59 to 00:01 crosses a day, while 00:01 to 23:59 does not. A
// second stamp on an earlier date gives false.
bool TimeAndText::judgeCrossDays(std::int64_t first, std::int64_t second) {
    return dateOf(localTime(second)) > dateOf(localTime(first));
}

// The start date is day 0 and day 14 is the last; after it the text is empty. Started on the 1st
// and seen on the 4th at 20:15, it shows 14 - 3 = 11 days, 3 hours and 44 minutes.
std::string TimeAndText::judge15DaysDes(std::int64_t start, std::int64_t now) {
    constexpr int kLastDay = 14;
    const std::tm began = localTime(start);
    const std::tm today = localTime(now);
    const auto daysPassed = (dateOf(today) - dateOf(began)).count();
    if (daysPassed > kLastDay) return {};
    const auto daysLeft = today.tm_year < began.tm_year ? 0 : kLastDay - daysPassed;
    return formatText("%d天%d时%d分", daysLeft, 23 - today.tm_hour, 59 - today.tm_min);
}

// Each character of `delimiters` separates on its own, and runs of them make no empty parts:
// "a||b|" split at "|" gives "a" and "b".
std::vector<std::string> TimeAndText::split(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> parts;
    for (std::size_t begin = text.find_first_not_of(delimiters); begin != std::string::npos;) {
        const std::size_t end = text.find_first_of(delimiters, begin);
        parts.push_back(text.substr(begin, end - begin));
        // After the last part `end` is npos: substr has already taken the rest of the text, and
        // this search gives npos too, which ends the loop.
        begin = text.find_first_not_of(delimiters, end);
    }
    return parts;
}

// Difficulty 1 is bit 0, so a mask of 5 (binary 101) holds difficulties 1 and 3. The range is
// tested first, so that no value outside it reaches the shift.
bool TimeAndText::checkDifficultyOfEvent(int difficulty, int mask) {
    return difficulty >= TOLM_DIFFICULTY_NORMAL && difficulty <= TOLM_DIFFICULTY_PURGATORY &&
           (mask >> (difficulty - 1) & 1) != 0;
}
