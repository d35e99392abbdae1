/*
 * Plays long stretches of the game through the driver, from a first start to the first boss and
 * home, and on to a death, a dream, the daily dungeon and the opening comics. Player does the
 * walking, reading and fighting until a given condition holds; the tests then compare the game's
 * state with values noted earlier. Some tests start with nothing prepared, while those built on
 * TownTest first give the hero the progress that their stretch needs and enter the town only
 * afterwards.
 */
#include <algorithm>
#include <set>

#include "Layer/common/TipsLayer.h"
#include "Layer/guide/NoviceGuideLayer.h"
#include "engine/io/Preferences.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/inventory/Inventory.h"
#include "managers/run/CurrentHero.h"
#include "managers/story/CartoonManager.h"
#include "managers/town/TownsNPCManager.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "state/CurrentGame.h"
#include "tests/support/Banners.h"
#include "tests/support/Player.h"
#include "tests/support/TownTest.h"

using namespace engine;

namespace {

constexpr TOLM_MODE kNormal = TOLM_MODE_NORMAL;
constexpr int kCampBehindFirstBoss = 2003;

int level() { return HeroManager::getInstance()->nowLevel; }
// Adds experience in steps of ten until the level is reached, and does nothing if the hero is
// already there. A failed ASSERT leaves only this function, not the test that called it.
void raiseLevelTo(int wanted) {
    const DBUtil::PreparingSave preparing;
    while (level() < wanted) ASSERT_TRUE(HeroManager::getInstance()->addNowExp(10));
}
// Returns a condition that playUntil can ask again and again, with the floor copied into it. The
// scene is compared as well, so a matching floor number outside the dungeon does not count.
auto isOnFloor(int floor) {
    return [floor] { return game().currentScene == GameScene::Dungeon && game().getCurrentFloor() == floor; };
}

/// A player who has never seen the game: nothing is prepared, and the hero is as strong as his finds make him.
using NewcomerJourney = GameTest;

TEST_F(NewcomerJourney, FromTheFirstStartPastTheFirstBossAndHome) {
    constexpr int kWalkStep = 1000007, kFightStep = 1000023;
    Player player(driver);
    ASSERT_TRUE(player.arriveInTown());
    ASSERT_TRUE(player.tapBox("bound_1"));
    ASSERT_TRUE(player.playUntil(isOnFloor(kCampBehindFirstBoss)));
    // Walking has to be the first guide that he reads, and the fight's guide has to come up once,
    // neither skipped nor repeated on the later floors.
    EXPECT_EQ(player.guideStepsRead.front(), kWalkStep);
    EXPECT_EQ(std::ranges::count(player.guideStepsRead, kFightStep), 1);
    EXPECT_GT(inventory().getGoodsVec(GOODS_TYPE::Worn).size(), 2u);

    // Noted before the flight, to be compared once he is home: neither gold nor level may be lost
    // on the way.
    const int gold = game().getGold(kNormal), levelReached = level();
    ASSERT_TRUE(player.flyHome());
    EXPECT_EQ(GameController::DB_getGold(kNormal, false), gold);
    EXPECT_EQ(level(), levelReached);
    EXPECT_EQ(game().getCheckPoint(kNormal, 1), 3);

    // That one run has earned him both other dungeons.
    ASSERT_TRUE(player.turnTo(TOWNS_BUILDING::Shop));
    ASSERT_TRUE(player.talkToKeeper({"I will do it", "Thank you"}));
    ASSERT_TRUE(player.turnTo(TOWNS_BUILDING::Crack));
    ASSERT_TRUE(player.talkToKeeper({"I will do it", "Thank you"}));
    EXPECT_TRUE(DataController::getDailyDuplicateSwitch());
    EXPECT_TRUE(DataController::getHomeSwitch());
}

TEST_F(NewcomerJourney, TheFirstFloorsGuideThatTheGameClosedOverIsDueAgainAfterTheNextStart) {
    constexpr int kWalkStep = 1000007;
    Player player(driver);
    // Waits until the guide's layer exists, stands at the walking step and shows its button. It
    // does not tap that button, so the step stays unfinished.
    const auto guideShows = [this] {
        return driver.until([this] {
            const auto* guide = driver.find<NoviceGuideLayer>();
            return guide && guide->getStep() == kWalkStep && driver.sees("ui_guide_btn_iknow.png");
        });
    };
    // Closed as the window closes it, then started again as a new process reads the data folder.
    const auto closeAndStartAgain = [&](const char* runAnswer) {
        driver.close();
        preferences::flush();
        // The next process's frames play from its start.
        Director::getInstance()->startAnimation();
        // Reading the preferences again comes after the flush, or changes not yet written would be
        // lost. The database files are released before the launch for a like reason: the new start
        // should not go on with what the closed game had open.
        preferences::reload();
        DBUtil::releaseFiles();
        driver.launch();
        ASSERT_TRUE(driver.until("MainScene"));
        closeAnnouncementBoard();
        ASSERT_TRUE(player.press("ui_main_btn_startgame.png"));
        // The game asks about the interrupted run here: the OK picture continues it, the cancel
        // picture gives it up.
        ASSERT_TRUE(player.press(runAnswer));
    };
    ASSERT_TRUE(player.arriveInTown());
    ASSERT_TRUE(player.tapBox("bound_1"));
    ASSERT_TRUE(guideShows());

    closeAndStartAgain(TipsLayer::kOkPicture);
    EXPECT_TRUE(guideShows()) << "in the continued run";
    closeAndStartAgain(TipsLayer::kCancelPicture);
    ASSERT_TRUE(driver.until("TownsRootLayer"));
    // The guide was on screen twice by now, but its button was never tapped, and being shown must
    // not count as finished.
    EXPECT_FALSE(DataController::getIsFinishGuide(kWalkStep)) << "due in the next run's Camp, after a give-up";
}

TEST_F(NewcomerJourney, TheBannersOfTheFirstFloorShowOneAtATime) {
    Player player(driver);
    ASSERT_TRUE(player.arriveInTown());
    ASSERT_TRUE(player.tapBox("bound_1"));
    ASSERT_TRUE(driver.until("ui_guide_btn_iknow.png"));
    ASSERT_TRUE(driver.tap("ui_guide_btn_iknow.png"));
    std::set<std::string> seen;
    // Each of the 480 frames is looked at by itself, since two banners might overlap for only a
    // moment.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        driver.step();
        const auto banners = bannersShown();
        ASSERT_LE(banners.size(), 1u) << "frame " << frame << " after \"Got it\"\n" << driver.tree();
        for (const ShownBanner& banner : banners) seen.insert(banner.says);
    }
    // The set keeps one entry for a banner however many frames it stays. Equality proves that both
    // appeared and no third one did; it does not prove their order.
    EXPECT_EQ(seen, (std::set<std::string>{"checkpoint", "Delver I"})) << "each in its turn";
}

/// A new hero who is given the progress that a journey needs, to spare it the floors.
class Journey : public TownTest {
protected:
    Player player{driver};
};

TEST_F(Journey, AHeroWhoGoesTooDeepDiesAndWakesAtTheCampWithWhatHeBrought) {
    {
        const DBUtil::PreparingSave preparing;
        // Checkpoint 4 goes with floor 31, which is offered at the start below, and with the camp
        // numbered 2004, where he wakes.
        EXPECT_TRUE(game().setCheckPoint(kNormal, 1, 4));
    }
    const int gold = game().getGold(kNormal);
    player.isReckless = player.isThorough = true;
    tapBox("bound_1");
    ASSERT_TRUE(player.press(localText(521009, 31)));
    ASSERT_TRUE(player.playUntil([this] { return driver.sees("GameReviveLayer"); }));
    // While the offer to revive is open his health is still zero; nothing has refilled it before
    // the player answers.
    EXPECT_EQ(currentHero()->getHp(), 0);

    ASSERT_TRUE(player.press("ui_btn_gaming_dead_giveup.png"));
    // isOnFloor returns a condition, hence the second pair of brackets to ask it at once. The
    // floor's layer has to be visible too.
    ASSERT_TRUE(player.playUntil([this] { return isOnFloor(2004)() && driver.sees("GameLayer"); }));
    EXPECT_EQ(game().getGold(kNormal), gold);
    EXPECT_TRUE(player.playUntil(isOnFloor(31)));
}

TEST_F(Journey, TheShopkeepersKeyOpensADreamThatPaysInCrystals) {
    constexpr int kDreamKey = 90214, kTaskLevel = 6;
    raiseLevelTo(kTaskLevel);
    {
        const DBUtil::PreparingSave preparing;
        // Level and slain boss are in place before the town is entered, where the shopkeeper's
        // offer is taken up.
        EXPECT_TRUE(TownsNPCManager::getInstance()->addKillBossIds("5001"));
    }
    GoodsData* wings = inventory().createEquipmentOrItem(kNormal, kWingsGoodsId);
    wings->setHaveNum(1);
    wings->gild();
    ASSERT_TRUE(Hero::addEquipmenOrItem(wings));
    enterTown();
    player.readOn();
    turnTo(TOWNS_BUILDING::Shop);
    ASSERT_TRUE(player.talkToKeeper({"I will do it", "Thank you"}));
    ASSERT_TRUE(player.use(kDreamKey));

    turnTo(TOWNS_BUILDING::Gate);
    tapBox("bound_5");
    // The effect has to be gone, and whatever there is to read dismissed, before the next box is
    // tapped.
    ASSERT_TRUE(driver.until([this] { return !driver.sees("fx_translate"); }));
    player.readOn();
    tapBox("bound_1");
    ASSERT_TRUE(player.press("ui_dream_stageselect_btn_start.png"));
    ASSERT_TRUE(player.playUntil(isOnFloor(1)));
    EXPECT_EQ(game().getChooseTolmMode(), TOLM_MODE_DREAM);
    // He was raised to level 6 above and reads 1 here: the dream starts him at a level of its own.
    EXPECT_EQ(level(), 1);

    ASSERT_TRUE(player.playUntil(isOnFloor(4)));
    ASSERT_TRUE(player.flyHome());
    EXPECT_GT(GameController::getDreamScore(), 0);
    EXPECT_FALSE(GameController::getNeedShowDreamModeGameOver());
}

TEST_F(Journey, TheDailyDungeonIsWonByTheHeroWhoCouldUnlockIt) {
    constexpr int kLevelOnFloorTen = 5;
    raiseLevelTo(kLevelOnFloorTen);
    reachFloor(10);
    enterTown();
    player.readOn();
    turnTo(TOWNS_BUILDING::Crack);
    ASSERT_TRUE(player.talkToKeeper({"I will do it", "Thank you", "Take them", "I will do it"}));
    // Noted after the talk, so that whatever the keeper hands over is already counted. The trial
    // then costs exactly one: 3 entries would become 2.
    const int entries = GameController::getEndlessScore();

    tapBox("bound_1");
    tapBox("toucharea_left");
    ASSERT_TRUE(player.press("Normal Trial"));
    ASSERT_TRUE(player.press("Stage 1"));
    ASSERT_TRUE(player.playUntil(isOnFloor(1001)));
    ASSERT_TRUE(player.playUntilInTown());
    EXPECT_EQ(GameController::getEndlessScore(), entries - 1);
    EXPECT_EQ(DataController::getEndlessAchievementsDifficulty(), 1);
    EXPECT_EQ(game().getChooseTolmMode(), kNormal);

    turnTo(TOWNS_BUILDING::Crack);
    // The last answer of the first visit accepted another task. Winning the trial has fulfilled
    // it, so only the thanks are left, and they open the runes.
    ASSERT_TRUE(player.talkToKeeper({"Thank you"}));
    EXPECT_TRUE(DataController::getRunesSwitch());
}

using Homecoming = TownTest;

TEST_F(Homecoming, TheOpeningComicsFollowTheInterludeInOrder) {
    {
        const DBUtil::PreparingSave preparing;
        // The table is dropped here and created anew below, so that no comic counts as seen.
        EXPECT_TRUE(CartoonManager::getInstance()->dropTable());
    }
    EXPECT_TRUE(CartoonManager::getInstance()->initTable());
    reachFloor(2);
    // The offer of the settings is due as well, and has to wait for his next arrival.
    constexpr int kSettingsStep = 1000041, kSettingsLevel = 6;
    DataController::setIsFinishGuide(kSettingsStep, false);
    raiseLevelTo(kSettingsLevel);
    enterTown();
    // The offer of the settings would come as a TipsLayer; it must not lie over the interlude.
    EXPECT_FALSE(driver.sees("TipsLayer"));
    ASSERT_TRUE(driver.until("Tap to continue"));
    driver.wait(1.2f);
    driver.tap(windowCentre());
    // One caption from the end of each comic, in the order in which the comics have to come. The
    // caption is looked for before each tap, so a comic is not tapped past its end, and six taps
    // without it fail the test.
    for (const char* lastCaption : {"there were stairs", "Her soup", "bring her home"}) {
        for (int tap = 0; tap < 6 && !driver.sees(lastCaption); ++tap) {
            driver.tap(windowCentre());
            driver.wait(1.2f);
        }
        ASSERT_TRUE(driver.sees(lastCaption));
        // Closing one comic brings up the next; after the third, no comic's background may be
        // left.
        ASSERT_TRUE(driver.tap("ui_comic_btn_close.png"));
    }
    EXPECT_FALSE(driver.sees("comic_bg.png"));
    // Turning to the shop shows that the town takes touches again.
    turnTo(TOWNS_BUILDING::Shop);
}

}  // namespace
