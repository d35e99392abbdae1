/*
 * Runs a spin and the handing over of its diamonds through killAtEveryWrite, and checks from the
 * stored record that the spin is either unused or accounted for in full.
 */
#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "managers/casino/SignDataManage.h"
#include "tests/managers/casino/DailyWheelTest.h"
#include "tests/support/WriteKills.h"

TEST_F(DailyWheelTest, AKillAtAnyWriteOfASpinLeavesItUnusedOrItsPrizeOwedOrGivenAndItsCountsKept) {
    loadPassThatCountsSpins();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(SignDataManage::getInstance()->initTable());
    }
    const int before = diamonds();
    const int kills = killAtEveryWrite(
        [] {
            willDraw({rollFor(REWARD_DIAMONDS)});
            notActedOn(DailyWheel::spin(), "judged");
            notActedOn(DailyWheel::handOver(), "judged");
        },
        [before] {
            const bool used = !SpinnerRecord::canRotate();
            const bool owed = SpinnerRecord::owedKind() == REWARD_DIAMONDS;
            const bool given = diamonds() == before + 300;
            // The spin is counted with its prize, or waits to be counted with it.
            const bool counted = spinsCounted() == 1;
            const bool toCount = SpinnerRecord::uncounted() == 1;
            const bool lit = SignDataManage::getInstance()->getSignLampNumber() == 1;
            // An unused spin may leave no trace at all.
            if (!used) return !owed && !given && !counted && !toCount && !lit;
            // A used spin has its 300 diamonds either owed or given, never both, and is either
            // counted or waiting to be. Once they are given, it must be counted.
            return owed != given && counted != toCount && (!given || counted) && lit;
        });
    EXPECT_GE(kills, 2);
}
