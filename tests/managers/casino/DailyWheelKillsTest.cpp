#include "tests/managers/casino/DailyWheelTest.h"
#include "tests/support/WriteKills.h"

TEST_F(DailyWheelTest, AKillAtAnyWriteOfASpinLeavesItUnusedOrItsPrizeOwedOrGivenAndItsCountsKept) {
    loadPassThatCountsSpins();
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
            // The spin is counted with its prize, or waits to be counted with it.
            const bool counted = spinsCounted() == 1;
            const bool toCount = SpinnerRecord::uncounted() == 1;
            if (!used) return !owed && !given && !counted && !toCount;
            return owed != given && counted != toCount && (!given || counted);
        });
    EXPECT_GE(kills, 2);
}
