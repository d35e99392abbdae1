/*
 * Plays the story of the shopkeeper's house in town, from the task she gives to the furniture and
 * music inside. The fixture first brings the save to the point where she offers the task and
 * stocks the goods and gold that the house takes. Both tests then go the same way through her
 * talk, her menu and two deliveries; one pays for the house and enters it, the other stops to
 * measure the screen before paying. What the touches achieve is read from the screen and from the
 * game's shared managers.
 */
#include "data/GoodsData.h"
#include "engine/io/Audio.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/home/HomeManager.h"
#include "managers/home/RecordManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/town/TownsNPCManager.h"
#include "roles/hero/HeroManager.h"
#include "tests/support/Player.h"
#include "tests/support/TownTest.h"
#include "tests/support/driver/Sights.h"

using namespace engine;

namespace {

constexpr TOLM_MODE kNormal = TOLM_MODE_NORMAL;
constexpr int kBrick = 90328, kTooth = 90130;
constexpr int kOldLadysTaskLevel = 6;
constexpr char kFirstBoss[] = "5001";
constexpr char kTownTrack[] = "1001.mp3", kTavernTrack[] = "1005.mp3";

/// A hero who has silenced the first boss for the shopkeeper, and brings home what her house asks for.
class HomeJourney : public TownTest {
protected:
    // Runs before a test calls enterTown(), so the town opens with all of this in place. The
    // checks here are EXPECTs because an ASSERT returns from its function, which C++ doesn't allow
    // it to do in a constructor.
    HomeJourney() {
        while (HeroManager::getInstance()->nowLevel < kOldLadysTaskLevel)
            EXPECT_TRUE(HeroManager::getInstance()->addNowExp(10));
        EXPECT_TRUE(TownsNPCManager::getInstance()->addKillBossIds(kFirstBoss));
        gain(kBrick, 12);
        gain(kTooth, 3);
        // Adds the difference, so the hero owns exactly 600 whatever he started with: 50 in hand
        // means 550 more.
        EXPECT_TRUE(game().addGold(kNormal, 600 - game().getGold(kNormal)));
    }

    static HomeManager& home() { return *HomeManager::getInstance(); }
    // An audioId of 0 stands for silence and gives an empty name; any other is looked up as the
    // file being played.
    static std::string heard() {
        const int playing = RecordManager::getInstance()->audioId;
        return playing == 0 ? "" : audio::fileOf(playing);
    }

    // Makes one goods object and sets the whole count on it, instead of adding pieces one by one.
    static void gain(int goodsId, int count) {
        GoodsData* goods = EquipmentManager::getInstance()->createEquipmentOrItem(kNormal, goodsId);
        goods->setHaveNum(count);
        ASSERT_TRUE(EquipmentManager::getInstance()->addEquipmenOrItem(kNormal, goods, true));
    }

    /// Gives what the delivery dialog offers, raised by its plus button, and confirms the thanks.
    void deliver(int morePresses) {
        ASSERT_TRUE(player.press("ui_home_btn_deliver.png"));
        for (int press = 0; press < morePresses; ++press) {
            ASSERT_TRUE(driver.tap("ui_btn_donate_plus.png"));
            driver.wait(0.1f);
        }
        ASSERT_TRUE(player.press("give"));
        answer(true);
    }

    /// Taps the second look of the first level in the furniture list.
    void chooseSecondLook() {
        Node* first = driver.find("level1");
        ASSERT_TRUE(first) << driver.tree();
        // The looks of a level share one node, so the tap is aimed 114 to the right of its centre,
        // in the node's own coordinates, and then converted to the window's.
        driver.tap(first->convertToWorldSpace(first->getContentSize().centre() + Vec2{114, 0}));
        driver.wait(0.5f);
    }

    Player player{driver};
};

TEST_F(HomeJourney, TheShopkeepersHouseIsBuiltFurnishedAndPlaysTheTrackChosenForIt) {
    enterTown();
    player.readOn();
    ASSERT_TRUE(player.turnTo(TOWNS_BUILDING::Shop));
    ASSERT_TRUE(player.talkToKeeper({"I will do it", "Thank you"}));
    ASSERT_TRUE(DataController::getHomeSwitch());

    // Her menu now offers the house, which asks for its goods and then for its price.
    ASSERT_TRUE(player.tapBox("bound_1"));
    ASSERT_TRUE(player.tapBox("toucharea_soleft"));
    ASSERT_TRUE(driver.sees("HeroHomeOutSideRoomRootLayer")) << driver.tree();
    deliver(2);
    deliver(9);
    ASSERT_TRUE(player.press("unlock"));
    ASSERT_EQ(home().isUnlock, 1);
    // Of the fixture's 600 gold 100 is left, so the house has cost 500.
    EXPECT_EQ(game().getGold(kNormal), 100);
    ASSERT_TRUE(driver.until("home_upgrade"));
    driver.wait(1);
    // The notice of the new house covers the screen and has to be tapped away before the door can
    // be reached.
    driver.tap(windowCentre());
    ASSERT_TRUE(driver.until([this] { return !driver.sees("home_upgrade"); }));

    // Inside, the room plays its music, and the sofa takes its other look.
    ASSERT_TRUE(player.tapBox("bound_level_door"));
    ASSERT_TRUE(driver.until("HeroHomeLayer", 5)) << driver.tree();
    driver.wait(2);
    EXPECT_NE(heard(), "");
    ASSERT_TRUE(player.press("bound-shafa"));
    chooseSecondLook();
    // Looks count from 1, so the second is 2.
    EXPECT_EQ(home().getFurnitureIndex(FURNITURE_SOFA), 2);
    driver.tap(Vec2{320, 1125});
    driver.wait(0.5f);
    ASSERT_FALSE(driver.sees("HeroHomeOutSideRoomRootLayer"));

    // The record player gives the house the tavern's tune, which plays as it closes.
    ASSERT_TRUE(player.press("record player"));
    Node* homeSlot = driver.find("place2");
    ASSERT_TRUE(homeSlot) << driver.tree();
    // Aims at the lower part of the slot, 51 above its bottom edge and halfway across.
    driver.tap(homeSlot->convertToWorldSpace({homeSlot->getContentSize().width / 2, 51}));
    driver.wait(0.5f);
    Node* tavernTune = driver.find("pick5");
    ASSERT_TRUE(tavernTune) << driver.tree();
    // The button sits at the right end of the row: 60 in from the edge, at half height.
    driver.tap(tavernTune->convertToWorldSpace(
        {tavernTune->getContentSize().width - 60, tavernTune->getContentSize().height / 2}));
    driver.wait(0.3f);
    ASSERT_TRUE(player.press("confirm"));
    driver.tap(Vec2{320, 1130});
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("RecordLayer"));
    EXPECT_EQ(heard(), kTavernTrack);

    ASSERT_TRUE(player.press("bound-door"));
    ASSERT_TRUE(driver.until([this] { return !driver.sees("HeroHomeLayer"); }, 4));
    // Leaving the house brings back the town's track, so the tavern's tune belongs to the house
    // alone.
    EXPECT_EQ(heard(), kTownTrack);
    EXPECT_EQ(home().getFurnitureIndex(FURNITURE_SOFA), 2) << "the look is kept";
}

TEST_F(HomeJourney, TheUnlockButtonLeavesTheBuildersWordsReadable) {
    enterTown();
    player.readOn();
    ASSERT_TRUE(player.turnTo(TOWNS_BUILDING::Shop));
    ASSERT_TRUE(player.talkToKeeper({"I will do it", "Thank you"}));
    ASSERT_TRUE(player.tapBox("bound_1"));
    ASSERT_TRUE(player.tapBox("toucharea_soleft"));
    deliver(2);
    deliver(9);
    const std::optional<Sight> button = lookFor("unlock");
    const std::optional<Sight> words = lookFor(localText(520051));
    // Both must have been found before their bounds are read; an empty optional has none.
    ASSERT_TRUE(button && words) << driver.tree();
    EXPECT_FALSE(button->bounds.intersects(words->bounds)) << button->describe() << " covers " << words->describe();
}

}  // namespace
