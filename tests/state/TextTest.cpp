/*
 * Pins down the exact results of GameController's helpers for durations, date strings, day
 * counting, splitting and difficulty masks. The helpers are called directly on literal input; only
 * calculationAfterWebTime needs the network time set first.
 */
#include "tests/state/StateTest.h"

using StateText = EmptySaveTest;

TEST_F(StateText, Durations) {
    struct Case {
        int seconds;
        const char* countdown;
        const char* inWords;
    };
    // A negative duration counts as zero. The wording drops seconds, so 3725 = 3600 + 2 * 60 + 5
    // gives 1h 2min; from one day on it drops minutes too and ends in a space. The countdown lets
    // its hours run past 24.
    const Case cases[] = {
        {-5, "00:00:00", "0min"},      {59, "00:00:59", "0min"},        {3725, "01:02:05", "1h 2min"},
        {86400, "24:00:00", "1d 0h "}, {360000, "100:00:00", "4d 4h "},
    };
    for (const auto& [seconds, countdown, inWords] : cases) {
        EXPECT_EQ(GameController::transformationTimeString(seconds), countdown);
        EXPECT_EQ(GameController::transformationTimeDHM(seconds), inWords);
    }
    DataController::setNetWorkTime(kStartTime);
    EXPECT_EQ(GameController::calculationAfterWebTime(), 43199);
}

TEST_F(StateText, DatesAreReadAtFixedPlacesAndShortOnesEndInZeros) {
    const auto stamp = GameController::standardToStamp;
    EXPECT_EQ(stamp("2024/01/06T10.15.30") - stamp("2024-01-05 00:00:00"), 86400 + 10 * 3600 + 15 * 60 + 30);
    EXPECT_EQ(stamp("2024-01-05"), stamp("2024-01-05 00:00:00"));
    EXPECT_EQ(stamp(""), stamp("0000-00-00 00:00:00"));
}

TEST_F(StateText, DaysAreCountedOnTheLocalCalendar) {
    const auto stamp = GameController::standardToStamp;
    const std::int64_t eve = stamp("2023-12-31 22:30:00");
    EXPECT_FALSE(GameController::judgeCrossDays(stamp("2023-12-31 01:00:00"), eve));
    EXPECT_TRUE(GameController::judgeCrossDays(eve, stamp("2024-01-01 00:01:00")));
    EXPECT_FALSE(GameController::judgeCrossDays(eve, eve - 86400));

    // The first day counts as day one, so the fifteenth ends at 23:59:59 on 14 January. From 10:15
    // on 1 January that leaves 13 days and 13:44:59, cut to whole minutes.
    EXPECT_EQ(GameController::judge15DaysDes(eve, stamp("2024-01-01 10:15:00")), "13天13时44分");
    EXPECT_EQ(GameController::judge15DaysDes(eve, stamp("2024-01-14 10:15:00")), "0天13时44分");
    EXPECT_EQ(GameController::judge15DaysDes(eve, stamp("2024-01-15 00:00:00")), "");
}

TEST_F(StateText, SplittingDropsEmptyParts) {
    using Parts = std::vector<std::string>;
    EXPECT_EQ(GameController::split(";1,2;;3;", ",;"), (Parts{"1", "2", "3"}));
    EXPECT_EQ(GameController::split("abc", ""), Parts{"abc"});
    EXPECT_EQ(GameController::split("", ";"), Parts{});
}

TEST_F(StateText, DifficultyMasksBeginAtBitZero) {
    for (const int difficulty : {0, 1, 2, 3, 4}) {
        // Difficulty n is bit n - 1: 0b101 holds 1 and 3, and 0 matches nothing.
        EXPECT_EQ(GameController::checkDifficultyOfEvent(difficulty, 0b101), difficulty == 1 || difficulty == 3);
    }
}
