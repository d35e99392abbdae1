/*
 * Plays whole boss fights to their end and checks what a fall changes: unlocked difficulties, the
 * finished dream and the record of slain bosses. fightToTheEnd engages a boss and alternates blows
 * with half seconds of running time, while readInterlude taps away any black text that would hold
 * the fight up. The tests then read the game's state, which carries over from one fight to the
 * next within a test.
 */
#include <limits>

#include "tests/roles/monsters/BossTest.h"

#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "managers/town/TownsNPCManager.h"

using namespace engine;

namespace {

class Boss : public BossArena {
protected:
    void readInterlude() {
        // Forty taps, half a second apart, bound the wait to about 20 seconds; without a text on
        // screen it returns at once.
        for (int taps = 0; taps < 40 && driver.sees("BlackTextLayer"); ++taps) {
            driver.tap(engine::windowCentre());
            driver.wait(0.5f);
        }
    }

    /// Strikes twice a second for a twelfth of its hit points, then lets its death play out.
    void fightToTheEnd(int id) {
        engage(id);
        // The bound of 2000 blows ends the loop for a boss that will not die, and the assertion
        // below then reports it.
        for (int blow = 0; blow < 2000 && enemy->judgeAlive(); ++blow) {
            strike(enemy->maxHp / 12);
            driver.wait(0.5f);
            // Needed inside the loop too, since a boss such as 5005 shows its text in the middle
            // of the fight.
            readInterlude();
        }
        // A failed assertion leaves only this helper; the calling test goes on with its next line.
        ASSERT_FALSE(enemy->judgeAlive()) << id;
        driver.wait(3);
        readInterlude();
    }
};

TEST_F(Boss, NobodyRisesAgainThreeTimesAsToughAndKeepsAttacking) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // Its table's hit points, and the most there are, which it cannot pass.
    for (const bool largest : {false, true}) {
        engage(5005);
        // restoreFightValues has to follow the new maxHp, so that the boss enters the fight with
        // it.
        if (largest) enemy->maxHp = kLargest, enemy->restoreFightValues();
        // Three times kLargest would overflow an int, so that case expects the limit itself.
        const int risen = largest ? kLargest : 3 * enemy->maxHp;
        strike(0);
        driver.wait(0.3f);
        // A blow for all its hit points counts as Hurt, not Killed, and so does one struck while
        // it is down: its first fall is no death.
        EXPECT_EQ(strike(enemy->maxHp), HurtResult::Hurt);
        EXPECT_EQ(strike(5), HurtResult::Hurt);
        ASSERT_TRUE(driver.until("BlackTextLayer"));
        readInterlude();
        ASSERT_TRUE(driver.until([&] { return enemy->secondPhase; }));
        ASSERT_TRUE(driver.until([&] { return enemy->attackKind == 6; }));
        EXPECT_EQ(enemy->currentHp, risen);

        enemy->cancelAttack();
        driver.wait(1);
        // Leaving the fight takes the tripled ceiling back to the plain maximum.
        EXPECT_EQ(enemy->hp, enemy->maxHp);
        EXPECT_EQ(enemy->skeleton->getCurrentAnimation(MonsterBase::idleTrack), "idle1");
    }
}

TEST_F(Boss, EveryOneCanBeFoughtToItsDeath) {
    play(kEndless, 1);
    for (const int id : {5001, 5002, 5003, 5004, 5005, 5101, 5102, 5103, 5104, 5105}) {
        fightToTheEnd(id);
        EXPECT_FALSE(hero->hits.empty()) << id;
    }
    EXPECT_FALSE(GameController::getCompleteDreamLand()) << "the endless mode finishes no dream";
}

TEST_F(Boss, AFallIsKeptOnlyByTheRunsNextCommit) {
    play(kEndless, 1);
    fightToTheEnd(5001);
    // Right after the kill the stored record is still empty, although the town's manager already
    // knows of it.
    EXPECT_FALSE(DataController::getIsKillBoss());
    EXPECT_EQ(DataController::getIsKillBossIds(), "");
    EXPECT_TRUE(TownsNPCManager::getInstance()->isBossSlain("5001")) << "the town's people count it already";

    {
        // As the run's commit keeps them.
        const DBUtil::PreparingSave preparing;
        // Both managers write while preparing is alive; the block closes before the stored record
        // is read again.
        EXPECT_TRUE(MonsterManager::getInstance()->commitDataToDB(kEndless));
        EXPECT_TRUE(TownsNPCManager::getInstance()->keepSlainBosses());
    }
    EXPECT_TRUE(DataController::getIsKillBoss());
    EXPECT_EQ(DataController::getIsKillBossIds(), "5001");
}

TEST_F(Boss, EachLastBossOpensTheNextDifficulty) {
    for (int difficulty = 1; difficulty <= 4; ++difficulty) {
        // Chosen without play, which would unlock the difficulty itself: from the second round on,
        // the test leans on what the kill before has opened.
        EXPECT_TRUE(game().setChooseDifficulty(kNormal, difficulty));
        fightToTheEnd(difficulty <= 2 ? 5005 : 5105);
        EXPECT_EQ(game().getFinishDiffculty(kNormal), difficulty);
        // The fourth difficulty is the last, so finishing it leaves 4 unlocked, not 5. The dream's
        // second difficulty opens with the third.
        EXPECT_EQ(game().getUnlockDifficulty(kNormal), std::min(difficulty + 1, 4));
        EXPECT_EQ(game().getUnlockDifficulty(kDream), difficulty >= 3 ? 2 : 1);
        EXPECT_EQ(GameController::getUnlockTolmMode(), kDream);
        EXPECT_EQ(hero->getHeroStatus(), HERO_STATUS::Free);
    }
}

TEST_F(Boss, TheDreamEndsWithoutAnInterlude) {
    play(kDream, 1);
    fightToTheEnd(5005);
    EXPECT_TRUE(GameController::getCompleteDreamLand());
}

}  // namespace
