#include "tests/managers/casino/DailyWheelTest.h"
#include "tests/support/WriteKills.h"

TEST_F(DailyWheelTest, AKillAtAnyWriteOfASpinLeavesItUnusedOrItsPrizeOwedOrGiven) {
    const int before = diamonds();
    const int kills = killAtEveryWrite(
        [] {
            willDraw({rollFor(REWARD_DIAMONDS)});
            DailyWheel::spin(kinds());
            DailyWheel::handOver();
        },
        [before] {
            const bool used = !SpinnerRecord::canRotate();
            const bool owed = SpinnerRecord::owedKind() == REWARD_DIAMONDS;
            const bool given = diamonds() == before + 300;
            return used ? owed != given : !owed && !given;
        });
    EXPECT_GE(kills, 2);
}
