/*
 * Plays dungeon runs by touch and checks what is left of their gold, experience and floor after
 * different endings: a return alive, a death with or without an archive point, the portal behind a
 * last boss, and a killed process. The fixture's helpers hold the shared steps. earnGold() enters
 * the dungeon itself, while goHomeFromSummary() and dieAndGiveUp() close a run from the screen
 * that ends it. Gold is noted before earnGold() so that a test can tell gains kept from gains
 * lost.
 */
#include "Layer/common/TipsLayer.h"
#include "foundation/DataController.h"
#include "managers/inventory/EquipmentManager.h"
#include "map/model/FloorCodes.h"
#include "map/view/MapBackgroundLayer.h"
#include "roles/hero/HeroManager.h"
#include "roles/monsters/MonsterBase.h"
#include "tests/support/JourneyTest.h"

using namespace engine;

namespace {

constexpr TOLM_MODE kNormal = TOLM_MODE_NORMAL;

/// Whole runs, played by touches as a player would.
class RunJourney : public JourneyTest {
protected:
    /// Goes down from the first merchant floor and kills a monster; answers the gold that the hero has then.
    int earnGold() {
        // The run starts at the merchant, so one descent leads to floor 1, and a test that goes
        // down once more stands on floor 2. EXPECT is used here because a fatal ASSERT cannot
        // leave a function that returns a value.
        makeHeroMighty();
        enterDungeon();
        EXPECT_TRUE(goDown());
        EXPECT_TRUE(slay(putMonster(freeCellBesideHero())));
        // The gold is read after a pause, so that what the kill pays in the meantime is counted.
        driver.wait(2);
        return game().getGold(kNormal);
    }

    // A failed ASSERT leaves this helper but not the test that called it, so the checks after the
    // call still run.
    void goHomeFromSummary() {
        ASSERT_TRUE(driver.until("ui_reward_btn_taptoreturn.png"));
        driver.wait(1);
        ASSERT_TRUE(driver.tap("ui_reward_btn_taptoreturn.png"));
        ASSERT_TRUE(driver.until("TownsRootLayer"));
    }

    void dieAndGiveUp() {
        constexpr int kDeadlyMonster = 1049;
        // Takes back the strength that earnGold() gave him; otherwise the monster might not kill
        // him.
        makeHeroMighty(false);
        const Vec2 cell = freeCellBesideHero();
        putMonster(cell, kDeadlyMonster);
        tapCell(cell);
        ASSERT_TRUE(driver.until("ui_btn_gaming_dead_giveup.png", 60));
        driver.wait(1);
        // The back key must not bring up a box over the death screen's choices.
        driver.back();
        EXPECT_FALSE(driver.sees("TipsLayer"));
        ASSERT_TRUE(driver.tap("ui_btn_gaming_dead_giveup.png"));
        // Taps through whatever follows, for at most 60 taps half a second apart. It stops at the
        // loading screen so that no tap lands in the next scene, and leaves it to the caller to
        // check which scene that is.
        for (int taps = 0; taps < 60 && !driver.sees("LoadingLayer"); ++taps) {
            driver.tap(windowCentre());
            driver.wait(0.5f);
        }
    }
};

TEST_F(RunJourney, FromTheFirstMerchantPastTheFirstBossWithBothKindsOfInput) {
    makeHeroMighty();
    enterDungeon();
    std::vector<int> visited;
    while (game().getCurrentFloor() != 2003) {
        const int floor = game().getCurrentFloor();
        visited.push_back(floor);
        // The floor is already in the list, so the merchant's floor 2001 makes its size 1 and is
        // played by clicks, floor 1 makes it 2 and is played with the rocker, and so on in turn.
        useControls(visited.size() % 2 ? OperationType::Click : OperationType::Rocker);
        if (GameLogic::isBossFloor(floor)) {
            ASSERT_TRUE(slay(run().getMonsters().front()));
            ASSERT_TRUE(map().mapData->isBossDead);
        }
        ASSERT_TRUE(goDown());
    }
    EXPECT_EQ(visited,
              (std::vector{2001, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2002, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 1001}));
    EXPECT_EQ(game().getCheckPoint(kNormal, 1), 3);
    EXPECT_GT(HeroManager::getInstance()->nowLevel, 1);
}

TEST_F(RunJourney, AReturnAliveKeepsTheGains) {
    const int before = game().getGold(kNormal);
    const int earned = earnGold();
    const int experience = hero().getExp();
    ASSERT_GT(earned, before);

    EquipmentManager& inventory = *EquipmentManager::getInstance();
    // The wings end the run alive: a tap on their icon and a yes to the question lead to the
    // summary.
    GoodsData* wings = inventory.createEquipmentOrItem(kNormal, kWingsGoodsId);
    wings->setHaveNum(1);
    ASSERT_TRUE(Hero::addEquipmenOrItem(wings));
    ASSERT_TRUE(driver.tap(wings->getIconName()));
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    goHomeFromSummary();
    EXPECT_EQ(GameController::DB_getGold(kNormal, false), earned);
    EXPECT_EQ(HeroManager::getInstance()->nowExp, experience);
    EXPECT_FALSE(DataController::getIsCrash());
}

TEST_F(RunJourney, ADeathGoesBackToTheMerchantWithoutTheGains) {
    const int before = game().getGold(kNormal);
    ASSERT_GT(earnGold(), before);
    dieAndGiveUp();
    ASSERT_TRUE(driver.until("GameLayer"));
    EXPECT_EQ(game().getCurrentFloor(), kFirstMerchantFloor);
    EXPECT_EQ(game().getGold(kNormal), before);
    EXPECT_EQ(hero().getExp(), 0);
    // The run must still be playable after the return, not just show the right numbers.
    EXPECT_TRUE(goDown());
}

TEST_F(RunJourney, ADeathWithoutAnArchivePointEndsInTownWithoutTheGains) {
    const int before = game().getGold(kNormal);
    ASSERT_GT(earnGold(), before);
    ASSERT_TRUE(goDown());
    // The archive point decides where the same death leads: with it, back to the merchant as in
    // the test above; without it, to the town.
    GameController::removeTolmArchivePoint();
    dieAndGiveUp();
    ASSERT_TRUE(driver.until("TownsRootLayer"));
    EXPECT_EQ(game().getGold(kNormal), before);
    EXPECT_EQ(HeroManager::getInstance()->nowExp, 0);
    EXPECT_FALSE(DataController::getIsCrash());
}

TEST_F(RunJourney, TheDailyDungeonEndsAtThePortalBehindItsBoss) {
    makeHeroMighty();
    enterDungeon(kLastEndlessFloor, TOLM_MODE_ENDLESS);
    ASSERT_TRUE(goDown());
    ASSERT_EQ(run().getMonsters().size(), 1u);
    ASSERT_TRUE(slay(run().getMonsters().front()));
    for (const Node* block : screen().getBackgroundLayer()->getChildren()) EXPECT_TRUE(block->isVisible());

    ASSERT_TRUE(walkTo(portal()));
    goHomeFromSummary();
    EXPECT_TRUE(driver.until("EndlessGameOverLayer"));
}

/// By mode and difficulty.
class LastFloor : public RunJourney, public testing::WithParamInterface<std::pair<TOLM_MODE, int>> {};

TEST_P(LastFloor, ThePortalBehindTheBossLeadsHome) {
    const auto [mode, difficulty] = GetParam();
    makeHeroMighty();
    enterDungeon(kLastOrdinaryFloor, mode, difficulty);
    ASSERT_TRUE(goDown());
    // The list is read anew in each round because a kill changes it; the monster with the smallest
    // x goes first.
    while (!run().getMonsters().empty()) {
        const auto& monsters = run().getMonsters();
        ASSERT_TRUE(
            slay(*std::ranges::min_element(monsters, {}, [](const MonsterBase* m) { return m->coordinate.x; })));
    }
    ASSERT_TRUE(walkTo(portal()));
    if (mode == kNormal)
        goHomeFromSummary();
    else
        ASSERT_TRUE(driver.until("DreamGameOverLayerM"));
    EXPECT_EQ(game().getMaxFloor(mode, difficulty), kLastOrdinaryFloor);
    EXPECT_FALSE(DataController::getIsCrash());
}

INSTANTIATE_TEST_SUITE_P(Worlds, LastFloor,
                         testing::Values(std::pair{kNormal, 2}, std::pair{kNormal, 3}, std::pair{kNormal, 4},
                                         std::pair{TOLM_MODE_DREAM, 2}));

TEST_F(RunJourney, AKilledProcessResumesOnItsFloor) {
    earnGold();
    ASSERT_TRUE(goDown());
    const int gold = game().getGold(kNormal);
    // Noted before the kill: finding the stairs in the same cell shows that the floor was restored
    // and not laid out afresh.
    const Vec2 wayDown = stairs();
    killAndResume();
    EXPECT_EQ(game().getCurrentFloor(), 2);
    EXPECT_EQ(stairs(), wayDown);
    EXPECT_EQ(game().getGold(kNormal), gold);
    EXPECT_TRUE(goDown());
}

}  // namespace
