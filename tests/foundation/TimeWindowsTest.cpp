/*
 * Pins the game's time arithmetic to exact boundary seconds: when a day or a week turns, how long
 * a saved wait still runs, and how finely the device clock reads. The calendar tests hand fixed
 * UTC moments to DataController, so no running clock takes part. The device clock test moves the
 * engine's clock by hand instead and gives it back at the end.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/Clock.h"
#include "foundation/DataController.h"
#include "foundation/DateUtils.h"
#include "foundation/SharedApi.h"

namespace {

// The fields start at zero because strptime fills in just those the format names, and timegm reads
// them as UTC, so the machine's time zone does not shift a case.
long long utc(const char* text) {
    std::tm fields{};
    strptime(text, "%Y-%m-%d %H:%M:%S", &fields);
    return timegm(&fields);
}

TEST(TimeWindows, DaysTurnAtMidnightUtc) {
    // Midnights passed count, not hours: 1 March 23:00 to 4 March 00:00 is 49 hours, yet three
    // days have turned. A later time that lies before the earlier one gives false throughout.
    const struct {
        const char *earlier, *later;
        bool one, three, seven;
    } cases[] = {
        {"2023-03-01 23:59:59", "2023-03-02 00:00:00", true, false, false},
        {"2023-03-01 00:00:00", "2023-03-01 23:59:59", false, false, false},
        {"2023-03-01 00:00:00", "2023-03-03 23:59:59", true, false, false},
        {"2023-03-01 23:00:00", "2023-03-04 00:00:00", true, true, false},
        {"2023-03-01 23:00:00", "2023-03-08 00:00:00", true, true, true},
        {"2023-12-31 12:00:00", "2024-01-01 12:00:00", true, true, false},
        {"2023-12-28 12:00:00", "2024-01-03 12:00:00", true, true, false},
        {"2023-12-28 12:00:00", "2024-01-04 12:00:00", true, true, true},
        {"2024-12-28 12:00:00", "2025-01-04 12:00:00", true, true, true},
        {"2023-12-31 12:00:00", "2025-01-01 12:00:00", true, true, true},
        {"2024-01-01 12:00:00", "2023-12-31 12:00:00", false, false, false},
    };
    for (const auto& [earlier, later, one, three, seven] : cases) {
        SCOPED_TRACE(std::string(earlier) + " to " + later);
        EXPECT_EQ(DataController::isAfterOneDayCross12PM(utc(earlier), utc(later)), one);
        EXPECT_EQ(DataController::isAfterThreeDayCross12PM(utc(earlier), utc(later)), three);
        EXPECT_EQ(DataController::isAfterSevenDayCross12PM(utc(earlier), utc(later)), seven);
    }
}

TEST(TimeWindows, TheWeekTurnsInSaturdaysLastSecond) {
    // 5 May 2024 is a Sunday, so a whole week less one second remains: 7 * 86400 - 1 = 604799.
    EXPECT_EQ(DataController::getTimeFromNextWeek(utc("2024-05-05 00:00:00")), 604799);
    EXPECT_EQ(DataController::getTimeFromNextWeek(utc("2024-05-11 23:59:59")), 0);
    EXPECT_FALSE(DataController::notInTheSameWeek(utc("2024-05-08 10:00:00"), utc("2024-05-11 23:59:58")));
    EXPECT_TRUE(DataController::notInTheSameWeek(utc("2024-05-08 10:00:00"), utc("2024-05-11 23:59:59")));
}

TEST(TimeWindows, WaitsCountClockMinutesAndWholeHours) {
    const long long saved = utc("2024-05-08 10:00:50");
    // Seconds are dropped: 10:00 to 10:04 leaves 5 - 4 = 1, though just 200 seconds have passed.
    EXPECT_EQ(DataController::getAfterSave5Minute(saved, utc("2024-05-08 10:04:10")), 1);
    EXPECT_EQ(DataController::getAfterSave5Minute(saved, utc("2024-05-08 10:05:00")), 0);
    // A clock set back before the save gives the full five minutes, not more.
    EXPECT_EQ(DataController::getAfterSave5Minute(saved, utc("2024-05-08 09:58:00")), 5);
    EXPECT_EQ(DataController::getAfterSaveOneHour(saved, utc("2024-05-07 09:10:00")), 50);
    EXPECT_EQ(DataController::getAfterSaveOneHour(utc("2024-05-08 23:30:00"), utc("2024-05-09 00:10:00")), 20);
    EXPECT_EQ(DataController::getAfterSaveOneHour(utc("2023-12-31 23:30:00"), utc("2024-01-01 00:10:00")), 0);
    EXPECT_TRUE(DataController::isAfterXHour(saved, saved + 7200, 2));
    EXPECT_FALSE(DataController::isAfterXHour(saved, saved + 7199, 2));
    // 100 * 3600 + 60 + 1: the hours run on past a day.
    EXPECT_EQ(SharedApi::getTimeFormartStr(360061), "100:01:01");
}

TEST(DeviceClock, ReadsToTheMicrosecond) {
    engine::clock::useVirtualTime(1000);
    engine::clock::advance(0.250025);
    EXPECT_DOUBLE_EQ(DateUtils::getSecond(), 1000.250025);
    EXPECT_DOUBLE_EQ(DateUtils::getMillSecond(), 1000250.025);
    EXPECT_EQ(DateUtils::wholeSeconds(), 1000);
    engine::clock::useRealTime();
}

}  // namespace
