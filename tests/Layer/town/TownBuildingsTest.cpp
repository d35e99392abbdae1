/*
 * Drives the running town through a scripted player and checks what a tap on a building's box
 * opens, when it opens nothing, and where menus, marks and signs stand on the window. A test
 * brings a building to the front with turnTo or scrollTo, taps named skeleton boxes, then looks
 * for screens by class name, text or picture. Saved values such as feature switches are written
 * inside a DBUtil::PreparingSave scope that closes before the taps. The house, the NPC tasks and
 * the pets live in singletons that the tests change directly, so a change made for one step is
 * still there for the next.
 */
#include <algorithm>

#include "Layer/common/NotesTaskTolm.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/town/PopUpMenu.h"
#include "Layer/town/TownsShopLayer.h"
#include "engine/io/Bridge.h"
#include "engine/text/Label.h"
#include "foundation/CommonTexts.h"
#include "foundation/CommonUtils.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "managers/events/TolmEventManager.h"
#include "managers/home/HomeManager.h"
#include "managers/pets/PetManager.h"
#include "managers/town/TownsNPCManager.h"
#include "tests/support/LockedSave.h"
#include "tests/support/TownTest.h"
#include "tests/support/driver/Sights.h"
#include "widgets/Builders.h"

using namespace engine;
using enum TOWNS_BUILDING;

namespace {

/// A building's box that opens a menu, the menu's choice (none where the box opens the screen itself), and the screen.
struct MenuCase {
    TOWNS_BUILDING building;
    const char* opener;
    const char* choice;
    const char* screen;
};

// Adds to TownTest what these tests share: the feature switches, the clip playing on a track of
// the front building, and box positions in world space.
class TownBuildings : public TownTest {
protected:
    // HomeManager is a singleton, so the unlocked house and the level that a test sets would
    // outlive it. Assigning a default value puts the house back before the next test runs.
    ~TownBuildings() override { *HomeManager::getInstance() = {}; }

    /// The house, the pets and their expeditions, the daily run and the card book.
    static void switchFeaturesOn() {
        // Held until the function returns, so it covers the five writes below and is gone before
        // the caller taps anything. An ASSERT here leaves only this function, which is why callers
        // wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setHomeSwitch(true));
        ASSERT_TRUE(DataController::setPetSwitch(true));
        ASSERT_TRUE(DataController::setPetExploreSwitch(true));
        ASSERT_TRUE(DataController::setDailyDuplicateSwitch(true));
        ASSERT_TRUE(DataController::setCardSwitch(true));
    }

    // The name is empty when nothing plays on the track; slipFires relies on that.
    static std::string playing(int track) { return front().getSkeleton()->getCurrentAnimation(track); }

    // The point is right only for the moment of the call: when the building scrolls or zooms, the
    // same box has another world position. Take it again after a movement, or compare two readings
    // to measure one.
    static Vec2 middleOf(std::string_view box) {
        return front().convertToWorldSpace(front().getSkeleton()->getBox(box).centre());
    }

    /// Whether a tap that slips by so many points starts a clip on the track.
    bool slipFires(std::string_view box, float slip, int track) {
        // The building must stand still first, or the touch would start at a point the box has
        // already left.
        waitForRest();
        // A clip left from an earlier tap would be taken for a new one, so the track is emptied
        // before the touch.
        front().getSkeleton()->clearTrack(track);
        const Vec2 start = middleOf(box);
        input::touchBegan(start);
        // The finger slips straight up and is lifted where it stopped, so the distance from start
        // to end is exactly the slip.
        input::touchMoved(start + Vec2{0, slip});
        input::touchEnded(start + Vec2{0, slip});
        return !playing(track).empty();
    }
};

}  // namespace

TEST_F(TownBuildings, EachOpensItsScreens) {
    // The boxes are tapped in order: the first one on the building, the second, where there is
    // one, in the menu that the first has opened. A case with a single box expects its screen with
    // no menu between.
    const struct {
        TOWNS_BUILDING building;
        std::vector<const char*> boxes;
        const char* screen;
    } cases[] = {
        {Gate, {"bound_2"}, "SelectModeLayer"},
        {Gate, {"bound_3"}, "AnnouncementLayer"},
        {Shop, {"bound_1", "toucharea_left"}, "CampShopLayer"},
        {Shop, {"bound_1", "toucharea_middle"}, "CampShopLayer"},
        {Shop, {"bound_1", "toucharea_right"}, "PayFaceChange"},
        {Shop, {"bound_1", "toucharea_soleft"}, "HeroHomeOutSideRoomRootLayer"},
        {Smithy, {"bound_1", "toucharea_left02"}, "CampSmithLayer"},
        {Smithy, {"bound_1", "toucharea_left01"}, "CampSmithLayer"},
        {Smithy, {"bound_1", "toucharea_right01"}, "CampEquipSmeltingLayer"},
        {Smithy, {"bound_1", "toucharea_right02"}, "CampEquipAnalyzeLayer"},
        {Warehouse, {"bound_1"}, "WareHouseLayer"},
        {Warehouse, {"bound_4"}, "FashionLayer"},
        {Mission, {"bound_2"}, "NotesRootLayer"},
        {Mission, {"bound_05"}, "SpinnerLayer"},
        {Crack, {"bound_2", "toucharea_left02"}, "PetWarehouseLayer"},
        {Crack, {"bound_2", "toucharea_left01"}, "PetExploreLayer"},
    };
    ASSERT_NO_FATAL_FAILURE(switchFeaturesOn());
    for (const auto& c : cases) {
        // An empty scene replaces the town and the screen that the case before left open, so that
        // each case starts from a newly created town.
        driver.show(Node::create());
        driver.show(TownsRootLayer::createScene());
        town().scrollTo(c.building);
        // Time for the scroll to settle before the first tap.
        driver.wait(0.6f);
        for (const char* box : c.boxes) tapBox(box);
        EXPECT_TRUE(driver.sees(c.screen)) << c.screen;
        // The menu must be gone once its choice has opened a screen; for cases with one box, none
        // may have appeared at all.
        EXPECT_FALSE(driver.sees("PopUpMenu")) << c.screen;
    }
}

TEST_F(TownBuildings, ASecondTapOnAChosenMenuOpensNothingMore) {
    const MenuCase cases[] = {
        {Crack, "bound_2", "toucharea_left01", "PetExploreLayer"},
        {Crack, "bound_2", "toucharea_left02", "PetWarehouseLayer"},
        {Smithy, "bound_1", "toucharea_right01", "CampEquipSmeltingLayer"},
        {Shop, "bound_1", "toucharea_left", "CampShopLayer"},
        {Shop, "bound_1", "toucharea_right", "PayFaceChange"},
        {Shop, "bound_1", "toucharea_soleft", "HeroHomeOutSideRoomRootLayer"},
        {Smithy, "bound_1", "toucharea_left02", "CampSmithLayer"},
        {Smithy, "bound_1", "toucharea_right02", "CampEquipAnalyzeLayer"},
    };
    ASSERT_NO_FATAL_FAILURE(switchFeaturesOn());
    for (const auto& c : cases) {
        driver.show(Node::create());
        driver.show(TownsRootLayer::createScene());
        town().scrollTo(c.building);
        driver.wait(0.6f);
        tapBox(c.opener);
        const auto* menu = driver.find<PopUpMenu>();
        ASSERT_NE(menu, nullptr) << c.screen;
        // Worked out while the menu is still open. The first tap may close it, and the second tap
        // must land on the same point without asking the menu again.
        const Vec2 choice = menu->convertToWorldSpace(menu->getBox(c.choice).centre());
        driver.tap(choice);
        // No time passes between the two taps, so the second arrives before the one-second wait in
        // which the chosen screen settles.
        driver.tap(choice);
        driver.wait(1);
        const auto shown = driver.shownNodes();
        // Counted rather than looked up, since a plain search would be content with two copies of
        // the screen lying on each other.
        EXPECT_EQ(std::ranges::count_if(shown, [&](const Node* node) { return className(*node) == c.screen; }), 1)
            << c.screen;
    }
}

// A menu or screen that stands on a feature's switch is neither drawn nor withheld while another program holds the
// save: the tap tells once that the save cannot be read just now and opens nothing; after the lock it opens as before.
TEST_F(TownBuildings, AFeaturesMenuIsToldRatherThanDrawnOrWithheldWhileTheSaveCannotBeRead) {
    // The Smithy's card box has no menu, so its choice is null and the screen itself is what must
    // stay shut under the lock.
    const MenuCase cases[] = {
        {Crack, "bound_2", "toucharea_left01", "PetExploreLayer"},
        {Crack, "bound_1", "toucharea_left", "EndlessLoginInformLayer"},
        {Smithy, "bound_6", nullptr, "MonsterCardLayer"},
    };
    ASSERT_NO_FATAL_FAILURE(switchFeaturesOn());
    const auto showAt = [this](TOWNS_BUILDING building) {
        driver.show(Node::create());
        driver.show(TownsRootLayer::createScene());
        town().scrollTo(building);
        driver.wait(0.6f);
    };
    for (const auto& c : cases) {
        showAt(c.building);
        {
            // The lock lasts to the end of this block. The tap, the message and its dismissal all
            // happen under it; the second tap comes after.
            const LockedSave locked;
            tapBox(c.opener);
            driver.wait(0.5f);
            EXPECT_TRUE(driver.sees(localText(kUnreadableText))) << c.screen << driver.tree();
            const auto shown = driver.shownNodes();
            // Exactly one message: zero would be a silent refusal, and two would mean that the
            // same tap was answered twice.
            EXPECT_EQ(std::ranges::count_if(shown, [](const Node* node) { return className(*node) == "TipsLayer"; }), 1)
                << c.screen;
            EXPECT_FALSE(driver.sees("PopUpMenu")) << c.screen;
            EXPECT_FALSE(driver.sees(c.screen)) << c.screen;
            // Closes the message, so that it cannot swallow the tap that follows the lock.
            answer(true);
        }
        EXPECT_FALSE(driver.sees("TipsLayer")) << c.screen;
        tapBox(c.opener);
        // Skipped when the box opens its screen directly, as tapBox needs a name.
        if (c.choice) tapBox(c.choice);
        driver.wait(1);
        EXPECT_TRUE(driver.sees(c.screen)) << c.screen << driver.tree();
    }
}

TEST_F(TownBuildings, BackClosesThePetsScreensOfTheCrackWithoutOfferingToLeaveTheTown) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setPetSwitch(true));
        ASSERT_TRUE(DataController::setPetExploreSwitch(true));
    }
    // Both screens hang on the same box of the Crack and differ only in the menu's choice, so one
    // loop walks both ways in.
    for (const auto& [choice, screen] :
         {std::pair{"toucharea_left02", "PetWarehouseLayer"}, std::pair{"toucharea_left01", "PetExploreLayer"}}) {
        driver.show(Node::create());
        driver.show(TownsRootLayer::createScene());
        town().scrollTo(Crack);
        driver.wait(0.6f);
        tapBox("bound_2");
        tapBox(choice);
        backClosesOnly(screen);
        // The screen is closed by now, so this Back reaches the town itself. It shows that the
        // town still answers Back and that the first one was used up by the screen.
        driver.back();
        EXPECT_TRUE(driver.sees("TipsLayer")) << "the next Back offers to leave, after " << screen;
    }
}

TEST_F(TownBuildings, TheSideStripsHideWhileAServiceScreenIsOpen) {
    turnTo(Smithy);
    // Checked first, so that the null result further down means hidden and not merely never there.
    ASSERT_NE(driver.find<NotesTaskTolm>(), nullptr);
    tapBox("bound_1");
    tapBox("toucharea_left02");
    ASSERT_TRUE(driver.sees("CampSmithLayer"));
    EXPECT_EQ(driver.find<NotesTaskTolm>(), nullptr);
    driver.back();
    driver.wait(1);
    ASSERT_FALSE(driver.sees("CampSmithLayer"));
    // Looked up anew rather than kept from the start, as the strip must be findable among the
    // shown nodes again.
    EXPECT_NE(driver.find<NotesTaskTolm>(), nullptr);
}

TEST_F(TownBuildings, LockedChoicesHaveNoBoxes) {
    {
        const DBUtil::PreparingSave preparing;
        // Only the pets are switched on. The house and the expeditions stay off, and the checks
        // below expect their choices to be missing while the others remain.
        ASSERT_TRUE(DataController::setPetSwitch(true));
    }
    turnTo(Shop);
    tapBox("bound_1");
    EXPECT_TRUE(driver.sees("toucharea_middle"));
    EXPECT_FALSE(driver.sees("toucharea_soleft"));

    turnTo(Crack);
    tapBox("bound_1");
    // With the daily run off, this box has nothing to offer, so not even an empty menu may open.
    EXPECT_FALSE(driver.sees("PopUpMenu"));
    tapBox("bound_2");
    EXPECT_TRUE(driver.sees("toucharea_left02"));
    EXPECT_FALSE(driver.sees("toucharea_left01"));
}

TEST_F(TownBuildings, ATapMaySlipByFivePointsAndAOnceBoxFiresOnceAVisit) {
    // The limit is inclusive: a slip of 5 points still counts as a tap, one of 6 does not.
    EXPECT_TRUE(slipFires("bound_4", 5, 54));
    EXPECT_FALSE(slipFires("bound_4", 6, 54));

    EXPECT_TRUE(slipFires("bound_01", 0, 71));
    // slipFires clears the track before touching, so the false result comes from the box refusing
    // a second time and not from a clip that is still running.
    EXPECT_FALSE(slipFires("bound_01", 0, 71));
    // Leaving the Gate and returning makes a new visit, which arms the box again.
    turnTo(Shop);
    turnTo(Gate);
    EXPECT_TRUE(slipFires("bound_01", 0, 71));
}

TEST_F(TownBuildings, ClosingTheWarehouseEndsTheCloseUp) {
    turnTo(Warehouse);
    // The door serves as a fixed point of the building: its world position shows how far the view
    // has moved.
    const Vec2 door = middleOf("bound_3");
    tapBox("bound_1");
    // Opening the warehouse moves the view closer, which lifts the door by more than 150 points.
    EXPECT_GT(middleOf("bound_3").y, door.y + 150);
    driver.wait(1);
    driver.back();
    driver.wait(1);
    EXPECT_FALSE(driver.sees("WareHouseLayer"));
    // Back within one point of the first reading, so the close-up is undone and not just reduced.
    EXPECT_NEAR(middleOf("bound_3").y, door.y, 1);
}

TEST_F(TownBuildings, TheGuardTalksOnlyWhileTheGateIsInFront) {
    ASSERT_TRUE(driver.until("fx_entrancechat", 6));
    // The bubble was up a moment ago; six seconds are enough for it to have gone, and the next one
    // must come within five more.
    driver.wait(6);
    EXPECT_FALSE(driver.sees("fx_entrancechat"));
    ASSERT_TRUE(driver.until("fx_entrancechat", 5));
    turnTo(Shop);
    // Two bubbles lie at most 6 + 5 = 11 seconds apart by the checks above, so 12 seconds without
    // one cannot be a mere pause.
    EXPECT_FALSE(driver.until("fx_entrancechat", 12));
}

TEST_F(TownBuildings, TheTavernOpensBeyondFloorThirtyAndKeepsTheTownsMenus) {
    turnTo(Warehouse);
    // Floor 30 is the last that is refused and 31 the first that is let in, so the two calls test
    // both sides of the limit.
    reachFloor(30);
    tapBox("bound_3");
    EXPECT_TRUE(driver.sees("The tavern serves only"));
    answer(true);

    reachFloor(31);
    tapBox("bound_3");
    ASSERT_TRUE(driver.until("GameLayer"));
    driver.wait(1);
    EXPECT_EQ(game().getCurrentFloor(), 100000);
    EXPECT_FALSE(driver.sees("LockViewLayer"));
    EXPECT_TRUE(driver.sees("WealthStatusLayer"));
    // The tavern keeps the town's menus but not its buildings: the Gate no longer exists, so
    // nothing may hold on to a building across this step.
    EXPECT_EQ(town().getBuilding(Gate), nullptr);
}

TEST_F(TownBuildings, TheNoticeSignOpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    // Stands in for the platform's call and records what would have been opened, so no browser
    // starts during the test.
    bridge::define(CommonUtils::kPlatformClass, "openUrl", [&](const bridge::Arguments& arguments) {
        opened.push_back(arguments.front().asString());
        return Value();
    });
    turnTo(Warehouse);
    for (const char* address : {"", "file:///etc/passwd", "; rm -r ~", "https://example.org/board"}) {
        game().pubUrl = address;
        tapBox("warehouse-bbsborad");
    }
    // Comparing the whole list also proves the count: the three other texts made no call, and the
    // web address made one.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/board"});
}

TEST_F(TownBuildings, AnUpgradeShowsTheHouseWithItsFurnitureAtTheFurnituresOwnLevel) {
    turnTo(Shop);
    HomeManager& home = *HomeManager::getInstance();
    home.isUnlock = 1;
    home.level = 3;
    // The level is set before the event is posted, since the show reads it from HomeManager: level
    // 3 gives the clip default_level3_1.
    events::post(kHouseUpgradeEvent);
    EXPECT_TRUE(driver.sees("LockViewLayer"));
    ASSERT_TRUE(driver.until("PetPerformLayer", 2));
    EXPECT_FALSE(driver.sees("LockViewLayer"));
    EXPECT_EQ(playing(11), "default_level3_1");
    // The lamp has a level and an index of its own. Building the name from them, and not from the
    // house's level 3, catches a show that draws the furniture at the level of the house.
    const std::string lamp = fmt::format("default_level{}_ludeng{}", home.getFurnitureLevel(FURNITURE_STREET_LAMP),
                                         home.getFurnitureIndex(FURNITURE_STREET_LAMP));
    EXPECT_EQ(playing(15), lamp);
    ASSERT_TRUE(driver.until("ui_home_level_3.png", 5)) << "the house show ends on the house";
    driver.tap(windowCentre());
    ASSERT_TRUE(driver.until([this] { return !driver.sees("PetPerformLayer"); }, 2)) << "the show ends on a tap";

    tapBox("bound_level_door");
    EXPECT_TRUE(driver.sees("HeroHomeLayer"));
    EXPECT_FALSE(driver.sees("LockViewLayer"));
}

TEST_F(TownBuildings, TaskMarksStandOverTheirNpcsAndTheGuidepostLeadsThere) {
    EXPECT_FALSE(driver.sees("ui_task_arrow.png"));
    reachFloor(2);
    enterTown();
    // Seen from the Gate, the task waits at the Crack, and the arrow points there from the left
    // half of the window.
    EXPECT_LT(driver.find("ui_task_arrow.png")->getPositionX(), windowCentre().x);
    turnTo(Crack);
    // In front of the building that has the task, the arrow gives way to a mark over the NPC.
    EXPECT_FALSE(driver.sees("ui_task_arrow.png"));
    EXPECT_EQ(front().getChildByTag(666)->describe(), kNewTaskMark);

    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setSartosTaskID("2810001_2800001"));
    }
    // The value is already saved when the event goes out, so the town can pick it up without being
    // entered again.
    events::post(kNpcTaskUpdateEvent);
    EXPECT_EQ(front().getChildByTag(666)->describe(), kDailyTaskMark);
    // An entry is the building's number, a bar and the state of the task. The list holds one entry
    // only, so the new state has replaced the old one.
    EXPECT_EQ(TownsNPCManager::getInstance()->getNPCTaskSceneID(), std::vector<std::string>{"5|dailyComplete"});
    tapBox("bound_1");
    EXPECT_TRUE(driver.sees("EventLayer"));
}

TEST_F(TownBuildings, TheGuidepostKeepsClearOfTheFeatureColumnAndTheMissionStrip) {
    reachFloor(31);  // the whole column, down to the slot machine
    enterTown();
    TownsNPCManager& npcs = *TownsNPCManager::getInstance();
    const auto pointTo = [&](int building) {
        // Clears the buildings 0 to 5 before adding one, so the arrow has a single goal and its
        // side depends on that building alone.
        for (int other = 0; other < 6; ++other) npcs.removeNPCTaskSceneID(std::to_string(other));
        npcs.addNPCTaskSceneID(std::to_string(building) + "|receive");
        // The arrow is moved while the town runs, so some frames must pass before it is measured.
        driver.wait(0.2f);
        return driver.find("ui_task_arrow.png")->getWorldBoundingBox();
    };
    const Rect right = pointTo(1);
    ASSERT_GT(right.minX(), windowCentre().x);
    const Rect slots = driver.find("ui_left_btn_Turntable.png")->getWorldBoundingBox();
    // World y grows upwards: a top edge below another's bottom edge means that the arrow hangs
    // wholly beneath the button.
    EXPECT_LT(right.maxY(), driver.find("ui_left_btn_arrow.png")->getWorldBoundingBox().minY());
    // The caption hangs under the picture and is not part of its box, hence the extra 25 points.
    EXPECT_LT(right.maxY(), slots.minY() - 25) << "below the caption too";
    EXPECT_TRUE(driver.tap("Slots"));
    EXPECT_TRUE(driver.sees("OneArmBanditLayer"));
    driver.back();

    const Rect left = pointTo(5);
    ASSERT_LT(left.maxX(), windowCentre().x);
    EXPECT_LT(left.maxY(), driver.find<NotesTaskTolm>()->unfoldedBottom());

    ASSERT_TRUE(driver.tap("ui_left_btn_arrow.png"));  // folds the column
    driver.wait(1);
    // With the column folded nothing is in the way, so the same goal as before now puts the arrow
    // at the middle height.
    EXPECT_EQ(pointTo(1).centre().y, windowCentre().y) << "half-way up a side that is free";
}

TEST_F(TownBuildings, TheGuidepostBelowAFullColumnPassesOverTheWardrobe) {
    reachFloor(31);  // the whole column, down to the slot machine
    enterTown();
    turnTo(Warehouse);
    TownsNPCManager& npcs = *TownsNPCManager::getInstance();
    for (int other = 0; other < 6; ++other) npcs.removeNPCTaskSceneID(std::to_string(other));
    npcs.addNPCTaskSceneID(std::to_string(static_cast<int>(Mission)) + "|receive");
    driver.wait(0.2f);
    const Rect arrow = driver.find("ui_task_arrow.png")->getWorldBoundingBox();
    ASSERT_GT(arrow.minX(), windowCentre().x);
    // Only the origin is converted and the size is taken as it is, which fits as long as the
    // building is drawn at its natural scale.
    const Rect wardrobe{front().convertToWorldSpace(front().getSkeleton()->getBox("bound_4").origin),
                        front().getSkeleton()->getBox("bound_4").size};
    EXPECT_FALSE(arrow.intersects(wardrobe))
        << "the wardrobe reaches " << wardrobe.maxY() << ", the arrow " << arrow.minY();
    // Clear boxes alone would not show that the tap gets through, so the wardrobe is opened as
    // well.
    driver.tap(wardrobe.centre());
    driver.wait(1);
    EXPECT_TRUE(driver.sees("FashionLayer"));
}

TEST_F(TownBuildings, TheGuardsBubbleHidesNeitherTheGuidepostNorTheMissionStrip) {
    // Gives the arrow a goal on the left, the side where the mission strip hangs, before the
    // bubble appears.
    TownsNPCManager::getInstance()->addNPCTaskSceneID("5|receive");
    ASSERT_TRUE(driver.until("fx_entrancechat", 6));
    driver.wait(0.5f);  // the bubble has popped up to its full size
    const Rect bubble = driver.find("fx_entrancechat")->getWorldBoundingBox();
    const Rect arrow = driver.find("ui_task_arrow.png")->getWorldBoundingBox();
    ASSERT_LT(arrow.maxX(), windowCentre().x);
    EXPECT_FALSE(bubble.intersects(arrow)) << "the bubble reaches " << bubble.maxY() << ", the arrow " << arrow.minY();
    EXPECT_LT(bubble.maxY(), driver.find<NotesTaskTolm>()->unfoldedBottom());
}

TEST_F(TownBuildings, BothGatesDifficultySignsStandRightOfTheMissionStrip) {
    reachFloor(5, 2);  // the dream is open
    for (const TOLM_MODE mode : {TOLM_MODE_NORMAL, TOLM_MODE_DREAM}) {
        {
            const DBUtil::PreparingSave preparing;
            // The save scope closes before enterTown, so the Gate is built with the chosen mode
            // and its own sign.
            EXPECT_TRUE(game().setChooseTolmMode(mode));
        }
        enterTown();
        // The background of the part that folds.
        const Node* panel = driver.find<NotesTaskTolm>()->getChildren()[1]->getChildren()[0].get();
        const Rect strip = panel->getWorldBoundingBox();
        const Rect sign{front().convertToWorldSpace(front().getSkeleton()->getBox("bound_2").origin),
                        front().getSkeleton()->getBox("bound_2").size};
        // Guards the next check: a folded or wrong panel would be small and could miss the sign
        // for no good reason.
        ASSERT_GE(strip.size.height, 144);
        EXPECT_FALSE(sign.intersects(strip))
            << "mode " << mode << ": the sign starts at " << sign.minX() << ", the strip ends at " << strip.maxX();
        driver.tap(sign.centre());
        driver.wait(1);
        EXPECT_TRUE(driver.sees("SelectModeLayer")) << mode;
        driver.back();
        driver.wait(0.5f);
    }
}

TEST_F(TownBuildings, TheSmithysFourServicesStandInTheOpenBelowTheMissionStrip) {
    turnTo(Smithy);
    tapBox("bound_1");
    const Skeleton* menu = driver.find<PopUpMenu>();
    ASSERT_NE(menu, nullptr);
    // The menu grows as it opens; measured earlier, its boxes would be too small and pass too
    // easily.
    driver.wait(0.5f);
    const float stripBottom = driver.find<NotesTaskTolm>()->unfoldedBottom();
    for (const char* box : {"toucharea_left02", "toucharea_left01", "toucharea_right01", "toucharea_right02"}) {
        const Rect area = menu->getBox(box);
        const Rect shown{menu->convertToWorldSpace(area.origin), area.size};
        EXPECT_LT(shown.maxY(), stripBottom) << box;
        // Lying below the strip is not enough: an area pushed past a side of the window could not
        // be tapped in full.
        EXPECT_GE(shown.minX(), 0) << box;
        EXPECT_LE(shown.maxX(), windowSize().width) << box;
    }
}

TEST_F(TownBuildings, TheWheelStandsClearOfAFullFeatureColumn) {
    reachFloor(31);  // the whole column, down to the slot machine
    enterTown();
    turnTo(Mission);
    const Rect wheel{front().convertToWorldSpace(front().getSkeleton()->getBox("bound_05").origin),
                     front().getSkeleton()->getBox("bound_05").size};
    // The frame of the column, its folding button and its lowest button are checked one by one, so
    // a failure names the part that is in the way.
    for (const char* part : {"scBg", "ui_left_btn_arrow.png", "ui_left_btn_Turntable.png"})
        EXPECT_FALSE(wheel.intersects(driver.find(part)->getWorldBoundingBox())) << part;
    driver.tap(wheel.centre());
    driver.wait(1);
    EXPECT_TRUE(driver.sees("SpinnerLayer"));
}

TEST_F(TownBuildings, SartossDailyButtonStandsClearOfAFullFeatureColumn) {
    reachFloor(31);  // the whole column, down to the slot machine
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setDailyDuplicateSwitch(true));
        // His tasks handed in, so that he offers the daily dungeon.
        TolmEventManager& events = *TolmEventManager::getInstance();
        // The first event of each of his missions is set to 0 in memory; commitDataToDB then
        // writes them, which is why it stays inside the same save scope.
        for (const Table task : TownsNPCManager::getInstance()->missionIndex[static_cast<int>(TOWNS_NPC_TYPE::Sartos)])
            events.setChain(task["event_0"].asInt(), 0);
        ASSERT_TRUE(events.commitDataToDB(TOLM_MODE_NORMAL));
    }
    enterTown();
    turnTo(Crack);
    // The first tap meets the offer of the day's entries, which must be taken and confirmed. Only
    // the second tap on the same box opens the menu that is measured.
    tapBox("bound_1");  // the day's entries first
    ASSERT_TRUE(driver.tap("Take them"));
    ASSERT_TRUE(driver.until(TipsLayer::kOkPicture));
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    driver.wait(1);
    tapBox("bound_1");
    const Skeleton* menu = driver.find<PopUpMenu>();
    ASSERT_NE(menu, nullptr);
    driver.wait(0.5f);  // popped up to its full size
    const Rect area = menu->getBox("toucharea_left");
    const Rect daily{menu->convertToWorldSpace(area.origin), area.size};
    for (const char* part : {"scBg", "ui_left_btn_arrow.png", "ui_left_btn_Turntable.png"})
        EXPECT_FALSE(daily.intersects(driver.find(part)->getWorldBoundingBox())) << part;
    driver.tap(daily.centre());
    driver.wait(0.5f);
    EXPECT_TRUE(driver.sees("EndlessLoginInformLayer"));
}

TEST_F(TownBuildings, NoBuildingHidesAPartThatAnswersATapWhollyUnderTheMissionStrip) {
    // The strip and its title are measured once and used for all six buildings, so the test counts
    // on turnTo leaving both in place.
    const NotesTaskTolm& strip = *driver.find<NotesTaskTolm>();
    const Rect title = driver.find("ui_gaming_banner_missoninfo.png")->getWorldBoundingBox();
    for (const TOWNS_BUILDING building : {Gate, Shop, Smithy, Warehouse, Mission, Crack}) {
        turnTo(building);
        const Skeleton& skeleton = *front().getSkeleton();
        for (const std::string& name : skeleton.getBoxNames()) {
            const Rect box{front().convertToWorldSpace(skeleton.getBox(name).origin), skeleton.getBox(name).size};
            // All four sides must lie within the area between the title's top and the strip's
            // unfolded bottom. A box that sticks out on one side can still be tapped there and is
            // let through.
            const bool under = box.minX() >= title.minX() && box.maxX() <= title.maxX() &&
                               box.minY() >= strip.unfoldedBottom() && box.maxY() <= title.maxY();
            EXPECT_FALSE(under) << name << " of building " << static_cast<int>(building);
        }
    }
}

TEST_F(TownBuildings, NoNpcsNameRunsUnderTheRoundButtonsOfTheCorner) {
    EXPECT_TRUE(PetManager::getInstance()->initTable());
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(PetManager::getInstance()->addPetAndView(101, false));
    }
    reachFloor(31);
    enterTown();
    const auto nearestDistance = [](const Rect& box, Vec2 point) {
        // Clamping gives the point of the box nearest to the given one. For a box from (0, 0) to
        // (100, 20) and the point (130, 60) it is (100, 20), and the distance is 50; a point
        // inside gives 0.
        const Vec2 nearest{std::clamp(point.x, box.minX(), box.maxX()), std::clamp(point.y, box.minY(), box.maxY())};
        return (nearest - point).length();
    };
    for (const TOWNS_BUILDING building : {Gate, Shop, Smithy, Warehouse, Mission, Crack}) {
        turnTo(building);
        for (const char* button : {"ui_icon_pets.png", "ui_icon_package.png"}) {
            const Rect round = driver.find(button)->getWorldBoundingBox();
            int names = 0;
            for (Node* node : driver.shownNodes()) {
                // A name is recognised by its place: a label whose grandparent is a building's
                // layer. Labels of menus and buttons hang elsewhere and are passed over.
                if (!dynamic_cast<Label*>(node) || !dynamic_cast<TownsBaseLayer*>(node->getParent()->getParent()))
                    continue;
                const Rect name = node->getWorldBoundingBox();
                // Names of buildings beside the front one are shown nodes too, but lie outside the
                // window and cannot run under a button.
                if (!name.intersects({{0, 0}, windowSize()})) continue;
                ++names;
                // The button is taken as a circle of half its width, so a name may reach into an
                // empty corner of its square picture.
                EXPECT_GT(nearestDistance(name, round.centre()), round.size.width / 2)
                    << node->describe() << " at " << static_cast<int>(building) << " under " << button;
            }
            // Without a single name found, the loop would pass having checked nothing.
            EXPECT_GT(names, 0) << static_cast<int>(building);
        }
    }
}

TEST_F(TownBuildings, AQuietCrackCountsDownToTheServersMidnight) {
    // Event time and countdown use the same network clock, so the event counts as having happened
    // just now.
    DataController::setTownsEventTime(DataController::getNetworkTime());
    DataController::setTownsEventNum(3);
    turnTo(Crack);
    tapBox("bound_3");
    // Just under twelve hours remain until midnight, so the test's clock stands right after noon.
    // The seconds are left out because they depend on how long the steps above took.
    ASSERT_TRUE(driver.sees(localText(700038) + "11:59:"));
    const std::string before = driver.find("Content")->describe();
    driver.wait(2);
    // The texts differ only in the time left, so comparing them as strings compares the times:
    // 11:59:57 sorts before 11:59:59.
    EXPECT_LT(driver.find("Content")->describe(), before);
}
