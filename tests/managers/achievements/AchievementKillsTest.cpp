/*
 * Collects the reward of a finished achievement and has the collection killed at its writes,
 * checking each time that the save holds the mark, the coins and the diamonds together or none of
 * them.
 */
#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "tests/managers/achievements/AchievementTest.h"
#include "tests/support/WriteKills.h"

TEST_F(AchievementTest, AKillAtAnyWriteOfACollectionLeavesTheMarkExactlyWhenTheCoinsAndDiamondsAreThere) {
    constexpr int kFirstKills = 206001;
    {
        const DBUtil::PreparingSave preparing;
        for (int kill = 0; kill < 5; ++kill) achievements.doAchieveKillMonster();
    }
    const int gold = GameController::DB_getGold(kNormal, false);
    const int gems = GameController::getDiamond(DataController::DB_NAME);
    const int kills = killAtEveryWrite(
        [] { notActedOn(AchievementManager::getInstance()->collectReward(kFirstKills), "judged"); },
        [gold, gems] {
            const bool marked = stored(kFirstKills) == "5 1";
            // The kills were counted outside a run, so the run copy goes from "0 0" to "0 1" and
            // only the mark can be compared.
            const bool markedInRun = stored(kFirstKills, true).ends_with(" 1");
            const int goldNow = GameController::DB_getGold(kNormal, false);
            const int gemsNow = GameController::getDiamond(DataController::DB_NAME);
            return marked == markedInRun && goldNow == gold + (marked ? 100 : 0) && gemsNow == gems + (marked ? 5 : 0);
        });
    EXPECT_GE(kills, 1);
}
