/*
 * Fishes at the town's pond and at one in the dungeon by touching the real screens, and checks the
 * limits, refresh prices and way out of each. A touch on the bait button starts the swing and the
 * next one casts; the shared fish manager then goes from swinging to waiting and back to none, and
 * the tests wait on that state. The town counts its catches by server day, while a dungeon pond
 * keeps its count in its own map cell. Stored counts and diamonds are set beforehand, so that a
 * test starts right at a limit.
 */
#include "Layer/common/TipsLayer.h"
#include "Layer/dungeon/GameItemLayer.h"
#include "Layer/fishing/FishPondLayer.h"
#include "Layer/fishing/FishTipsLayer.h"
#include "engine/core/Table.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "managers/fishing/FishManager.h"
#include "roles/hero/HeroManager.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/TownTest.h"
#include "tests/support/VideoCounts.h"
#include "tests/support/WriteKills.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

FishManager& fishing() { return *FishManager::getInstance(); }

/// At the town's pond, by real touches.
class TownFishing : public TownTest {
protected:
    void prepare() override {
        while (HeroManager::getInstance()->nowLevel < 2) ASSERT_TRUE(HeroManager::getInstance()->addNowExp(10));
        enterTown();
    }

    FishPondLayer* openPond() {
        // Null means that the arrow could not be tapped or the pond did not open, so callers check
        // the result before they cast.
        if (!driver.tap("ui_fish_btn_arrow")) return nullptr;
        driver.wait(1.5f);
        return driver.find<FishPondLayer>();
    }

    /// Swings, and casts once the meter shows `step`: the finger rests on the button and lets go at that moment.
    bool castAt(FishPondLayer& pond, int step) {
        if (!driver.tap("ui_fish_btn_bait.png")) return false;
        if (!driver.until([] { return fishing().fishType == FishManager::FISH_SWING_ROD; }, 2)) return false;
        // Looked up again now that the swing has begun, so the finger goes to the button as it
        // stands at that moment.
        const Node* button = driver.find("ui_fish_btn_bait.png");
        if (!button) return false;
        const Vec2 point = worldPositionOf(button);
        input::touchBegan(point);
        // The top of the meter lasts about a frame; the swing goes on until it shows.
        const bool shown = driver.until([&pond, step] { return pond.castStep == step; }, 5);
        // The finger is lifted even when the step never showed, so that no touch is left hanging
        // for what follows; the result tells the two cases apart.
        input::touchEnded(point);
        driver.step();
        return shown;
    }

    /// The day's count as if that many fish had been caught since the last server day began.
    static void haveCaught(int count) {
        const DBUtil::PreparingSave preparing;
        // The count is stored under the server's time, because the daily limit follows the
        // server's day and not the device's.
        EXPECT_TRUE(FishManager::storeCatches(count, DataController::getNetworkTime()));
    }

    /// From the bite on the catch lands by itself: the sample fish start in the middle of their green zone.
    bool catchOne(FishPondLayer& pond) {
        // The pause lets the screen get ready between two catches, so the method can be called
        // several times in a row.
        driver.wait(1.2f);
        if (!castAt(pond, 1)) return false;
        // Back to none means that the fish has been landed or lost; the box with the prize, looked
        // for next, tells which.
        if (!driver.until([] { return fishing().fishType == FishManager::FISH_NONE; }, 8)) return false;
        // What the fish brought is shown in a box of its own.
        return driver.until(TipsLayer::kOkPicture, 1) && driver.tap(TipsLayer::kOkPicture);
    }
};

/// Whether the prize lies in the pool of the town's pond that a cast of this step reaches on a new game.
bool inPoolOfStep(int prize, int step) {
    const Table pond = Table::load("fishpond.plist")[fishPondId(false, step, 1, 0)];
    // The pool is a list of prize ids, and the drawn one has to be in it exactly.
    for (const Table id : pond["award_pool"])
        if (id.asInt() == prize) return true;
    return false;
}

}  // namespace

TEST_F(TownFishing, EachStepOfTheMeterDrawsFromItsOwnPondAndBackLeavesFishingUsable) {
    // The minnows of step 1 stay on the line when they get away, so that step comes last.
    for (const int step : {4, 3, 2, 1}) {
        FishPondLayer* pond = openPond();
        ASSERT_TRUE(pond) << step;
        ASSERT_TRUE(castAt(*pond, step)) << step;
        ASSERT_TRUE(driver.until([] { return fishing().fishType == FishManager::FISH_WAIT; }, 1)) << step;
        // The prize is already fixed while the line waits, so it can be read without waiting for a
        // bite.
        EXPECT_TRUE(inPoolOfStep(fishing().prizePoolId, step)) << "step " << step << " drew " << fishing().prizePoolId;

        driver.back();
        driver.wait(1.5f);
        EXPECT_FALSE(driver.sees("FishPondLayer")) << step;
        EXPECT_EQ(fishing().fishType, FishManager::FISH_NONE) << step;
    }
    FishPondLayer* pond = openPond();
    ASSERT_TRUE(pond);
    EXPECT_TRUE(catchOne(*pond)) << "after a Back during the wait the next visit still fishes";
    // Only the last visit counts: the four casts given up before it must not have used up any of
    // the day's catches.
    EXPECT_EQ(FishManager::catchesToday(), 1);
}

TEST_F(TownFishing, TheTwentyFifthCatchIsRefusedUntilALaterServerDayIsAnswered) {
    // One short of the limit, so the next catch is still allowed and the one after it is refused.
    haveCaught(FishManager::kDailyCatches - 1);
    FishPondLayer* pond = openPond();
    ASSERT_TRUE(pond);
    const int gold = game().getGold(TOLM_MODE_NORMAL);
    ASSERT_TRUE(catchOne(*pond));
    EXPECT_EQ(FishManager::catchesToday(), FishManager::kDailyCatches);
    EXPECT_GT(game().getGold(TOLM_MODE_NORMAL), gold) << "the minnow pays in gold";

    driver.wait(1.2f);
    ASSERT_TRUE(driver.tap("ui_fish_btn_bait.png"));
    EXPECT_TRUE(driver.sees("FishTipsLayer"));
    EXPECT_EQ(fishing().fishType, FishManager::FISH_NONE) << "no swing starts";
    EXPECT_TRUE(driver.sees("700036") || driver.sees("New fish in"));
    ASSERT_TRUE(driver.tap("ui_fish_btn_abandon.png"));
    EXPECT_FALSE(driver.sees("FishTipsLayer"));

    // The device's day turns, but the catches follow the server's day, which is only known once it is answered.
    driver.passTime(24 * 3600);
    driver.wait(1.2f);
    ASSERT_TRUE(driver.tap("ui_fish_btn_bait.png"));
    EXPECT_TRUE(driver.sees("FishTipsLayer"));
    ASSERT_TRUE(driver.tap("ui_fish_btn_abandon.png"));

    // Coming back to the foreground makes the game ask for the server's time again. Only then does
    // the new day count, and the whole number of catches is there once more.
    driver.enterBackground();
    driver.enterForeground();
    driver.wait(1.2f);
    ASSERT_TRUE(driver.tap("ui_fish_btn_bait.png"));
    EXPECT_FALSE(driver.sees("FishTipsLayer"));
    EXPECT_EQ(fishing().fishType, FishManager::FISH_SWING_ROD);
    EXPECT_EQ(fishing().fishingRemain, FishManager::kDailyCatches);
}

TEST_F(TownFishing, DiamondsRefreshTheSpentPondAtAPriceThatGrowsThroughTheDay) {
    haveCaught(FishManager::kDailyCatches);
    {
        const DBUtil::PreparingSave preparing;
        // Adding the difference makes the balance exactly 450, whatever it was. The first refresh
        // costs 200 and leaves 250, which is too little for the second at 300.
        EXPECT_TRUE(GameController::addDiamond(450 - GameController::getDiamond(DataController::DB_NAME)));
    }
    FishPondLayer* pond = openPond();
    ASSERT_TRUE(pond);
    driver.wait(1.2f);
    ASSERT_TRUE(driver.tap("ui_fish_btn_bait.png"));
    ASSERT_TRUE(driver.sees("FishTipsLayer"));
    EXPECT_TRUE(driver.sees("200"));
    ASSERT_TRUE(driver.tap("ui_fish_btn_accelerate.png"));
    EXPECT_FALSE(driver.sees("FishTipsLayer"));
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 250);
    EXPECT_EQ(FishManager::catchesToday(), 0);

    // The paid refresh set the count to 0, so the pond has to be spent again before the second
    // price is offered.
    haveCaught(FishManager::kDailyCatches);
    driver.wait(1.2f);
    ASSERT_TRUE(driver.tap("ui_fish_btn_bait.png"));
    EXPECT_TRUE(driver.sees("300"));
    ASSERT_TRUE(driver.tap("ui_fish_btn_accelerate.png"));
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 250) << "too few: nothing is paid";
    EXPECT_TRUE(driver.sees("TipsLayer"));
}

TEST_F(TownFishing, AKillAtAnyChangeOfTheSaveOrTheSettingsCountsThePondsVideoExactlyWhenItsCatchesAreKept) {
    haveCaught(FishManager::kDailyCatches);
    FishPondLayer* pond = openPond();
    ASSERT_TRUE(pond);
    driver.wait(1.2f);
    ASSERT_TRUE(driver.tap("ui_fish_btn_bait.png"));
    ASSERT_TRUE(driver.sees("ui_fish_btn_video.png")) << driver.tree();
    // The number of videos before the first kill; the check after each kill compares the stored
    // number with it.
    const int seen = DataController::getADFishNum();
    // The first function is the act that gets interrupted, the second judges what is left after
    // each kill. The video counts as given when the catches have dropped from the full number by
    // kVideoCatches; counter and catches must agree.
    const int kills = killAtEveryFileChange(
        [this] {
            ASSERT_TRUE(driver.tap("ui_fish_btn_video.png"));
            driver.wait(1);
        },
        [seen] {
            return countedExactlyWhenGiven(seen, DataController::getADFishNum, [] {
                return FishManager::catchesToday() == FishManager::kDailyCatches - FishManager::kVideoCatches;
            });
        });
    // Guards against a run in which nothing was written and so nothing was interrupted.
    EXPECT_GE(kills, 3);
}

namespace {

/// At a pond of the dungeon, in the empty room.
class DungeonFishing : public DungeonTest {
protected:
    void prepare() override {
        enterRoom();
        // The cell is kept because openPond steps onto it and pondCell reads its counts later. The
        // pond has to be in place before the hero takes that step.
        pond = besideHero();
        put(pond, OccupyType::FishPond, NpcId::kFishPond);
    }

    FishPondLayer* openPond() {
        step(Direction::Right);
        if (!driver.until("FishPondLayer")) return nullptr;
        driver.wait(1.5f);
        return driver.find<FishPondLayer>();
    }

    bool catchOne(FishPondLayer& screen) {
        driver.wait(1.2f);
        if (!driver.tap("ui_fish_btn_bait.png")) return false;
        if (!driver.until([] { return fishing().fishType == FishManager::FISH_SWING_ROD; }, 2)) return false;
        // Cast at once: the first step of the meter.
        if (!driver.tap("ui_fish_btn_bait.png") || screen.castStep != 1) return false;
        if (!driver.until([] { return fishing().fishType == FishManager::FISH_NONE; }, 8)) return false;
        return driver.until(TipsLayer::kOkPicture, 1) && driver.tap(TipsLayer::kOkPicture);
    }

    // Looked up at each call, so that a check sees the cell as it is after the latest catch.
    const TileData& pondCell() const { return *map().getTileDataAtCoord(pond); }

    Vec2 pond;
};

}  // namespace

TEST_F(DungeonFishing, APondGivesFiveFishIsRefreshedOnceAndThenRefuses) {
    FishPondLayer* screen = openPond();
    ASSERT_TRUE(screen);
    for (int catches = 1; catches <= 5; ++catches) {
        ASSERT_TRUE(catchOne(*screen)) << catches;
        EXPECT_EQ(pondCell().fishingNumber, catches);
    }
    EXPECT_EQ(FishManager::catchesToday(), 0) << "the pond's catches are not the town's";

    driver.wait(1.2f);
    ASSERT_TRUE(driver.tap("ui_fish_btn_bait.png"));
    ASSERT_TRUE(driver.sees("FishTipsLayer")) << "the sixth is refused";
    EXPECT_EQ(fishing().fishType, FishManager::FISH_NONE);
    EXPECT_TRUE(driver.sees("50"));
    {
        const DBUtil::PreparingSave preparing;
        // Made exactly 80, so that the price of 50 leaves 30.
        EXPECT_TRUE(GameController::addDiamond(80 - GameController::getDiamond(DataController::DB_NAME)));
    }
    ASSERT_TRUE(driver.tap("ui_fish_btn_buy.png"));
    EXPECT_FALSE(driver.sees("FishTipsLayer"));
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 30);
    EXPECT_EQ(pondCell().fishingNumber, 0);
    EXPECT_EQ(pondCell().fishPondRefreshNumber, 1);

    // The refresh gives a full five again. The next tap is then refused by a text and not by the
    // box that sells a refresh, and the count stays at 5.
    for (int catches = 1; catches <= 5; ++catches) ASSERT_TRUE(catchOne(*screen)) << "after the refresh " << catches;
    driver.wait(1.2f);
    ASSERT_TRUE(driver.tap("ui_fish_btn_bait.png"));
    EXPECT_FALSE(driver.sees("FishTipsLayer")) << "a pond is refreshed once";
    EXPECT_TRUE(driver.sees("This pond is fished out."));
    EXPECT_EQ(pondCell().fishingNumber, 5);
}

TEST_F(DungeonFishing, BackDuringTheWaitFreesTheHeroShowsTheItemBarAndTheNextVisitFishes) {
    FishPondLayer* screen = openPond();
    ASSERT_TRUE(screen);
    driver.wait(1.2f);
    ASSERT_TRUE(driver.tap("ui_fish_btn_bait.png"));
    ASSERT_TRUE(driver.tap("ui_fish_btn_bait.png"));
    ASSERT_EQ(fishing().fishType, FishManager::FISH_WAIT);
    driver.back();
    // The pond closes with a delay, so the hero and the item bar are checked only once its screen
    // is gone.
    ASSERT_TRUE(driver.until([this] { return !driver.sees("FishPondLayer"); }, 3));
    EXPECT_EQ(hero().getHeroStatus(), HERO_STATUS::Free);
    EXPECT_TRUE(dungeon::itemBar()->isVisible());

    driver.wait(1);
    screen = openPond();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(catchOne(*screen));
    // The cast given up during the wait was not counted, so this catch is the pond's first.
    EXPECT_EQ(pondCell().fishingNumber, 1);
}
