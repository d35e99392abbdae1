/*
 * Drives the town scene with touches, taps, Back presses and waits, then checks what is shown by
 * node name or text and what the managers hold. One fixture turns the ring of buildings and opens
 * their screens; the other works the buttons, the column and the wealth bar around it. Changes to
 * the save are made inside a DBUtil::PreparingSave scope. Where the town has to start out from
 * such a change, the test enters it again or rebuilds the part concerned, and otherwise the
 * running town must follow by itself.
 */
#include "Layer/guide/NoviceGuideLayer.h"
#include "Layer/town/WealthStatusLayer.h"
#include "engine/io/Bridge.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/owed/OwedGoods.h"
#include "managers/pets/PetManager.h"
#include "managers/run/GameLogic.h"
#include "managers/store/ExploreSupplyManager.h"
#include "map/view/WeatherSystemManager.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "tests/support/TownTest.h"
#include "widgets/Builders.h"

using namespace engine;
using enum TOWNS_BUILDING;

namespace {

constexpr int kPup = 101;

class TownRing : public TownTest {
protected:
    // Only two driver steps lie between the move and the release, which makes this a quick swipe;
    // slow drags go through driver.drag. A negative travel brings the building with the next
    // higher enum value to the front.
    void flick(float travel) {
        input::touchBegan({320, 700});
        input::touchMoved({320 + travel, 700});
        driver.step(2);
        input::touchEnded({320 + travel, 700});
    }

    /// How far from the middle of the window the building in front stands.
    static float offCentre() { return front().convertToWorldSpace({0, 900}).x - windowCentre().x; }
    // Dereferences without a check, so call it only while the town stands: getHero() gives null
    // once the town has been left.
    static Hero& hero() { return *GameLogic::getInstance()->getHero(); }

    // The cast of a null result is null again, so tests can compare with nullptr when nothing
    // hangs in the sky. Look the node up anew for each check, because it goes away when its
    // animation ends.
    Skeleton* shownBody() { return dynamic_cast<Skeleton*>(driver.find("weather_sun_moon")); }
};

class TownMenus : public TownTest {
protected:
    float columnHeight() { return heightOf(driver.find("scBg")); }

    // Adds experience in steps of 10, so no level thresholds need to be known here. A refused
    // addition leaves the loop through the assertion instead of spinning forever.
    void raiseHeroTo(int level) {
        const DBUtil::PreparingSave preparing;
        while (HeroManager::getInstance()->nowLevel < level) ASSERT_TRUE(HeroManager::getInstance()->addNowExp(10));
    }
};

}  // namespace

// Six flicks make a full round, so the second direction starts from the same building as the
// first.
TEST_F(TownRing, FlicksGoOnceAroundInEitherDirectionAndTheHeroKeepsUp) {
    for (const int way : {1, -1}) {
        for (int turn = 1; turn <= 6; ++turn) {
            flick(way * -120.0f);
            driver.wait(3);
            // The added 6 keeps the dividend from going negative, as % keeps its sign in C++. For
            // way -1, turn 1 gives 5 % 6 = 5 and turn 6 gives 0; for way 1, turn 6 gives 12 % 6 =
            // 0.
            EXPECT_EQ(town().getCurrentBuilding(), TOWNS_BUILDING{(6 + way * turn) % 6});
            EXPECT_NEAR(offCentre(), 0, 0.1f);
            EXPECT_NEAR(worldPositionOf(&hero()).x, windowCentre().x, 0.1f);
        }
    }
}

// The first drag covers 250 units and falls back to Gate, so no turn has happened and the guide
// stays. The second covers 400 and turns the ring by one building.
TEST_F(TownRing, ASlowDragSpringsToTheNearestBuildingAndTheFirstTurnEndsTheSlideGuide) {
    driver.drag({450, 450}, {200, 450});
    waitForRest();
    EXPECT_EQ(town().getCurrentBuilding(), Gate);
    EXPECT_TRUE(driver.sees("fx_guide_slide"));

    driver.drag({450, 450}, {50, 450});
    flick(-120);  // refused: the ring is still on its way
    waitForRest();
    // Had the flick been accepted as well, the ring would not have come to rest here.
    EXPECT_EQ(town().getCurrentBuilding(), Shop);
    EXPECT_FALSE(driver.sees("fx_guide_slide"));
    EXPECT_TRUE(DataController::getIsDoneTheSlideGuide());
}

TEST_F(TownRing, ItSpringsBackWhenAGuideStepHasCutADragShort) {
    DataController::setIsFinishGuide(1000030, false);
    input::touchBegan({320, 700});
    input::touchMoved({200, 700});
    // The guide appears while the finger is still down and the ring is pulled 120 units aside, so
    // the release below arrives with the guide in front of the town.
    NoviceGuideLayer::create(1000030, windowCentre())->show();
    driver.wait(2);
    input::touchEnded({200, 700});
    ASSERT_TRUE(driver.tap("ui_guide_btn_iknow.png"));
    driver.wait(3);
    EXPECT_NEAR(offCentre(), 0, 0.1f);
    // A ring that sprang back but still believed itself dragged would fail here.
    turnTo(Shop);
}

TEST_F(TownRing, TheSunHangsOverOneBuildingAndSetsWhenItsPartOfTheDayEnds) {
    constexpr float kPeriodSeconds = 600;
    WeatherSystemManager::getInstance()->updateTime(3 * kPeriodSeconds);
    // Another building is looked at first, to show that the sun belongs to one place in the ring
    // and not to the whole town.
    turnTo(Smithy);
    EXPECT_EQ(shownBody(), nullptr);
    turnTo(Warehouse);
    driver.wait(1);
    ASSERT_NE(shownBody(), nullptr);
    EXPECT_EQ(shownBody()->getCurrentAnimation(0), "sun_idle");

    WeatherSystemManager::getInstance()->updateTime(kPeriodSeconds);
    // The node is still there right after the change, playing its closing animation; it has to be
    // gone 1.1 seconds later.
    EXPECT_EQ(shownBody()->getCurrentAnimation(0), "sun_end");
    driver.wait(1.1f);
    EXPECT_EQ(shownBody(), nullptr);
}

TEST_F(TownRing, BackClosesAMenuBeforeItOffersToLeaveAndTheTownTakesItsHeroAlong) {
    turnTo(Smithy);
    tapBox("bound_1");
    // The first press may only close the menu. The question about leaving is left to the second
    // press, when nothing else is open.
    driver.back();
    EXPECT_FALSE(driver.sees("PopUpMenu"));
    EXPECT_FALSE(driver.sees("TipsLayer"));

    driver.back();
    answer(true);
    ASSERT_TRUE(driver.until("LoadingLayer"));
    // Both accessors must give null once the loading screen is up, or later callers would reach a
    // town or hero that no longer exists.
    EXPECT_EQ(TownsRootLayer::shareTownsRootLayer(), nullptr);
    EXPECT_EQ(GameLogic::getInstance()->getHero(), nullptr);
    EXPECT_EQ(game().currentScene, GameScene::None);
}

TEST_F(TownRing, BackClosesAScreenWithoutAlsoOfferingToLeaveTheTown) {
    const std::string leave = localText(700101);
    reachFloor(31);  // the feature column, down to the slot machine
    EXPECT_TRUE(PetManager::getInstance()->initTable());
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(PetManager::getInstance()->addPetAndView(kPup, false));
    }
    // The floor and the pet are set before this, so that the town under test starts out with them.
    enterTown();
    // Each row gives the building to turn to, the taps in their order and the node that proves the
    // screen open. Names ending in .png are tapped as nodes, the others as boxes through tapBox.
    // The first Smithy row, for instance, opens the menu with bound_1 and then picks
    // toucharea_left02 in it.
    const struct {
        TOWNS_BUILDING building;
        std::vector<const char*> taps;
        const char* screen;
    } cases[] = {
        {Gate, {"ui_icon_package.png"}, "BagRootLayer"},
        {Warehouse, {"bound_1"}, "WareHouseLayer"},
        {Shop, {"bound_1", "toucharea_left"}, "CampShopLayer"},
        {Gate, {"bound_2"}, "ui_modeselect_bg_banner.png"},
        {Gate, {"ui_left_btn_license.png"}, "AdventureLicenseLayer"},
        {Gate, {"ui_left_btn_Turntable.png"}, "OneArmBanditLayer"},
        {Gate, {"ui_icon_pets.png"}, "PetRootLayer"},
        {Gate, {"ui_left_btn_iapshop.png"}, "IapShopLayer"},
        {Gate, {"bound_3"}, "AnnouncementLayer"},
        {Smithy, {"bound_1", "toucharea_left02"}, "CampSmithLayer"},
        {Smithy, {"bound_1", "toucharea_right01"}, "CampEquipSmeltingLayer"},
        {Smithy, {"bound_1", "toucharea_right02"}, "CampEquipAnalyzeLayer"},
        {Mission, {"bound_2"}, "NotesRootLayer"},
        {Mission, {"bound_05"}, "SpinnerLayer"},
    };
    for (const auto& [building, taps, screen] : cases) {
        turnTo(building);
        for (const char* box : taps) {
            if (std::string_view(box).ends_with(".png")) {
                ASSERT_TRUE(driver.tap(box)) << box;
            } else {
                tapBox(box);
            }
        }
        backClosesOnly(screen);
        // A question that did come up is refused, so that one failing row does not take the
        // following rows out of the town.
        if (driver.sees(leave)) answer(false);
    }
    // The counterpart to the rows above: it shows that the text they must not see can be found
    // when it is there.
    driver.back();
    EXPECT_TRUE(driver.sees(leave)) << "with nothing open, Back still offers to leave";
}

TEST_F(TownRing, ATapWhereTheSmithyAndMerlinOverlapOpensTheMenuAndTalksToMerlin) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setCardSwitch(true));
    }
    turnTo(Smithy);
    const Skeleton* smithy = front().getSkeleton();
    // Both boxes are in the skeleton's own coordinates, so the centre of their overlap has to be
    // converted to world space before the tap.
    const Rect both = smithy->getBox("bound_1").intersection(smithy->getBox("bound_6"));
    ASSERT_FALSE(both.isEmpty()) << "the building and Merlin overlap";
    driver.tap(smithy->convertToWorldSpace(both.centre()));
    driver.wait(1);
    EXPECT_TRUE(driver.sees("PopUpMenu")) << driver.tree();
    EXPECT_TRUE(driver.sees("MonsterCardRootLayer")) << "Merlin, with no task, shows his cards";
}

TEST_F(TownRing, TheGiftStaysOpenOnBackAndTheTownBehindItDoesNotAskToLeave) {
    // The gift screens close only by a tap outside their panel.
    const std::string leave = localText(700101);
    ASSERT_TRUE(driver.tap("effect_shouchong_libao"));
    driver.wait(1);
    ASSERT_TRUE(driver.sees("NewFirstPayLayer"));
    driver.back();
    driver.wait(1);
    EXPECT_TRUE(driver.sees("NewFirstPayLayer"));
    // A press that the gift ignores could still fall through to the town, so staying open is not
    // enough.
    EXPECT_FALSE(driver.sees(leave));
    driver.tap({20, 20});
    driver.wait(1);
    EXPECT_FALSE(driver.sees("NewFirstPayLayer"));
}

TEST_F(TownMenus, FishingOpensAtLevelTwoAndHoldsTheRingUntilTheHeroIsBack) {
    // The stand-in services hold a fishing festival, which gives the button its festive look.
    constexpr char kFishButton[] = "ui_fish_btn_arrow1.png";
    EXPECT_FALSE(driver.sees(kFishButton));
    raiseHeroTo(2);
    enterTown();
    ASSERT_TRUE(driver.tap(kFishButton));
    // The lock is taken with the tap itself and not on arrival, so the ring is held while the hero
    // is still walking.
    EXPECT_EQ(town().getTouchLock(), TownsRootLayer::TouchLock::Walking);
    driver.wait(1);
    EXPECT_EQ(town().getTouchLock(), TownsRootLayer::TouchLock::AtPond);
    EXPECT_EQ(GameLogic::getInstance()->getHero()->getPosition(), Vec2(0, 400));

    // Posting the event takes the place of closing the fishing screen; the hero then walks from
    // (0, 400) back to (0, 600) before the lock is freed.
    events::post("EXIT_FISH_EVENT_LAYER");
    driver.wait(1.2f);
    EXPECT_EQ(town().getTouchLock(), TownsRootLayer::TouchLock::Free);
    EXPECT_EQ(GameLogic::getInstance()->getHero()->getPosition(), Vec2(0, 600));
    EXPECT_EQ(driver.find(kFishButton)->getDisplayedColor().a, 255);
}

TEST_F(TownMenus, TheColumnGrowsWithProgressAndStaysFoldedThroughARebuild) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setIsGivenIsFirstPay(true));
        EXPECT_TRUE(ExploreSupplyManager::getInstance()->setAdventurerCountdown("1"));  // the supply's offer is over
    }
    reachFloor(30);
    town().createRightTopNode();
    EXPECT_EQ(columnHeight(), 140);
    EXPECT_FALSE(driver.sees("ui_left_btn_arrow.png"));

    reachFloor(31);
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setPetSwitch(true));
    }
    town().createRightTopNode();
    for (const char* caption : {"Store", "Bonus", "Pass", "Slots"}) EXPECT_TRUE(driver.sees(caption)) << caption;
    EXPECT_EQ(columnHeight(), 470);

    ASSERT_TRUE(driver.tap("isShrinkAgain"));
    driver.wait(0.4f);
    EXPECT_EQ(columnHeight(), 140);
    // This rebuild happens while the column is folded, so the lower captions must stay hidden.
    town().createRightTopNode();
    EXPECT_TRUE(driver.sees("Store"));
    EXPECT_FALSE(driver.sees("Slots"));

    ASSERT_TRUE(driver.tap("putAgain"));
    // The lower entries stay out of sight until the unfolding is over, hence the second look after
    // the wait.
    EXPECT_FALSE(driver.sees("Slots"));
    driver.wait(0.4f);
    // A column unfolded by its button ends at 480, while one built open stands at 470, so the two
    // expectations are not interchangeable.
    EXPECT_EQ(columnHeight(), 480);
    ASSERT_TRUE(driver.tap("ui_left_btn_Turntable.png"));
    EXPECT_TRUE(driver.sees("OneArmBanditLayer"));
}

TEST_F(TownMenus, RebuildingTheBagButtonDoublesNeitherItNorItsGuide) {
    // Two calls in a row would leave a second button behind if the earlier one were not taken away
    // first.
    town().closeBagCallback();
    town().closeBagCallback();
    EXPECT_FALSE(driver.sees("ui_icon_package.png#2"));

    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setRunesSwitch(true));
    }
    DataController::setIsFinishGuide(1000030, false);
    events::post(kRefreshGuideEvent);
    // One action on the scene means that the guide has been scheduled once; a second would bring
    // it up twice.
    EXPECT_EQ(runningScene()->getActionCount(), 1);
    EXPECT_TRUE(driver.until("NoviceGuideLayer", 1));
}

TEST_F(TownMenus, TheWealthBarFollowsTheCurrenciesAndTheMode) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(TOLM_MODE_NORMAL, 1'234'467));
        EXPECT_TRUE(GameController::addDiamond(1'234'567'890));
    }
    // The town is not entered again, so the bar has to pick up the balances by itself. The 1234567
    // shown is the 1234467 added plus the 100 that the save already held.
    EXPECT_TRUE(driver.sees("1234567"));
    EXPECT_TRUE(driver.sees("1.23b"));

    const float mailHeight = worldPositionOf(driver.find("ui_mail_icon.png")).y;
    EXPECT_FALSE(driver.sees("symbol_gaming_dreamcrystal.png"));
    game().isVideoOpen = true;
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(TOLM_MODE_DREAM));
    }
    EXPECT_TRUE(driver.sees("symbol_gaming_dreamcrystal.png"));
    // The crystal's row takes room in the bar, so the mail button moves down, to a smaller y.
    EXPECT_LT(worldPositionOf(driver.find("ui_mail_icon.png")).y, mailHeight);
}

TEST_F(TownMenus, TheLastVideoOfTheDayHandsItsPlaceToTheMailButton) {
    game().isVideoOpen = true;
    enterTown();
    // Kept as a value, because the node is gone after the last video while its place is still
    // needed.
    const Vec2 gemPlace = driver.find("fx-freegem")->getPosition();
    const Node* mail = driver.find("ui_mail_icon.png")->getParent()->getParent()->getParent();
    EXPECT_EQ(mail->getPosition(), gemPlace + Vec2(90, 5));

    int watched = 0;
    while (driver.sees("fx-freegem")) {
        // The limit of 30 only stops the loop if the button never goes away; the cap expected is
        // 20.
        ASSERT_LT(watched, 30) << "the town's videos have no daily cap";
        driver.tap(gemPlace);
        driver.wait(0.5f);
        answer(true);
        ASSERT_TRUE(driver.until(localText(700066, 15)));
        answer(true);
        ++watched;
    }
    EXPECT_EQ(watched, 20);
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 20 * 15);
    // The pointer dates from before the first video, so the button has to be moved, from 90 units
    // beside the gem to its place, and not built anew.
    EXPECT_EQ(mail->getPosition(), gemPlace + Vec2(0, 5));

    // Nothing answers where the button was.
    driver.tap(gemPlace);
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees(localText(700069)));
}

TEST_F(TownMenus, TheChannelsVideoButtonAsksAndThenLetsTheChannelsKitPlayIt) {
    int played = 0;
    bridge::define("com/orvane/game/account/UCSDKUtil", "JNI_showvideo", [&played](const auto&) {
        ++played;
        return Value();
    });
    for (const bool confirm : {false, true}) {
        town().showUCVIDEOItem();
        ASSERT_TRUE(driver.until(localText(700069)));
        answer(confirm);
    }
    // The question is refused once and accepted once, and only the acceptance may reach the kit.
    EXPECT_EQ(played, 1);
}

TEST_F(TownMenus, AVideoPaysItsDiamondsEvenIfTheBarHasGoneMeanwhile) {
    game().isVideoOpen = true;
    enterTown();
    for (const int total : {15, 30}) {
        driver.tap(driver.find("fx-freegem")->getPosition());
        driver.wait(0.5f);
        // The bar is removed after the question has come up and before it is answered, so paying
        // the second 15 must not depend on that layer.
        if (total == 30) driver.find<WealthStatusLayer>()->removeFromParent();
        answer(true);
        ASSERT_TRUE(driver.until(localText(700066, 15)));
        EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), total);
        answer(true);
    }
}

TEST_F(TownMenus, GoodsStillOwedForAPaymentComeWithTheTownOnce) {
    EquipmentManager& bag = *EquipmentManager::getInstance();
    constexpr int kSword = 10000, kPotion = 90030;
    // Adds swords until one is refused, which leaves the bag full.
    while (bag.addEquipmenOrItem(TOLM_MODE_NORMAL, bag.createEquipmentOrItem(TOLM_MODE_NORMAL, kSword), false)) {
    }
    const int potions = bag.getUseItemNum(kPotion);
    // The text is the goods id and the number, here "90030,3" for three potions.
    EXPECT_TRUE(OwedGoods::getInstance()->oweAndOffer(owed::Source::Paid, std::to_string(kPotion) + ",3"));
    ASSERT_TRUE(driver.sees("TipsLayer")) << "the bag-full question";

    // The game ends while the player thinks it over; he starts it again after making room.
    DBUtil::releaseFiles();
    driver.launch();
    ASSERT_TRUE(driver.until("MainScene"));
    {
        const DBUtil::PreparingSave preparing;
        // Stops at the first unworn sword that is destroyed; the one place it frees is enough for
        // the potions.
        for (GoodsData* goods : bag.getGoodsVec(GOODS_TYPE::Bag))
            if (goods->goods_id == kSword && !goods->isWear && bag.destoryEqupmentOrItem(goods)) break;
    }
    enterTown();
    driver.wait(1);
    EXPECT_EQ(bag.getUseItemNum(kPotion), potions + 3);
    EXPECT_EQ(OwedGoods::owedCount(), 0);
    // Entering once more must find nothing owed; a second delivery would make it potions + 6.
    driver.back();
    enterTown();
    driver.wait(1);
    EXPECT_EQ(bag.getUseItemNum(kPotion), potions + 3) << "once";
}
