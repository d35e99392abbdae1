/*
 * Drives the town's dungeon entries as a player would, by taps on the gate, the difficulty sign,
 * the dream portal and the daily cards, then checks the run that starts and what the save holds.
 * State is put into the save inside a DBUtil::PreparingSave scope that closes before the tap that
 * depends on it. The failure tests go further: they lock the save, refuse its writes or kill the
 * process at its file changes, and expect either the state before the entry or the complete state
 * after it. TownArrival builds on the same helpers for what the town puts up on arrival: a
 * cut-short run, questions and the opening comics.
 */
#include "Layer/common/TipsLayer.h"
#include "Layer/guide/NoviceGuideLayer.h"
#include "Layer/town/EndlessCell.h"
#include "engine/core/Clock.h"
#include "engine/io/Bridge.h"
#include "engine/io/Preferences.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "managers/run/GameLogic.h"
#include "managers/run/RunEntries.h"
#include "managers/run/RunHandover.h"
#include "managers/story/CartoonManager.h"
#include "map/model/MapManager.h"
#include "platform/DravestSDKUtil.h"
#include "roles/hero/HeroManager.h"
#include "state/StoredManager.h"
#include "tests/support/LockedSave.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/TownTest.h"
#include "tests/support/WriteKills.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// Failed ASSERTs in these helpers end only the helper, so a test carries on with its next line
// unless it checks for the failure itself.
class DungeonEntries : public TownTest {
protected:
    // A point beside the popups at the window's left edge; a tap here closes the list on top.
    static constexpr Vec2 kOutside{6, 700};
    /// The notice that ends a game whose save no longer takes its writes.
    static constexpr int kSaveLostText = 700170;

    // The label of a stage's button, named by the stage's first floor: 1, 11, 21 and so on.
    static std::string floorButton(int floor) { return localText(521009, floor); }

    void choose(std::string_view name) {
        ASSERT_TRUE(driver.tap(name)) << name;
        driver.wait(0.5f);
    }

    // Waits for the game to come up and then compares the state in memory, not the save, with what
    // the entry should have chosen. The floor is the table's id, such as 2001, not the number on
    // the button.
    void expectRun(TOLM_MODE mode, int floor) {
        ASSERT_TRUE(driver.until("GameLayer"));
        driver.wait(0.5f);
        EXPECT_EQ(game().getChooseTolmMode(), mode);
        EXPECT_EQ(game().getCurrentFloor(), floor);
        // A new run starts with no revivals counted, so tests that leave 2 in the save beforehand
        // show that the entry resets them.
        EXPECT_EQ(GameController::getRevivalTimes(), 0);
        EXPECT_EQ(game().currentScene, GameScene::Dungeon);
        EXPECT_NE(GameLogic::getInstance()->getHero(), nullptr);
    }

    // Waits for the portal's effect to be gone, which also holds if it never came up. It is the
    // checks after the call that prove the town has changed its mode.
    void takePortal(const char* box) {
        tapBox(box);
        ASSERT_TRUE(driver.until([this] { return !driver.sees("fx_translate"); }));
        driver.wait(0.6f);
    }

    // Leaves the daily dungeon's list open with exactly `entries` entries to spend. The ring has
    // to be turned to the Crack first, because the boxes tapped afterwards belong to the building
    // in front.
    void openDailyDungeon(int entries) {
        {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(DataController::setDailyDuplicateSwitch(true));
            // The setter adds, so the difference is passed: with 3 held and 1 wanted it adds -2.
            EXPECT_TRUE(GameController::addEndlessScore(entries - GameController::getEndlessScore()));
        }
        turnTo(TOWNS_BUILDING::Crack);
        tapBox("bound_1");
        tapBox("toucharea_left");
    }

    /// Forgets what a killed process would, without saving, and comes to the town from the title.
    void killAndComeBack(bool asked = true) {
        // The test process lives on, so what a real kill would wipe is cleared by hand, and
        // nothing here may commit the run, or the next town would find more than the kill left.
        GameLogic::getInstance()->clearAll();
        GameLogic::getInstance()->destroyHero();
        // An empty scene takes the place of the run's, so that none of its layers is on show when
        // the map caches are cleaned up.
        driver.show(Node::create());
        MapManager::getInstance()->cleanUpAllMapCaches();
        // These settings belong to the process and not to the scene, so they are put back before
        // the town is entered.
        saveCycle::useRunTables(false);
        saveCycle::writeThrough(true);
        enterTown();
        // Pass false for a run that the town gives up by itself, without the question.
        if (asked) ASSERT_TRUE(driver.sees("Your last run was cut short"));
    }

    // The count as the running game gives it; checks after a kill or a refused write use
    // DB_getDiamond instead.
    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }

    /// The run that the next start offers to continue, by the floor that it stands on; 0 when it offers none.
    static int runOffered() {
        // Both conditions have to hold: the crash flag is up and the run's copy is not yet spent.
        // Real floors have ids above 0 (2001 at the gate, 1 in the daily dungeon), so 0 is free to
        // mean that there is no run.
        return DataController::getIsCrash() && !isRunCopySpent() ? GameController::DB_getCurrentFloor(true) : 0;
    }
    /// Taps `button`, whose entry starts a run, with the save refusing every write from the run's making on: the
    /// player is told once, and no run is offered.
    void refuseEntry(std::string_view button) {
        {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(markRunCopySpent()) << "so that the refusal meets the commit that makes the run";
        }
        {
            // The refusal lasts until the notice is up and ends with this scope, so the checks
            // below read the save under normal conditions.
            const RefusedWrites full;
            ASSERT_TRUE(driver.tap(button));
            ASSERT_TRUE(driver.until(localText(kSaveLostText)));
        }
        // Gives a second notice or the game time to appear; looking for their absence at once
        // would prove little.
        driver.wait(1);
        // The suffix "#2" asks for a second node of the same name, so this holds while there is
        // one notice at most.
        EXPECT_FALSE(driver.sees(localText(kSaveLostText) + "#2"));
        EXPECT_FALSE(driver.sees("GameLayer"));
        // Rereads the preferences so that the crash flag is judged by what was stored and not by
        // what is left in memory.
        engine::preferences::reload();
        EXPECT_EQ(runOffered(), 0);
    }

    /// Taps `button`, whose entry starts a run, in processes killed at each change of the files until the loading
    /// has made the run, and holds what each kill left to the next start: `isBefore` or `isAfter`, judged on what is
    /// read afresh from the files.
    void killAtEveryChangeOfEntry(std::string_view button, const std::function<bool()>& isBefore,
                                  const std::function<bool()>& isAfter) {
        // The first function is the work that gets killed, the second the judgement after each
        // kill. The work ends as soon as a run is on offer, so the changes covered are those from
        // the tap to the making of the run.
        const int kills = killAtEveryFileChange(
            [this, button] {
                ASSERT_TRUE(driver.tap(button));
                EXPECT_TRUE(driver.until([] { return runOffered() != 0; }));
            },
            [&] {
                // Without letting go of the files and reloading the preferences, the judgement
                // could rest on values cached before the kill.
                DBUtil::releaseFiles();
                engine::preferences::reload();
                // Both are evaluated up front, so the message and the result speak of the same
                // reading. A mixture, such as diamonds paid with no run on offer, matches neither
                // and fails.
                const bool before = isBefore(), after = isAfter();
                EXPECT_TRUE(before || after) << "a run on floor " << runOffered() << " with neither its entry's state";
                return before || after;
            });
        // Keeps the test from passing emptily: with fewer kills the sweep would hardly have met
        // the states between the first change and the last.
        EXPECT_GE(kills, 3);
    }
};

// Adds a way to make the town start again while it stays on screen, for tests of questions that
// must not pile up.
class TownArrival : public DungeonEntries {
protected:
    /// Each closed step starts the town again, as the house's steps do over it.
    void closeGuideStepsInTown(int steps) {
        for (int i = 0; i < steps; ++i) {
            NoviceGuideLayer::create(1000030, windowCentre())->show();
            driver.wait(0.5f);
            // Closing the step is what restarts the town, so the wait afterwards gives the
            // restarted arrival time to put up its questions.
            ASSERT_TRUE(driver.tap("ui_guide_btn_iknow.png"));
            driver.wait(1);
        }
    }
};

}  // namespace

TEST_F(DungeonEntries, WithoutACheckpointTheGateStartsAtTheFirstMerchant) {
    {
        const DBUtil::PreparingSave preparing;
        // Leftover revivals from an earlier run, so that the check for zero in expectRun has
        // something to catch.
        EXPECT_TRUE(GameController::setRevivalTimes(2));
    }
    // With no checkpoint there is no list to choose from: the tap on the gate starts the run
    // directly.
    tapBox("bound_1");
    expectRun(TOLM_MODE_NORMAL, 2001);
}

TEST_F(DungeonEntries, EachCheckpointOpensAStage) {
    {
        const DBUtil::PreparingSave preparing;
        // Checkpoint 3 on difficulty 1 opens the stages at floors 1, 11 and 21, so 31 is the first
        // label that must be missing.
        EXPECT_TRUE(game().setCheckPoint(TOLM_MODE_NORMAL, 1, 3));
    }
    tapBox("bound_1");
    EXPECT_FALSE(driver.sees(floorButton(31)));
    // A tap beside the list closes it without starting anything, which is why the label of an open
    // stage is gone afterwards and the gate has to be tapped again.
    driver.tap(kOutside);
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees(floorButton(21)));

    tapBox("bound_1");
    choose(floorButton(21));
    // Buttons and floor ids run in step: floor 1 leads to 2001, 11 to 2002 and 21 to 2003.
    expectRun(TOLM_MODE_NORMAL, 2003);
}

// The normal gate's floors and a daily card stand on what the save holds as they are tapped: while another program
// holds it exclusively the tap tells once and opens nothing, and the same tap opens them once the lock has gone;
// another program's write under way leaves them to read, and they open.
TEST_F(DungeonEntries, TheGatesFloorsAndADailyCardAreToldRatherThanGuessedWhileTheSaveCannotBeRead) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setCheckPoint(TOLM_MODE_NORMAL, 1, 3));
    }
    // Expects a single notice and then answers it, so that the next tap meets the town or the list
    // and not the dialog.
    const auto toldOnce = [this](std::string_view what) {
        EXPECT_TRUE(driver.sees(localText(kUnreadableText))) << what << driver.tree();
        EXPECT_FALSE(driver.sees(localText(kUnreadableText) + "#2")) << what;
        answer(true);
    };
    {
        const LockedSave locked;
        tapBox("bound_1");
        EXPECT_FALSE(driver.sees(floorButton(21)));
        toldOnce("the gate");
    }
    {
        // A write in progress still allows reading, so here the list opens with no notice.
        const LockedSave writing(LockedSave::Writing);
        tapBox("bound_1");
        EXPECT_TRUE(driver.sees(floorButton(21))) << driver.tree();
        EXPECT_FALSE(driver.sees(localText(kUnreadableText)));
    }
    driver.tap(kOutside);
    driver.wait(0.5f);

    // Floor 10 on the first difficulty opens the first normal stage; below it the daily card would
    // have no stage to show even with a readable save.
    reachFloor(10);
    openDailyDungeon(1);
    {
        const LockedSave locked;
        choose("Normal Trial");
        EXPECT_FALSE(driver.sees("Stage 1"));
        toldOnce("the daily card");
    }
    // The daily list has stayed open under the notice, so the same card can be tapped again now
    // that the lock is gone.
    choose("Normal Trial");
    EXPECT_TRUE(driver.sees("Stage 1")) << driver.tree();
}

TEST_F(DungeonEntries, OnlyAnUnlockedDifficultyCanBeChosenAndTheSignFollows) {
    // The second difficulty is reached but not the third, so Hell is refused and the choice stays
    // at 1, while Nightmare is taken as 2.
    reachFloor(5, 2);
    tapBox("bound_2");
    choose("Hell");
    EXPECT_EQ(game().getChooseDifficulty(TOLM_MODE_NORMAL), 1);
    choose("Nightmare");
    EXPECT_EQ(game().getChooseDifficulty(TOLM_MODE_NORMAL), 2);
    // The sign carries the number of the chosen difficulty in its attachment's name, here 2.
    EXPECT_EQ(front().getSkeleton()->getAttachment("tolm-level"), "tolm-level2_en");
    EXPECT_FALSE(driver.sees("ui_modeselect_bg_tree.png"));
}

TEST_F(DungeonEntries, TheFourthDifficultyLiesOneScrollDown) {
    reachFloor(5, 4);
    tapBox("bound_2");
    EXPECT_FALSE(driver.sees("Purgatory"));
    // The fourth entry is out of sight until the list is scrolled, so it can't be tapped straight
    // away.
    choose("ui_button_down_normal.png");
    choose("Purgatory");
    EXPECT_EQ(game().getChooseDifficulty(TOLM_MODE_NORMAL), 4);

    tapBox("bound_2");
    // With difficulty 4 chosen, the list opens scrolled to it, so the first entry is now the
    // hidden one and the way back leads over the up button.
    EXPECT_FALSE(driver.sees("Where every hero begins"));
    choose("ui_button_up_normal.png");
    EXPECT_FALSE(driver.sees("Purgatory"));
    choose("Where every hero begins");
    EXPECT_EQ(game().getChooseDifficulty(TOLM_MODE_NORMAL), 1);
}

TEST_F(DungeonEntries, TheDreamOpensWithTheSecondDifficultyAndHoldsTheRingUntilThePlayerWakes) {
    // Before the second difficulty is reached the portal only explains itself; the notice has to
    // be answered before the next tap can reach the town.
    tapBox("bound_5");
    EXPECT_TRUE(driver.sees("The dream opens to those"));
    answer(true);

    reachFloor(5, 2);
    takePortal("bound_5");
    EXPECT_EQ(game().getChooseTolmMode(), TOLM_MODE_DREAM);
    EXPECT_FALSE(driver.sees("TownsTolmLayer"));
    // In the normal town a drag this long would turn the ring. In the dream it has to stay at the
    // Gate.
    driver.drag({500, 1100}, {20, 1100});
    waitForRest();
    EXPECT_EQ(town().getCurrentBuilding(), TOWNS_BUILDING::Gate);

    // In the dream the way back has a box of its own, "bound_01", and the tower layer returns with
    // the normal mode.
    takePortal("bound_01");
    EXPECT_EQ(game().getChooseTolmMode(), TOLM_MODE_NORMAL);
    EXPECT_TRUE(driver.sees("TownsTolmLayer"));
    takePortal("bound_5");
    tapBox("bound_3");
    EXPECT_TRUE(driver.sees("DLShopLayer"));
}

TEST_F(DungeonEntries, APortalThatTheSaveRefusesIsToldOnceAndLeavesTheTownInTheModeItHolds) {
    reachFloor(5, 2);
    // Asked once while the save still takes writes, so that what follows fails on the refused
    // write and not on a closed gate.
    ASSERT_EQ(run_entry::openDreamGate(), run_entry::DreamGate::Open);
    {
        const RefusedWrites full;
        takePortal("bound_5");
    }
    EXPECT_TRUE(driver.sees(localText(kNotSavedText)));
    EXPECT_FALSE(driver.sees(localText(kNotSavedText) + "#2"));
    // Memory and save are both checked: a mode changed in only one of them would leave the town
    // showing one thing and the next start another.
    EXPECT_EQ(game().getChooseTolmMode(), TOLM_MODE_NORMAL);
    EXPECT_EQ(GameController::DB_getChooseTolmMode(), TOLM_MODE_NORMAL);
    EXPECT_TRUE(driver.sees("TownsTolmLayer"));
}

TEST_F(DungeonEntries, TheDreamsNightmareWaitsForHellToBeFinished) {
    // Reaching the third difficulty is not enough. The dream's second one asks for the normal
    // tower's third to be finished, so finishing 2 still brings the notice and finishing 3 lets
    // the choice through.
    reachFloor(5, 3);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setFinishDiffculty(TOLM_MODE_NORMAL, 2));
    }
    takePortal("bound_5");
    tapBox("bound_2");
    choose("Nightmare");
    EXPECT_TRUE(driver.sees(localText(700105)));
    answer(true);
    EXPECT_EQ(game().getChooseDifficulty(TOLM_MODE_DREAM), 1);

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setFinishDiffculty(TOLM_MODE_NORMAL, 3));
    }
    tapBox("bound_2");
    choose("Nightmare");
    EXPECT_EQ(game().getChooseDifficulty(TOLM_MODE_DREAM), 2);
}

TEST_F(DungeonEntries, ADreamCostsAHundredDiamondsAndGivingItUpShowsItsSettlement) {
    reachFloor(5, 2);
    {
        const DBUtil::PreparingSave preparing;
        // One short of the price, to pin the boundary: 99 is refused and offers a purchase or a
        // way out, while 100 is accepted and leaves 0.
        EXPECT_TRUE(GameController::addDiamond(99));
        // Set beforehand so that the check after the start shows the entry clearing it.
        EXPECT_TRUE(GameController::setCompleteDreamLand(true));
    }
    takePortal("bound_5");
    tapBox("bound_1");
    choose("ui_dream_stageselect_btn_start.png");
    EXPECT_TRUE(driver.sees("only 99 diamonds"));
    // Declining costs nothing and leaves the entry's panel open, so its start button can be tapped
    // again below.
    answer(false);
    EXPECT_EQ(diamonds(), 99);

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(1));
    }
    choose("ui_dream_stageselect_btn_start.png");
    expectRun(TOLM_MODE_DREAM, 2001);
    EXPECT_EQ(diamonds(), 0);
    EXPECT_FALSE(GameController::getCompleteDreamLand());

    killAndComeBack();
    // Giving up a dream run does not simply drop it; its settlement is shown.
    answer(false);
    EXPECT_TRUE(driver.sees("DreamGameOverLayerM"));
}

TEST_F(DungeonEntries, AKillAtAnyChangeOfADreamEntryLeavesTheDreamRunWithItsDiamondsPaidOrNeither) {
    reachFloor(5, 2);
    {
        const DBUtil::PreparingSave preparing;
        // Adds the difference, so the count is exactly 250 whatever reaching the floor brought in.
        // The entry's price of 100 then leaves 150.
        EXPECT_TRUE(GameController::addDiamond(250 - diamonds()));
        // Each value differs from the one that the entry writes: 37 becomes 1, true becomes false
        // and 2 becomes 0. A half-written entry therefore can't pass for either state.
        EXPECT_TRUE(GameController::setReachDreamLandFloor(37));
        EXPECT_TRUE(GameController::setCompleteDreamLand(true));
        EXPECT_TRUE(GameController::setRevivalTimes(2));
    }
    takePortal("bound_5");
    tapBox("bound_1");
    // Compares everything the entry touches in one go, since the run, the payment and the dream's
    // progress have to change together.
    const auto held = [](int run, int paid, int reached, bool completed, int revivals) {
        return runOffered() == run && GameController::DB_getDiamond(DataController::DB_NAME) == paid &&
               GameController::getReachDreamLandFloor() == reached &&
               GameController::getCompleteDreamLand() == completed && GameController::getRevivalTimes() == revivals;
    };
    killAtEveryChangeOfEntry(
        "ui_dream_stageselect_btn_start.png", [&] { return held(0, 250, 37, true, 2); },
        [&] { return held(2001, 150, 1, false, 0); });
}

TEST_F(DungeonEntries, AKillAtAnyChangeOfADailyEntryLeavesTheDailyRunWithItsEntryPaidOrNeither) {
    {
        const DBUtil::PreparingSave preparing;
        // A best of 41 opens two hard stages, so "Stage 2" is there to be tapped.
        ASSERT_TRUE(DataController::setEndlessAchievementsDifficulty(41));
        // A difficulty left from an earlier run, unlike the 42 that the entry writes, so an entry
        // that stops before that write can be told from one that has made it.
        ASSERT_TRUE(DataController::setEndlessDifficulty(7));
        ASSERT_TRUE(DataController::setIsKillBoss(true));
        EXPECT_TRUE(GameController::setRevivalTimes(2));
    }
    openDailyDungeon(1);
    choose("Hard Trial");
    const auto held = [](int run, TOLM_MODE mode, int score, int difficulty, bool bossKilled, int revivals) {
        return runOffered() == run && GameController::DB_getChooseTolmMode() == mode &&
               GameController::getEndlessScore() == score && DataController::getEndlessDifficulty() == difficulty &&
               DataController::getIsKillBoss() == bossKilled && GameController::getRevivalTimes() == revivals;
    };
    // Before the entry there is no run, the mode is normal and one entry is left. After it the run
    // stands on floor 1 at difficulty 40 + 2 = 42, the entry is spent, and the boss flag and the
    // revivals are cleared.
    killAtEveryChangeOfEntry(
        "Stage 2", [&] { return held(0, TOLM_MODE_NORMAL, 1, 7, true, 2); },
        [&] { return held(1, TOLM_MODE_ENDLESS, 0, 42, false, 0); });
}

TEST_F(DungeonEntries, ADreamEntryThatTheSaveRefusesIsToldOnceAndPaysNothing) {
    reachFloor(5, 2);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(250 - diamonds()));
    }
    takePortal("bound_5");
    tapBox("bound_1");
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setRevivalTimes(2));
    }
    refuseEntry("ui_dream_stageselect_btn_start.png");
    // Read from the save: the price must not have been taken by an entry that made no run.
    EXPECT_EQ(GameController::DB_getDiamond(DataController::DB_NAME), 250);
    EXPECT_EQ(GameController::getRevivalTimes(), 2);
}

TEST_F(DungeonEntries, ADailyEntryThatTheSaveRefusesIsToldOnceAndPaysNothing) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setEndlessDifficulty(7));
    }
    reachFloor(10);
    openDailyDungeon(1);
    choose("Normal Trial");
    refuseEntry("Stage 1");
    // The entry, the earlier difficulty and the normal mode all stay as they were, so the player
    // can try again with nothing lost.
    EXPECT_EQ(GameController::getEndlessScore(), 1);
    EXPECT_EQ(DataController::getEndlessDifficulty(), 7);
    EXPECT_EQ(GameController::DB_getChooseTolmMode(), TOLM_MODE_NORMAL);
}

TEST_F(DungeonEntries, DailyStagesOpenWithProgress) {
    // The rows fit (difficulty - 1) * 10 + floor / 10, rounded down: difficulty 2 on floor 35
    // gives 10 + 3 = 13, and floor 9 of the first difficulty gives 0.
    for (const auto [difficulty, floor, stages] : {std::array{1, 9, 0}, {1, 10, 1}, {2, 35, 13}, {4, 100, 40}}) {
        reachFloor(floor, difficulty);
        EXPECT_EQ(EndlessCell::openStages(ENDLESS_CELL_TYPE::Normal), stages) << floor;
    }
    // Hard stages go by the best daily difficulty instead. 39 opens none and 40 the first; 80
    // would come to 41 by the same count but stops at 40.
    for (const auto [best, stages] : {std::pair{39, 0}, {40, 1}, {80, 40}}) {
        {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(DataController::setEndlessAchievementsDifficulty(best));
        }
        EXPECT_EQ(EndlessCell::openStages(ENDLESS_CELL_TYPE::Hard), stages) << best;
    }
}

TEST_F(DungeonEntries, ADailyRunCostsAnEntryAndAHardStageCountsOnFromForty) {
    openDailyDungeon(0);
    choose("Normal Trial");
    EXPECT_TRUE(driver.sees("You have no entries left"));
    answer(true);

    {
        const DBUtil::PreparingSave preparing;
        // The list is still open behind the answered notice, so the entry is added in place and
        // the next card tapped without going back to the town.
        EXPECT_TRUE(GameController::addEndlessScore(1));
    }
    // Having an entry isn't enough for the hard card: with no best difficulty of at least 40 the
    // stage list stays closed.
    choose("Hard Trial");
    EXPECT_FALSE(driver.sees("ui_stageselect_bg_01.png"));
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setEndlessAchievementsDifficulty(41));
    }
    choose("Hard Trial");
    EXPECT_FALSE(driver.sees("Stage 3"));
    choose("Stage 2");
    expectRun(TOLM_MODE_ENDLESS, 1);
    // Hard stages count on from 40, so stage 2 is stored as 42; the one entry is spent with it.
    EXPECT_EQ(DataController::getEndlessDifficulty(), 42);
    EXPECT_EQ(GameController::getEndlessScore(), 0);
}

TEST_F(DungeonEntries, ATimedCardLeavesWhenItsHoursAreOverAndATapOutsideClosesTheList) {
    {
        const DBUtil::PreparingSave preparing;
        // The card lasts 10800 seconds from the stored time, which leaves it 30. The wait of 31
        // seconds below goes just past its end while the list stays open.
        ASSERT_TRUE(DataController::setEndlessGoldTime(clock::nowSeconds() - 10800 + 30));
    }
    openDailyDungeon(1);
    EXPECT_TRUE(driver.sees("Gold Rush"));
    EXPECT_FALSE(driver.sees("Armoury"));
    driver.wait(31);
    EXPECT_FALSE(driver.sees("Gold Rush"));

    choose("Normal Trial");
    // The order matters: the stage list lies over the entry, and each tap outside closes only the
    // one on top. The second round first checks that the entry outlived the first tap.
    for (const char* closed : {"ui_stageselect_bg_01.png", "EndlessLoginInformLayer"}) {
        EXPECT_TRUE(driver.sees(closed));
        driver.tap(kOutside);
        driver.wait(0.5f);
        EXPECT_FALSE(driver.sees(closed));
    }
}

TEST_F(TownArrival, AKilledRunCanBeContinuedOrGivenUp) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setCheckPoint(TOLM_MODE_NORMAL, 1, 2));
    }
    tapBox("bound_1");
    choose(floorButton(11));
    expectRun(TOLM_MODE_NORMAL, 2002);

    killAndComeBack();
    answer(true);
    expectRun(TOLM_MODE_NORMAL, 2002);
    // Tells a continued run from a new one that happens to start on the same floor.
    EXPECT_TRUE(game().isCrashResume);

    killAndComeBack();
    answer(false);
    // Giving up lowers the crash flag, so the gate offers its stages again and a new run can begin
    // on the first one.
    EXPECT_FALSE(DataController::getIsCrash());
    tapBox("bound_1");
    choose(floorButton(1));
    expectRun(TOLM_MODE_NORMAL, 2001);
}

TEST_F(TownArrival, AKilledRunContinuedUnderALockWaitsAndIsTakenUpAsTheSaveHoldsItOnceTheLockHasGone) {
    tapBox("bound_1");
    expectRun(TOLM_MODE_NORMAL, 2001);
    // Gold earned in the run and committed with its floor. It marks the saved run, so that the
    // comparison at the end shows the run was taken up from the save and not begun afresh.
    EXPECT_TRUE(game().addGold(TOLM_MODE_NORMAL, 75));
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    const int gold = GameController::DB_getGold(TOLM_MODE_NORMAL, true);

    killAndComeBack();
    {
        const LockedSave locked;
        answer(true);
        // The player is told that the save can't be read just now. That differs from a lost save:
        // no game starts, and the notice that ends the game must not appear.
        ASSERT_TRUE(driver.until(localText(kUnreadableText), 4));
        driver.wait(1);
        EXPECT_FALSE(driver.sees("GameLayer"));
        EXPECT_FALSE(driver.sees(localText(kSaveLostText)));
    }
    // Answers the notice after the lock has gone, which takes the same run up without another
    // start of the game.
    answer(true);
    expectRun(TOLM_MODE_NORMAL, 2001);
    EXPECT_TRUE(game().isCrashResume);
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold);
}

TEST_F(TownArrival, ARunOnAFloorThatTheTablesLackIsToldAndGivenUpRatherThanContinued) {
    tapBox("bound_1");
    expectRun(TOLM_MODE_NORMAL, 2001);
    {
        const DBUtil::PreparingSave preparing;
        // Puts an id into the saved run that the floor tables don't have; the run itself was a
        // proper one until here.
        EXPECT_TRUE(GameController::DB_setCurrentFloor(101, true));
    }

    killAndComeBack(false);
    EXPECT_FALSE(driver.sees("Your last run was cut short"));
    EXPECT_TRUE(driver.sees(localText(700186)));
    // The flag is already down while the notice is still open, so a kill at this point would not
    // bring the same run back.
    EXPECT_FALSE(DataController::getIsCrash());
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    driver.wait(0.5f);
    tapBox("bound_1");
    expectRun(TOLM_MODE_NORMAL, 2001);
    EXPECT_FALSE(game().isCrashResume) << "a run of its own";
}

TEST_F(TownArrival, AnAbandonedDailyRunCountsOnlyIfItsBossWasKilled) {
    // The round without the kill has to come first: the best difficulty is kept between rounds, so
    // after a 40 the expected 0 could no longer be seen.
    for (const bool killedBoss : {false, true}) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setChooseTolmMode(TOLM_MODE_ENDLESS));
            EXPECT_TRUE(GameController::setNeedShowEndlessModeGameOver(false));
            ASSERT_TRUE(DataController::setEndlessDifficulty(40));
            ASSERT_TRUE(DataController::setIsKillBoss(killedBoss));
        }
        // No run is played here. The crash flag and a saved floor are all that the arrival needs
        // to treat the daily run as cut short.
        DataController::setIsCrash(true);
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(GameController::DB_setCurrentFloor(1, true));
        }
        enterTown();
        answer(false);
        EXPECT_TRUE(driver.sees("EndlessGameOverLayer"));
        EXPECT_EQ(game().getChooseTolmMode(), TOLM_MODE_NORMAL);
        // Difficulty 40 counts as the best only with the boss killed; either way the settlement is
        // shown and the mode returns to normal.
        EXPECT_EQ(DataController::getEndlessAchievementsDifficulty(), killedBoss ? 40 : 0);
    }
}

TEST_F(TownArrival, TheRatingIsAskedForOnceAndTheSettingsGuideUntilItIsDeclined) {
    for (const bool asked : {true, false}) {
        driver.show(Node::create());
        // Both flags are raised again for the second round, so that the question stays away
        // because it has been asked and not because nothing called for it.
        game().isRateOpen = game().isBackFromRun = true;
        driver.show(TownsRootLayer::createScene());
        EXPECT_EQ(driver.sees(localText(700060)), asked);
    }

    DataController::setIsFinishGuide(1000041, false);
    {
        // The settings guide is tried at hero level 6. The assertion in the loop ends the test if
        // experience is refused, where the loop would otherwise go on without end.
        const DBUtil::PreparingSave preparing;
        while (HeroManager::getInstance()->nowLevel < 6) ASSERT_TRUE(HeroManager::getInstance()->addNowExp(10));
    }
    enterTown();
    EXPECT_TRUE(driver.sees("Have a look at the settings"));
    // Declining settles the guide, so the next arrival must bring no question.
    answer(false);
    enterTown();
    EXPECT_FALSE(driver.sees("TipsLayer"));
}

TEST_F(TownArrival, AQuestionOfTheArrivalThatWaitsForItsAnswerIsNotPutUpAgainWhenTheTownStartsAgain) {
    // One question of the arrival: how to make it due, how to take the cause away, and what answer
    // it gets.
    struct Question {
        const char* what;
        int text;
        std::function<void()> makeDue, undo;
        // The answer given at the end: true confirms, false declines.
        bool confirm;
        /// Whether the next town asks again when the question was left unanswered.
        bool asksAgain;
    };
    // Answers the platform's question for the channel number in place of the device, so that the
    // channel's notice can be switched on and off.
    const auto channel = [](const char* number) {
        bridge::define(DravestSDKUtil::kPlatformClass, "JNI_getChannelNo", [number](const auto&) { return number; });
    };
    // The channel notice is the one that does not come back when left unanswered; the other two
    // stay due until they are answered.
    const Question questions[] = {
        {"the phone binding", 1200010,
         [] {
             bridge::setLanguage(LANGUAGE_CHINESE);
             game().isCellPhoneBinding = true;
         },
         [] {
             bridge::setLanguage(LANGUAGE_ENGLISH);
             game().isCellPhoneBinding = false;
         },
         false, true},
        {"the channel notice", 1200003, [&] { channel("130058"); }, [&] { channel("000000"); }, true, false},
        {"the settings guide", 700140, [] { DataController::setIsFinishGuide(1000041, false); }, [] {}, false, true},
    };
    {
        const DBUtil::PreparingSave preparing;
        while (HeroManager::getInstance()->nowLevel < 6) ASSERT_TRUE(HeroManager::getInstance()->addNowExp(10));
    }
    for (const Question& question : questions) {
        question.makeDue();
        const std::string text = localText(question.text);
        // The first step comes before the delayed questions are up, the second over them.
        driver.show(TownsRootLayer::createScene());
        // Each closed step runs the arrival again while the question is due or already up, which
        // is when a second copy could appear.
        closeGuideStepsInTown(2);
        EXPECT_TRUE(driver.sees(text)) << question.what;
        EXPECT_FALSE(driver.sees(text + "#2")) << question.what;
        // Here the question was left open and the whole town is rebuilt, so it has to come back,
        // and still only once.
        if (question.asksAgain) {
            enterTown();
            EXPECT_TRUE(driver.sees(text)) << question.what << " in the next town";
            EXPECT_FALSE(driver.sees(text + "#2")) << question.what << " in the next town";
        }
        answer(question.confirm);
        EXPECT_FALSE(driver.sees("TipsLayer")) << question.what;
        // The cause goes before the next town is entered; the phone binding's flag, for one, would
        // otherwise make its question due again. The settings guide needs no undoing, as its
        // answer settles it.
        question.undo();
        enterTown();
        EXPECT_FALSE(driver.sees("TipsLayer")) << question.what << " answered";
    }
    EXPECT_TRUE(DataController::getIsFinishGuide(1000041));
}

TEST_F(TownArrival, TheOpeningComicsPlayOnceAfterTheSecondFloor) {
    // Marks the first episode as unseen, so that only the floor reached decides whether the story
    // starts.
    CartoonManager::getInstance()->getCartoonDataWithID(90101)->setCollected(false);
    // Calls the arrival directly, which repeats it on the same town without building a new one.
    town().onEnterTransitionDidFinish();
    EXPECT_FALSE(driver.sees("BlackTextLayer"));

    reachFloor(2);
    town().onEnterTransitionDidFinish();
    // The second arrival comes while the story's text is up and must not lay another over it.
    town().onEnterTransitionDidFinish();
    EXPECT_FALSE(driver.sees("BlackTextLayer#2"));
    // The text needs its time to run before a tap leads on to the comics; "#3" then waits for all
    // three pages.
    driver.wait(10);
    driver.tap(windowCentre());
    ASSERT_TRUE(driver.until("CartoonContentNode#3"));
    enterTown();
    EXPECT_FALSE(driver.sees("BlackTextLayer"));
}
