/*
 * Plays the pet expedition screens, from the map and the choice of a party to the box preview and
 * the chests, against the shared expedition manager and the save. A test sets up a point with
 * setPoint, whose start and end times around kMondayNoon make its party out or back, and then
 * opens a screen on it. Many tests repeat an action while the save is locked, refuses writes or is
 * cut off by a kill. Memory, save and settings then have to change together or not at all, and the
 * player is told once. Locks and refusals last as long as their block.
 */
#include <functional>

#include "Layer/common/TipsLayer.h"
#include "Layer/pets/PetExploreBoxLayer.h"
#include "Layer/pets/PetExploreDetailsLayer.h"
#include "Layer/pets/PetExploreLayer.h"
#include "Layer/pets/PetExploreOverRewardLayer.h"
#include "Layer/pets/PetInfoExploreCell.h"
#include "engine/core/Clock.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/Notices.h"
#include "foundation/Text.h"
#include "managers/achievements/AchievementManager.h"
#include "platform/UPManager.h"
#include "tests/managers/pets/PetExploreTest.h"
#include "tests/support/AgreeingPlayer.h"
#include "tests/support/LockedSave.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/Values.h"
#include "tests/support/VideoCounts.h"
#include "tests/support/WebPeer.h"
#include "tests/support/WriteKills.h"
#include "tests/support/driver/Sights.h"
#include "widgets/Builders.h"

using namespace engine;
using namespace sample;

namespace {

constexpr long long kHour = 3600;

/// The expedition screens over an empty stage, with the pup at war and two pets resting.
class PetExploreScreens : public PetExploreTest {
protected:
    PetExploreScreens() {
        loadGoodsSheets();
        driver.show(stage);
    }

    template <class Screen>
    Screen* open(Screen* screen) {
        // The second after presenting lets the screen finish its opening and take in first
        // answers. A test that needs the very first frame calls present itself and skips this
        // wait.
        present(screen);
        driver.wait(1);
        return screen;
    }

    /// Shown nodes of that class or picture.
    int countOf(std::string_view name) const {
        int count = 0;
        // The condition adds 1 or 0, so a node that matches both by class and by description still
        // counts once.
        for (const Node* node : driver.shownNodes()) count += className(*node) == name || node->describe() == name;
        return count;
    }

    /// What was granted shows in a box of its own.
    void closeGoodsView() {
        // The first wait lets the box come up and the last lets it go. With no box on show nothing
        // is tapped, so this may follow a chest that granted nothing.
        driver.wait(0.3f);
        if (driver.sees("TipsLayer")) ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        driver.wait(0.3f);
    }

    // Initialised with the member, so the layer exists by the time the constructor's body shows
    // it.
    Node* stage = ColorLayer::create({40, 44, 60});
};

}  // namespace

// Opening the map makes the day's automatic refresh by itself. The tap then spends the free one,
// which raises the free count and the manual count to 1 and changes the button's picture to the
// video's.
TEST_F(PetExploreScreens, TheMapDrawsItsPointsFromTheServerTimeAndTheFreeRefreshGivesWayToTheVideo) {
    auto* map = open(PetExploreLayer::create());
    EXPECT_TRUE(driver.sees("ui_prepare_level1.png"));
    EXPECT_TRUE(driver.sees("ui_prepare_level2.png"));
    EXPECT_TRUE(driver.sees("Mossy Trail"));
    EXPECT_EQ(explore().automatic_refresh, 1);
    EXPECT_GT(map->mapCountdown(), 0);
    EXPECT_TRUE(driver.sees("ui_btn_examine_buff.png")) << "the pets carry bonuses that the map shows";

    ASSERT_TRUE(driver.tap("ui_btn_checkpoint_refresh_01.png"));
    driver.wait(1);
    EXPECT_EQ(explore().explore_free_refresh_number, 1);
    EXPECT_EQ(explore().manual_refresh, 1);
    EXPECT_TRUE(driver.sees("ui_btn_checkpoint_refresh_02.png"));
    EXPECT_TRUE(driver.sees(localText(731032)));
}

TEST_F(PetExploreScreens, BackShrinksTheBonusesAwayOnceAndTheMapStays) {
    open(PetExploreLayer::create());
    ASSERT_TRUE(driver.tap("ui_btn_examine_buff.png"));
    driver.wait(0.5f);
    ASSERT_TRUE(driver.sees("PetExploreExamineLayer"));
    driver.back();
    // The short wait ends while the layer is still shrinking. The next Back has to be taken up by
    // that layer, or it would reach the map beneath.
    driver.wait(0.05f);
    EXPECT_TRUE(driver.sees("PetExploreExamineLayer")) << "as it shrinks";
    driver.back();
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("PetExploreExamineLayer"));
    EXPECT_TRUE(driver.sees("PetExploreLayer")) << "a second Back while the bonuses shrink goes no further";
}

TEST_F(PetExploreScreens, WithoutShownBonusesTheRecallTakesTheBonusButtonsPlace) {
    // An empty table replaces the bonus settings before the map is opened, so the map has no
    // bonuses to show when it lays out its buttons.
    explore().exploreBuffConfig = Table::of(mapOf({}));
    auto* map = open(PetExploreLayer::create());
    EXPECT_FALSE(driver.sees("ui_btn_examine_buff.png"));
    const Node* panel = driver.find("ui_prepare_up.png");
    ASSERT_NE(panel, nullptr);
    const Node* recall = driver.find("ui_btn_pet_recall.png");
    ASSERT_NE(recall, nullptr);
    // The two nodes may have different parents, so both boxes are taken in world space; the
    // recall's centre has to lie 145 below the panel's top.
    EXPECT_NEAR(recall->getWorldBoundingBox().centre().y, panel->getWorldBoundingBox().maxY() - 145, 1);
    EXPECT_TRUE(map->handlesAnswers());
}

TEST_F(PetExploreScreens, ARefreshWithPartiesOutAsksFirstAndKeepsTheirPoints) {
    open(PetExploreLayer::create());
    // The party is due an hour after the start of the test, so it is still out when the refresh is
    // asked for, and that brings up the question.
    setPoint(kCave, "102", std::to_string(kIronBox), kMondayNoon, kMondayNoon + kHour);
    ASSERT_TRUE(driver.tap("ui_btn_checkpoint_refresh_01.png"));
    driver.wait(0.5f);
    ASSERT_TRUE(driver.sees(localText(731034)));
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    driver.wait(1);
    EXPECT_EQ(explore().recordOf(kCave)->team_ids, "102");
    EXPECT_EQ(explore().recordOf(kCave)->box_id, std::to_string(kIronBox));
    EXPECT_EQ(explore().explore_free_refresh_number, 1);
}

// While another program holds the save, the free refresh is refused before anything changes and the player is told
// once that the save cannot be read: the map still offers the free refresh, not the video in its place. So is one whose
// question about the parties out was open as the lock came. Once the save is free, the refresh is made.
TEST_F(PetExploreScreens, AFreeRefreshWhileTheSaveIsLockedIsToldOnceAndStaysOffered) {
    open(PetExploreLayer::create());
    ASSERT_TRUE(driver.until("ui_btn_checkpoint_refresh_01.png"));
    const int videos = DataController::getADPetExploreNum();
    // Gathers what a refused refresh must leave alone, so the plain try and the one through the
    // question are held to the same state: counts, offer, button and videos seen.
    const auto unchanged = [this, videos] {
        EXPECT_EQ(explore().explore_free_refresh_number, 0);
        EXPECT_EQ(explore().manual_refresh, 0);
        EXPECT_EQ(explore().refreshOffer(), MapRefreshOffer::Free);
        EXPECT_TRUE(driver.sees("ui_btn_checkpoint_refresh_01.png")) << driver.tree();
        EXPECT_FALSE(driver.sees(localText(731032))) << "no refresh is announced";
        EXPECT_EQ(DataController::getADPetExploreNum(), videos);
    };
    AgreeingPlayer player;
    // The player is a local object handed over by address, so the notices have to be set back to
    // null before the test ends. While it serves, the texts land in its told list.
    serveNotices(&player);
    {
        const LockedSave locked;
        ASSERT_TRUE(driver.tap("ui_btn_checkpoint_refresh_01.png"));
        driver.wait(1);
        EXPECT_FALSE(driver.sees(TipsLayer::kOkPicture)) << "nothing is asked";
    }
    EXPECT_EQ(player.told, std::vector{localText(kUnreadableText)});
    unchanged();

    setPoint(kCave, "102", std::to_string(kIronBox), kMondayNoon, kMondayNoon + kHour);
    ASSERT_TRUE(driver.tap("ui_btn_checkpoint_refresh_01.png"));
    driver.wait(0.5f);
    ASSERT_TRUE(driver.sees(localText(731034)));
    {
        // The lock starts with the question already on the screen, so the refusal has to come from
        // the handling of the answer and not from the tap that asked.
        const LockedSave locked;
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        driver.wait(1);
    }
    EXPECT_EQ(player.told, std::vector(2, localText(kUnreadableText)));
    unchanged();

    // With the save free, the same tap and answer go through: the told list stays at two entries
    // and both counts rise to 1.
    ASSERT_TRUE(driver.tap("ui_btn_checkpoint_refresh_01.png"));
    driver.wait(0.5f);
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    driver.wait(1);
    serveNotices(nullptr);
    EXPECT_EQ(player.told.size(), 2U);
    EXPECT_EQ(explore().explore_free_refresh_number, 1);
    EXPECT_EQ(explore().manual_refresh, 1);
}

// While another program writes to the save, the points out are not asked about either: the refresh that the player
// would agree to could not be kept.
TEST_F(PetExploreScreens, ARefreshWithPartiesOutWhileAnotherProgramWritesAsksNothingAndIsToldOnce) {
    open(PetExploreLayer::create());
    setPoint(kCave, "102", std::to_string(kIronBox), kMondayNoon, kMondayNoon + kHour);
    AgreeingPlayer player;
    serveNotices(&player);
    {
        // The lock is of the writing kind and covers the tap itself, so the refusal has to come
        // before the question is put.
        const LockedSave writing(LockedSave::Writing);
        ASSERT_TRUE(driver.tap("ui_btn_checkpoint_refresh_01.png"));
        driver.wait(1);
        EXPECT_FALSE(driver.sees(localText(731034))) << "nothing is asked";
    }
    serveNotices(nullptr);
    EXPECT_EQ(player.told, std::vector{localText(kUnreadableText)});
    EXPECT_EQ(explore().explore_free_refresh_number, 0);
    EXPECT_EQ(explore().recordOf(kCave)->team_ids, "102");
}

// The map opened while another program holds the save makes neither its automatic refresh nor the day's reset, which
// it could not keep: the player is told once, the map is drawn as the save last told it, and it refreshes by itself
// when it is opened once the save is free.
TEST_F(PetExploreScreens, TheMapOpenedWhileTheSaveIsLockedRefreshesNothingUntilItIsFree) {
    // Counted before the map is opened, so a reset that went ahead in spite of the lock would show
    // as a different number of points.
    const std::size_t points = explore().records().size();
    AgreeingPlayer player;
    serveNotices(&player);
    {
        const LockedSave locked;
        auto* map = open(PetExploreLayer::create());
        driver.wait(1);
        EXPECT_TRUE(driver.sees("ui_prepare_bg3.png")) << "the map is drawn as the save last told it";
        // The map is removed while the lock still holds, so it cannot make up for its refresh
        // later; the one counted below belongs to the second opening.
        map->removeFromParent();
    }
    serveNotices(nullptr);
    EXPECT_EQ(player.told, std::vector{localText(kUnreadableText)});
    EXPECT_EQ(explore().automatic_refresh, 0);
    EXPECT_EQ(explore().records().size(), points);
    open(PetExploreLayer::create());
    EXPECT_EQ(explore().automatic_refresh, 1);
    EXPECT_TRUE(driver.sees("Mossy Trail"));
}

// Cuts the paid refresh off at each write in turn. The save may then hold the old state or the new
// one, but not diamonds taken without a new map, nor a new map that was not paid for.
TEST_F(PetExploreScreens, APaidRefreshKilledAtAnyWriteTakesTheDiamondsOnlyWithTheNewMap) {
    // The day's map without boxes, its free refresh and video used: the map offers the first price, 20 diamonds.
    willDraw({9999, 9999});
    explore().takeServerTime();
    explore().explore_free_refresh_number = 1;
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(PetExploreManager::updateExploreData());
    }
    UPManager::getInstance()->updateNum();
    // One video seen and one free refresh used leave payment as the next offer, which the button
    // checked below confirms.
    DataController::setADPetExploreNum(1);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::DB_setDiamond(100));
    }
    open(PetExploreLayer::create());
    ASSERT_TRUE(driver.sees("ui_btn_refresh.png")) << driver.tree();

    const int kills = killAtEveryWrite(
        [this] {
            // The draws are queued inside the repeated action, because each run uses them up; they
            // decide the boxes 2002 and 2001 that the check expects.
            willDraw({0, 70, 0, 0});
            std::ignore = driver.tap("ui_btn_refresh.png");
            driver.wait(0.5f);
        },
        [] {
            // Loads the manager from the save before judging, since that is the state a restarted
            // game would find.
            explore().loadAllPetFromSql();
            const int diamonds = GameController::getDiamond(DataController::DB_NAME);
            const int paidCount = explore().explore_pay_refresh_number, total = explore().manual_refresh;
            const std::string& boxes = explore().box_number;
            const bool untouched = diamonds == 100 && paidCount == 0 && total == 0 && boxes.empty();
            // The price of 20 turns 100 diamonds into 80. Any mixture, such as 80 diamonds with no
            // boxes, matches neither state and fails.
            const bool refreshed = diamonds == 80 && paidCount == 1 && total == 1 && boxes == "2002,1;2001,1";
            return untouched || refreshed;
        });
    // At least two kills have to happen, or the test would say nothing about being cut off between
    // one write and the next.
    EXPECT_GE(kills, 2);
}

TEST_F(PetExploreScreens, ACountdownAtZeroWithoutTheServerAsksOnceAtATimeAndSaysSoOnce) {
    // The party is due two seconds after the start, so its countdown runs out within the waits
    // that follow.
    setPoint(kTrail, "102", "", kMondayNoon - kHour, kMondayNoon + 2);
    open(PetExploreLayer::create());
    ASSERT_TRUE(driver.sees(localText(731024) + "."));
    // The peer is given no answer to send, so the time asked for at zero does not arrive. Eight
    // seconds leave room for repeated asking, yet one message may stand.
    WebPeer server;
    driver.wait(8);
    EXPECT_EQ(countOf("TipsLayer"), 1) << driver.tree();
    EXPECT_TRUE(driver.sees(localText(kNoServerTimeText)));
}

TEST_F(PetExploreScreens, TheCountdownsFollowTheClockWhenItMovesAndWhenTheGameComesBack) {
    // Two ways for two hours to pass: the clock moves while the game runs, or while it is in the
    // background. The countdowns have to end up the same.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"the clock moves on", [] { clock::advance(2 * kHour); }},
        {"the game comes back",
         [this] {
             driver.enterBackground();
             clock::advance(2 * kHour);
             driver.enterForeground();
         }},
    };
    for (const auto& [way, twoHoursPass] : ways) {
        // Each pass starts from the clock as it stands, since the pass before has moved it on by
        // two hours and fixed times would no longer fit.
        const long long now = clock::nowSeconds();
        DataController::setNetWorkTime(now);
        setPoint(kTrail, "102", "", now - kHour, now + 3 * kHour);
        explore().pet_explore_refesh_time = std::to_string(now - kHour);
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(PetExploreManager::updateExploreData());
        }
        auto* map = open(PetExploreLayer::create());
        // A function and not a stored number, because the time left has to be read anew after the
        // clock has moved.
        const auto trailLeft = [] { return explore().recordOf(kTrail)->remain_time; };
        ASSERT_NEAR(trailLeft(), 3 * kHour, 2) << way;
        const int mapCountdown = map->mapCountdown();

        twoHoursPass();
        driver.wait(1.5f);
        // Three hours less the two that passed leave one, 3600 seconds. The tolerance of 3 covers
        // the seconds spent in the waits.
        EXPECT_NEAR(trailLeft(), kHour, 3) << way << ": the trail's time left";
        EXPECT_TRUE(driver.sees(GameController::transformationTimeString(trailLeft()))) << way;
        // The map's own countdown has to fall by the same 7200 seconds, and the text on the screen
        // has to match the value each time.
        EXPECT_NEAR(map->mapCountdown(), mapCountdown - 2 * kHour, 3) << way << ": the new boxes' time";
        EXPECT_TRUE(driver.sees(GameController::transformationTimeString(map->mapCountdown()))) << way;
        map->removeFromParent();
    }
}

TEST_F(PetExploreScreens, TwoTickedPetsHoldTheOthersBackAndGoOutForTheShortenedTime) {
    PetExploreData* trail = setPoint(kTrail, "", std::to_string(kOakBox));
    auto* details = open(PetExploreDetailsLayer::create(trail));
    ASSERT_EQ(details->rows().size(), 3u);
    EXPECT_EQ(details->rows()[0]->getPetId(), kIceSprite) << "who may go comes first, by id";
    EXPECT_EQ(details->rows()[2]->getPetId(), kPup);
    EXPECT_TRUE(driver.sees(localText(731023))) << "the pet at war stays";

    ASSERT_TRUE(driver.tap("ui_btn_hook_01.png"));
    ASSERT_TRUE(driver.tap("ui_btn_hook_01.png#2"));
    driver.wait(0.2f);
    EXPECT_EQ(petExplore::chosenCount, 2);
    // Two ticked pets double three rewards, so the mark shows three times. Unticking one takes all
    // three marks away, and ticking it again brings the party back to two.
    EXPECT_EQ(countOf("ui_checkpoint_x2.png"), 3) << "the drops, the gold and the books";
    ASSERT_TRUE(driver.tap("ui_btn_hook_01.png"));
    driver.wait(0.2f);
    EXPECT_EQ(countOf("ui_checkpoint_x2.png"), 0);
    ASSERT_TRUE(driver.tap("ui_btn_hook_01.png"));
    driver.wait(0.2f);

    // The achievements are loaded before the party leaves, so the count's rise from 0 to 1 can be
    // put down to this sending.
    ASSERT_TRUE(AchievementManager::getInstance()->initTable());
    AchievementManager::getInstance()->updateData(false);
    const auto rabbitScouting = [] {
        const auto& entries = AchievementManager::getInstance()->getAllAchieveEntity(false);
        const auto found = entries.find(222001);
        // A missing entry gives -1, so the check for 0 before the sending also proves that the
        // entry exists.
        return found == entries.end() ? -1 : found->second->curValue;
    };
    ASSERT_EQ(rabbitScouting(), 0);
    ASSERT_TRUE(driver.tap("ui_btn_checkpoint_adventure.png"));
    // The party leaves only after the time has been fetched, so the test waits up to five seconds
    // for the team to appear instead of checking right after the tap.
    ASSERT_TRUE(driver.until([] { return !explore().recordOf(kTrail)->team_ids.empty(); }, 5));
    const PetExploreData& sent = *explore().recordOf(kTrail);
    EXPECT_EQ(sent.team_ids, "102_103");
    // An hour less the ten minutes of the ice sprite makes 50 * 60 = 3000 seconds between start
    // and end.
    EXPECT_EQ(toLong(sent.end_time) - toLong(sent.start_time), 50 * 60) << "the ice sprite takes ten minutes off";
    EXPECT_EQ(petRecord(kRabbit).pet_explore_number, 1);
    EXPECT_EQ(petRecord(kRabbit).now_act_status, PetState::kExploring);
    EXPECT_EQ(rabbitScouting(), 1) << "the rabbit went";
    EXPECT_FALSE(driver.sees("PetExploreDetailsLayer"));
}

TEST_F(PetExploreScreens, PetsUntickedWhileTheTimeIsOnItsWayAreNotSent) {
    PetExploreData* trail = setPoint(kTrail, "", "");
    open(PetExploreDetailsLayer::create(trail));
    ASSERT_TRUE(driver.tap("ui_btn_hook_01.png"));
    driver.wait(0.2f);
    // Both touches land before the next frame, where the time's answer comes in.
    const auto touch = [](Vec2 at) {
        // Goes straight to the input module, so no frame is run between the touch on the departure
        // button and the one that unticks the pet.
        input::touchBegan(at);
        input::touchEnded(at);
    };
    touch(driver.find("ui_btn_checkpoint_adventure.png")->getWorldBoundingBox().centre());
    touch(driver.find("ui_btn_hook_01.png")->getWorldBoundingBox().centre());
    driver.wait(1);
    EXPECT_EQ(petExplore::chosenCount, 0);
    EXPECT_EQ(explore().recordOf(kTrail)->team_ids, "");
    EXPECT_EQ(explore().recordOf(kTrail)->start_time, "") << "no times for a party that did not go";
    EXPECT_EQ(petRecord(kIceSprite).now_act_status, PetState::kResting);
    EXPECT_TRUE(driver.sees("PetExploreDetailsLayer"));
}

TEST_F(PetExploreScreens, RowsShowWhyAPetCannotGo) {
    // Each of the three pets has a reason to stay: the ice sprite is already out, the rabbit has
    // used its three trips, and the pup is at war.
    petRecord(kIceSprite).now_act_status = PetState::kExploring;
    petRecord(kRabbit).pet_explore_number = 3;
    PetExploreData* trail = setPoint(kTrail, "", "");
    auto* details = open(PetExploreDetailsLayer::create(trail));
    EXPECT_TRUE(driver.sees(localText(731024)));
    EXPECT_TRUE(driver.sees(localText(731031))) << "two a day and one more of its own";
    for (const PetInfoExploreCell* row : details->rows()) EXPECT_FALSE(row->isTickable()) << row->getPetId();
    // The screen is closed before the records change, so the second one builds its rows from the
    // new values.
    details->closePEDView();

    // Both pets now rest with two trips made. The rabbit's own bonus raises its limit to three and
    // leaves it one, while the ice sprite has reached the usual two.
    petRecord(kRabbit).pet_explore_number = 2;
    petRecord(kIceSprite).pet_explore_number = 2;
    petRecord(kIceSprite).now_act_status = PetState::kResting;
    details = open(PetExploreDetailsLayer::create(trail));
    for (const PetInfoExploreCell* row : details->rows())
        EXPECT_EQ(row->isTickable(), row->getPetId() == kRabbit) << "only the rabbit's bonus raises its own limit";
}

TEST_F(PetExploreScreens, ARunningExpeditionShowsItsTimeAndCloses) {
    // The party has three seconds left. Opening takes one second and the wait below four more, so
    // the time runs out while the screen is up and has to close it.
    PetExploreData* trail = setPoint(kTrail, "102_103", "", kMondayNoon - kHour, kMondayNoon + 3);
    open(PetExploreDetailsLayer::create(trail));
    EXPECT_TRUE(driver.sees(localText(731027) + " x2"));
    EXPECT_TRUE(driver.sees(localText(731036)));
    EXPECT_FALSE(driver.sees("ui_btn_checkpoint_adventure.png"));
    driver.wait(4);
    EXPECT_FALSE(driver.sees("PetExploreDetailsLayer"));
}

TEST_F(PetExploreScreens, TheBoxPreviewShowsItsRewardsAndClosesOnATapOutside) {
    PetExploreData* trail = setPoint(kTrail, "", std::to_string(kIronBox));
    open(PetExploreBoxLayer::create(trail));
    EXPECT_TRUE(driver.sees("Iron Box"));
    EXPECT_TRUE(driver.sees("symbol_gaming_money.png"));
    EXPECT_TRUE(driver.sees("GoodsView")) << "its drops come one by one";
    driver.tap(Vec2{20, 20});
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("PetExploreBoxLayer"));
}

TEST_F(PetExploreScreens, TheBoxPreviewKeepsATapOnItsPanelWhileThePanelGrows) {
    PetExploreData* trail = setPoint(kTrail, "", std::to_string(kIronBox));
    // Presented without the second's wait of open, so the two taps fall while the panel is still
    // growing.
    present(PetExploreBoxLayer::create(trail));
    // The content size does not depend on the node's scale, so it is the full size of the panel
    // even in the first frame.
    const Size panel = driver.find("ui_reward_bg.png")->getContentSize();
    const Vec2 nearTheRightEdge = windowCentre() + Vec2{panel.width / 2 - 10, 0};
    const Vec2 nearTheTop = windowCentre() + Vec2{0, panel.height / 2 - 10};
    driver.tap(nearTheRightEdge);
    driver.tap(nearTheTop);
    driver.wait(0.5f);
    EXPECT_TRUE(driver.sees("PetExploreBoxLayer")) << "the panel's whole rectangle is its own from the first frame";
    // This point lies 10 beyond the same right edge that was touched 10 within before, so the pair
    // pins down where the panel ends.
    driver.tap(windowCentre() + Vec2{panel.width / 2 + 10, 0});
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("PetExploreBoxLayer"));
}

TEST_F(PetExploreScreens, ChestsOpenOneAtATimeAndTheOverlayClosesAfterTheLast) {
    // The expedition ended a second before the test's time, so both the oak box and the party's
    // own chest wait to be opened.
    PetExploreData* trail = setPoint(kTrail, "102_103", std::to_string(kOakBox), kMondayNoon - kHour, kMondayNoon - 1);
    markAway({kIceSprite, kRabbit});
    const int gold = game().getGold(kNormal);
    auto* overlay = open(PetExploreOverRewardLayer::create(trail));
    ASSERT_TRUE(overlay->isBoxPending());
    ASSERT_TRUE(overlay->isPointPending());
    const auto chestAt = [this](int nth) {
        // A chest that is not on show gives a point outside the window instead of reading through
        // a null pointer.
        const Node* chest = driver.find(nth == 1 ? "pet_expedition_oakbox" : "pet_expedition_pouch");
        return chest ? chest->getPosition() + Vec2{0, 20} : Vec2{-1, -1};
    };
    // Both places are noted before the first tap, as a chest can no longer be found by its picture
    // once it has gone.
    const Vec2 box = chestAt(1), point = chestAt(2);
    EXPECT_LT(box.x, point.x) << "the box stands left of the party's chest";
    driver.tap(box);
    driver.wait(0.5f);
    EXPECT_FALSE(overlay->isBoxPending());
    EXPECT_EQ(explore().recordOf(kTrail)->team_ids, "102_103") << "the party's reward is still there";
    closeGoodsView();
    // Taps the place of the opened box once more. Were it granted again, the gold would come to
    // 160 and not to the expected 130.
    driver.tap(box);
    driver.tap(point);
    driver.wait(0.5f);
    closeGoodsView();
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("PetExploreOverRewardLayer")) << driver.tree();
    // The trail's 50 gold twice over, and the box's 30 once.
    EXPECT_EQ(game().getGold(kNormal) - gold, 130);
    EXPECT_EQ(petRecord(kRabbit).now_act_status, PetState::kResting);
    EXPECT_FALSE(PetExploreManager::canReward(explore().recordOf(kTrail)));
}

TEST_F(PetExploreScreens, AnOverlayWithNothingToOpenClosesOnATap) {
    // With no party and 0 for the box there is no chest to open, although the time is over; a tap
    // has to be enough to leave.
    PetExploreData* trail = setPoint(kTrail, "", "0", kMondayNoon - kHour, kMondayNoon - 1);
    open(PetExploreOverRewardLayer::create(trail));
    driver.tap(windowCentre());
    driver.wait(0.2f);
    EXPECT_FALSE(driver.sees("PetExploreOverRewardLayer"));
}

TEST_F(PetExploreScreens, ARefreshASendingOrAChestThatTheSaveDoesNotKeepIsToldAndChangesNothing) {
    // Waits up to five seconds for the message, presses it away and reports whether it came.
    // Putting it away matters, because the next part would otherwise find the old message and
    // pass.
    const auto toldNotSaved = [this] {
        const bool told = driver.until(localText(kNotSavedText), 5);
        if (told) std::ignore = driver.tap(TipsLayer::kOkPicture);
        driver.wait(0.5f);
        return told;
    };

    auto* map = open(PetExploreLayer::create());
    {
        // The refusal starts after the map has opened, so the automatic refresh is kept and just
        // the player's own refresh fails.
        const RefusedWrites full;
        ASSERT_TRUE(driver.until("ui_btn_checkpoint_refresh_01.png"));
        ASSERT_TRUE(driver.tap("ui_btn_checkpoint_refresh_01.png"));
        EXPECT_TRUE(toldNotSaved()) << "the refresh";
    }
    EXPECT_EQ(explore().manual_refresh, 0);
    EXPECT_EQ(explore().explore_free_refresh_number, 0);
    EXPECT_FALSE(driver.sees(localText(731032))) << "no refresh is announced";
    map->removeFromParent();

    PetExploreData* trail = setPoint(kTrail, "", std::to_string(kOakBox));
    open(PetExploreDetailsLayer::create(trail));
    // The pet is ticked before writes are refused, so the failure falls on the sending alone.
    ASSERT_TRUE(driver.tap("ui_btn_hook_01.png"));
    {
        const RefusedWrites full;
        ASSERT_TRUE(driver.tap("ui_btn_checkpoint_adventure.png"));
        EXPECT_TRUE(toldNotSaved()) << "the sending";
    }
    EXPECT_EQ(explore().recordOf(kTrail)->team_ids, "");
    EXPECT_EQ(petRecord(kIceSprite).now_act_status, PetState::kResting);
    EXPECT_FALSE(driver.sees("PetExploreDetailsLayer"));

    // The same trail now serves as a finished point with a box but no party, so the overlay has a
    // single chest to try.
    trail = setPoint(kTrail, "", std::to_string(kOakBox), kMondayNoon - kHour, kMondayNoon - 1);
    const int gold = game().getGold(kNormal);
    open(PetExploreOverRewardLayer::create(trail));
    const Node* chest = driver.find("pet_expedition_oakbox");
    ASSERT_TRUE(chest);
    {
        const RefusedWrites full;
        driver.tap(chest->getPosition() + Vec2{0, 20});
        EXPECT_TRUE(toldNotSaved()) << "the chest";
    }
    // The box's id must stay in the record, since it is what lets the chest be opened another
    // time.
    EXPECT_EQ(explore().recordOf(kTrail)->box_id, std::to_string(kOakBox)) << "still to open";
    EXPECT_EQ(game().getGold(kNormal), gold);
    EXPECT_FALSE(driver.sees("PetExploreOverRewardLayer"));
}

// Another program's read holds the commit off: the player is told that the save is in use, not that it could not keep
// it, and nothing changes.
TEST_F(PetExploreScreens, ARefreshOrAChestWhoseCommitAnotherProgramHoldsOffIsToldSoAndChangesNothing) {
    // Wants the message that the save is in use and, once that is pressed away, no message about a
    // failed save behind it. This tells the held commit apart from the refused writes of the test
    // before.
    const auto toldHeld = [this] {
        const bool told = driver.until(localText(kUnreadableText), 5);
        if (told) std::ignore = driver.tap(TipsLayer::kOkPicture);
        driver.wait(0.5f);
        return told && !driver.sees(localText(kNotSavedText));
    };

    auto* map = open(PetExploreLayer::create());
    {
        const LockedSave reading(LockedSave::Reading);
        ASSERT_TRUE(driver.until("ui_btn_checkpoint_refresh_01.png"));
        ASSERT_TRUE(driver.tap("ui_btn_checkpoint_refresh_01.png"));
        EXPECT_TRUE(toldHeld()) << "the refresh";
    }
    EXPECT_EQ(explore().manual_refresh, 0);
    EXPECT_EQ(explore().explore_free_refresh_number, 0);
    EXPECT_FALSE(driver.sees(localText(731032))) << "no refresh is announced";
    map->removeFromParent();

    PetExploreData* trail = setPoint(kTrail, "", std::to_string(kOakBox), kMondayNoon - kHour, kMondayNoon - 1);
    const int gold = game().getGold(kNormal);
    open(PetExploreOverRewardLayer::create(trail));
    const Node* chest = driver.find("pet_expedition_oakbox");
    ASSERT_TRUE(chest);
    {
        const LockedSave reading(LockedSave::Reading);
        driver.tap(chest->getPosition() + Vec2{0, 20});
        EXPECT_TRUE(toldHeld()) << "the chest";
    }
    EXPECT_EQ(explore().recordOf(kTrail)->box_id, std::to_string(kOakBox)) << "still to open";
    EXPECT_EQ(game().getGold(kNormal), gold);
    EXPECT_FALSE(driver.sees("PetExploreOverRewardLayer"));
}

TEST_F(PetExploreScreens, AKillAtAnyChangeOfTheSaveOrTheSettingsCountsTheMapsVideoExactlyWhenItsRefreshIsKept) {
    open(PetExploreLayer::create());
    ASSERT_TRUE(driver.tap("ui_btn_checkpoint_refresh_01.png"));
    driver.wait(1);
    ASSERT_TRUE(driver.sees("ui_btn_checkpoint_refresh_02.png")) << driver.tree();
    const int seen = DataController::getADPetExploreNum();
    // The free refresh has been spent above, so the button now asks for the video. The first
    // function uses it, and the second judges the save and the settings that a kill leaves.
    const int kills = killAtEveryFileChange(
        [this] {
            ASSERT_TRUE(driver.tap("ui_btn_checkpoint_refresh_02.png"));
            driver.wait(1);
        },
        [seen] {
            return countedExactlyWhenGiven(seen, DataController::getADPetExploreNum, [] {
                // The save is read again first. A free count of 0 then means that the video's
                // refresh was kept, and exactly in that case the number of videos seen may have
                // risen above the earlier one.
                EXPECT_TRUE(explore().readSqlData(TOLM_MODE_NORMAL));
                return explore().explore_free_refresh_number == 0;
            });
        });
    EXPECT_GE(kills, 3);
}

TEST_F(PetExploreScreens, AVideoRefreshOrARecallThatTheSaveRefusesIsToldOnceAndChangesNothing) {
    open(PetExploreLayer::create());
    ASSERT_TRUE(driver.tap("ui_btn_checkpoint_refresh_01.png"));
    driver.wait(1);
    ASSERT_TRUE(driver.sees("ui_btn_checkpoint_refresh_02.png")) << driver.tree();
    const int seen = DataController::getADPetExploreNum();
    {
        // Covers the tap and its message. The free count has to stay at 1 and the number of videos
        // as it was, or the player would have watched for nothing.
        const RefusedWrites full;
        ASSERT_TRUE(driver.tap("ui_btn_checkpoint_refresh_02.png"));
        EXPECT_TRUE(driver.until(localText(kNotSavedText), 5)) << "the video's refresh";
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        driver.wait(0.5f);
    }
    EXPECT_FALSE(driver.sees(localText(kNotSavedText))) << "told more than once";
    EXPECT_EQ(explore().explore_free_refresh_number, 1) << "the free refresh was not given back";
    EXPECT_EQ(DataController::getADPetExploreNum(), seen) << "the view is still to watch";
    // The same button has to work once writes are taken again: the free count goes from 1 to 0 and
    // one more video is counted.
    ASSERT_TRUE(driver.tap("ui_btn_checkpoint_refresh_02.png"));
    driver.wait(1);
    EXPECT_EQ(explore().explore_free_refresh_number, 0);
    EXPECT_EQ(DataController::getADPetExploreNum(), seen + 1);

    // A party of two is put on the road and both pets are marked as away, so the recall has
    // something to undo.
    setPoint(kTrail, "102_103", "", kMondayNoon, kMondayNoon + kHour);
    markAway({kIceSprite, kRabbit});
    ASSERT_TRUE(driver.tap("ui_btn_pet_recall.png"));
    driver.wait(0.5f);
    {
        const RefusedWrites full;
        // The question is already open when the refusal starts, so the confirmed recall is what
        // fails. The first tap answers that question, and the second puts away the message about
        // the save.
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture)) << "the recall asks first";
        EXPECT_TRUE(driver.until(localText(kNotSavedText), 5)) << "the recall";
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        driver.wait(0.5f);
    }
    EXPECT_EQ(explore().recordOf(kTrail)->team_ids, "102_103");
    EXPECT_EQ(petRecord(kIceSprite).now_act_status, PetState::kExploring);
}
