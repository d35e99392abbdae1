/*
 * Plays through a visit to the hero's house as a player would: in by the town's door, to the racks
 * and the record player, and out again. Each test builds on enterHouse, then presses named boxes
 * and compares what is on screen with the state of the home, record, equipment and buff managers.
 * Those managers are shared, so goods, tracks and guide marks that a test depends on are set
 * before the house is entered. The driver's waits matter, because screens, lights and walks take
 * time to finish.
 */
#include <functional>
#include <string>
#include <utility>

#include "Layer/goods/BagBox.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/home/HeroHomeInTheRoomRootLayer.h"
#include "Layer/home/HeroHomeLayer.h"
#include "Layer/home/HomeRackViewLayer.h"
#include "Layer/town/PopUpMenu.h"
#include "data/GoodsData.h"
#include "engine/io/Audio.h"
#include "engine/ui/ScrollView.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/home/HomeManager.h"
#include "managers/home/RecordManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "tests/support/TownTest.h"
#include "widgets/Builders.h"

using namespace engine;
using enum TOWNS_BUILDING;

namespace {

// The three Ember pieces together complete card 1 of the suit rack. The helm belongs to card 2,
// and the two weapons to cards 11 and 12 of the weapon rack.
constexpr int kEmberSuit[] = {210102, 230102, 260102}, kWardenHelm = 220101, kNightFang = 210016, kGlacierAxe = 210026;
constexpr int kEmberAttackBuff = 5940011;

class HomeInside : public TownTest {
protected:
    // Runs before the test's body, so the house is unlocked by the time enterHouse taps its door.
    HomeInside() {
        HomeManager::getInstance()->unlockHouse();
        HomeManager::getInstance()->updateRackDatas(ROOM_TAB_SUIT_RACK);
    }

    static HomeManager& home() { return *HomeManager::getInstance(); }
    static RecordManager& records() { return *RecordManager::getInstance(); }
    // The file of the music the record manager holds. Id 0 means that it holds none and gives an
    // empty string, which the tests compare with for silence.
    static std::string held() { return records().audioId == 0 ? "" : audio::fileOf(records().audioId); }

    static void gain(int goodsId) {
        GoodsData* goods = EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId);
        ASSERT_TRUE(EquipmentManager::getInstance()->addEquipmenOrItem(TOLM_MODE_NORMAL, goods, true));
    }

    // Turns the town to the shop first, since the house door is tapped there. HeroHomeLayer exists
    // before its room shows, so finding the layer is not enough: the further two seconds let the
    // light fade until the door can be pressed.
    void enterHouse() {
        enterTown();
        turnTo(Shop);
        tapBox("bound_level_door");
        ASSERT_TRUE(driver.until("HeroHomeLayer", 5)) << driver.tree();
        driver.wait(2);
        ASSERT_TRUE(driver.sees("bound-door")) << "the room shows once the light has faded";
    }

    // A failed assertion ends only this helper and the test goes on, so the message carries the
    // name and the whole tree. Checks that must come before the half second has passed call
    // driver.tap directly.
    void press(std::string_view name) {
        ASSERT_TRUE(driver.tap(name)) << name << "\n" << driver.tree();
        driver.wait(0.5f);
    }

    void openRack(std::string_view box) {
        press(box);
        ASSERT_TRUE(driver.sees("HeroHomeInTheRoomRootLayer"));
        driver.wait(1);
    }

    /// Taps the bag's cell of these goods on the page shown.
    void tapInBag(int goodsId) {
        const BagBox* bag = driver.find<HeroHomeInTheRoomRootLayer>()->bagBox;
        // Looks only at the page on show, so goods on another page count as missing. It returns
        // after the first match: goods held twice get one tap, and the loop does not go on over
        // cells that the tap may have changed.
        for (GoodsView* cell : bag->pageGoodsViews) {
            // An empty cell has no goods data.
            if (cell->getGoodsData() && cell->getGoodsData()->goods_id == goodsId) {
                driver.tap(cell);
                driver.wait(0.3f);
                return;
            }
        }
        ADD_FAILURE() << "no " << goodsId << " in the bag";
    }

    /// Taps the displayed goods in the open panel of the rack.
    void tapInPanel(int goodsId) {
        const auto* rack = driver.find<HeroHomeInTheRoomRootLayer>();
        // The suit rack is taken if it exists, otherwise the weapon rack, so one helper serves
        // both.
        HomeRackViewLayer* list = rack->suitRackView ? rack->suitRackView : rack->weaponRackView;
        for (GoodsView* cell : goodsViewsIn(list->detailNode())) {
            if (cell->getGoodsData()->goods_id != goodsId) continue;
            driver.tap(cell);
            driver.wait(0.3f);
            return;
        }
        ADD_FAILURE() << "no " << goodsId << " in the panel";
    }

    // Searches the whole tree below the node, depth first, with a cell listed before anything
    // nested in it. The node itself is not tested. The pointers are good only as long as the panel
    // keeps its cells, so collect them anew after it has been closed and opened.
    static std::vector<GoodsView*> goodsViewsIn(Node* node) {
        std::vector<GoodsView*> found;
        for (Node* child : node->getChildren()) {
            if (auto* cell = dynamic_cast<GoodsView*>(child)) found.push_back(cell);
            std::ranges::copy(goodsViewsIn(child), std::back_inserter(found));
        }
        return found;
    }

    /// Opens the track picker of the home's slot on the record player and tries the tavern's tune there.
    void pickForHome() {
        Node* homeSlot = driver.find("place2");
        ASSERT_TRUE(homeSlot);
        // The tap must land on one part of the slot, not on its centre, so a point in the slot's
        // own coordinates is turned into one on the screen.
        driver.tap(homeSlot->convertToWorldSpace({homeSlot->getContentSize().width / 2, 51}));
        driver.wait(0.5f);
        ASSERT_TRUE(driver.sees("RecordPickLayer"));
        Node* tavernTune = driver.find("pick5");
        ASSERT_TRUE(tavernTune);
        // The part that starts the trial lies 60 in from the entry's right edge.
        driver.tap(tavernTune->convertToWorldSpace(
            {tavernTune->getContentSize().width - 60, tavernTune->getContentSize().height / 2}));
        driver.wait(0.3f);
    }

    static bool grants(int buff) { return TolmBuffManager::getInstance()->getBuffDataByBuffId(buff) != nullptr; }
};

TEST_F(HomeInside, TheRoomPlaysItsOwnMusicAndLeavingBringsTheTownBack) {
    // Set before entering, and different from the town's 1001, so that the two checks below can
    // tell the room's music from the town's.
    records().changeRecordData(static_cast<int>(RECORD_TYPE::Home), "1005", nullptr);
    enterHouse();
    EXPECT_EQ(held(), "1005.mp3");
    press("bound-door");
    ASSERT_TRUE(driver.until([this] { return !driver.sees("HeroHomeLayer"); }, 4));
    EXPECT_EQ(held(), "1001.mp3");
    EXPECT_FALSE(driver.sees("LockViewLayer"));
}

TEST_F(HomeInside, OneBackClosesTheScreenInFrontAndTheNextLeavesTheHouse) {
    enterHouse();
    for (const char* box : {"bound-shafa", "bound-zhuangbeitai"}) {
        press(box);
        driver.wait(1);
        // The two boxes open different screens, and either will do here.
        ASSERT_TRUE(driver.sees("HeroHomeOutSideRoomRootLayer") || driver.sees("HeroHomeInTheRoomRootLayer")) << box;
        driver.back();
        driver.wait(1);
        EXPECT_TRUE(driver.sees("HeroHomeLayer")) << "after closing what " << box << " opened";
        EXPECT_FALSE(driver.sees("HeroHomeOutSideRoomRootLayer") || driver.sees("HeroHomeInTheRoomRootLayer")) << box;
    }
    driver.back();
    ASSERT_TRUE(driver.until([this] { return !driver.sees("HeroHomeLayer"); }, 4));
}

TEST_F(HomeInside, BackLeavesTheHouseAsItsDoorDoesAndTheTownComesBackWhole) {
    // "Leave the town and return to the title?"
    const std::string leaveTown = localText(700101);
    // Looks the shopkeeper up at each call, so no pointer to him is kept across a visit.
    const auto keeperBox = [this] { return driver.find("<Shopkeeper>")->getWorldBoundingBox(); };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"the door", [this] { press("bound-door"); }},
        {"Back", [this] { driver.back(); }},
        {"Back pressed again on the way out",
         [this] {
             // The presses come 0.1 seconds apart, while the house is still being left. The
             // surplus ones must not reach the town, where Back asks whether to leave.
             for (int press = 0; press < 3; ++press) {
                 driver.back();
                 driver.wait(0.1f);
             }
         }},
    };
    enterTown();
    turnTo(Shop);
    // Measured once, before the first visit, so that a small shift on each of the three visits
    // would add up and show.
    const Rect keeper = keeperBox();
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        // From the second pass on the town still faces the smithy, where the pass before ended.
        if (town().getCurrentBuilding() != Shop) turnTo(Shop);
        tapBox("bound_level_door");
        ASSERT_TRUE(driver.until("bound-door", 5)) << driver.tree();
        driver.wait(1);
        leave();
        ASSERT_TRUE(driver.until([this] { return !driver.sees("HeroHomeLayer"); }, 4));
        driver.wait(0.5f);
        EXPECT_FALSE(driver.sees("LockViewLayer"));
        EXPECT_FALSE(driver.sees(leaveTown)) << "the town asks to leave";
        const Rect shownKeeper = keeperBox();
        // The ring comes to rest within a fraction of a point of where it stood.
        EXPECT_NEAR(shownKeeper.minX(), keeper.minX(), 1) << "the town's view";
        EXPECT_NEAR(shownKeeper.minY(), keeper.minY(), 1) << "the town's view";
        EXPECT_NEAR(shownKeeper.size.width, keeper.size.width, 1) << "the town's view";

        // A second look at the town's view: if it came back moved or scaled, the menu's outer
        // boxes could reach past the screen's sides.
        turnTo(Smithy);
        tapBox("bound_1");
        const Skeleton* menu = driver.find<PopUpMenu>();
        ASSERT_NE(menu, nullptr);
        for (const char* box : {"toucharea_left02", "toucharea_left01", "toucharea_right01", "toucharea_right02"}) {
            const Rect area = menu->getBox(box);
            // The box is in the menu's own coordinates. Only its origin is converted; its size is
            // taken as it is.
            const Rect shown{menu->convertToWorldSpace(area.origin), area.size};
            EXPECT_GE(shown.minX(), 0) << box;
            EXPECT_LE(shown.maxX(), windowSize().width) << box;
        }
        // Closes the menu, so that the next pass starts from the bare town.
        driver.back();
        driver.wait(0.5f);
    }
}

TEST_F(HomeInside, BackWhileTheDoorsLightStillRisesLeavesWithoutTheRoomOrItsGuide) {
    // Marks the room's guide as unread. Otherwise its absence at the end would prove nothing.
    DataController::setIsFinishGuide(1000054, false);
    enterTown();
    turnTo(Shop);
    const Rect keeper = driver.find("<Shopkeeper>")->getWorldBoundingBox();
    tapBox("bound_level_door");
    // Waits for the layer alone and not for the room's door, unlike enterHouse, so that Back comes
    // while the light still rises.
    ASSERT_TRUE(driver.until("HeroHomeLayer", 5));
    driver.back();
    ASSERT_TRUE(driver.until([this] { return !driver.sees("HeroHomeLayer"); }, 4));
    // Gives a guide that was put off time to appear, if leaving did not cancel it.
    driver.wait(1);
    EXPECT_FALSE(driver.sees("NoviceGuideLayer")) << "the room's guide over the town";
    EXPECT_FALSE(driver.sees("LockViewLayer"));
    EXPECT_NEAR(driver.find("<Shopkeeper>")->getWorldBoundingBox().minX(), keeper.minX(), 1) << "the town's view";
}

TEST_F(HomeInside, ACompleteSuitGrantsItsBuffUntilAPieceComesOffAndTheRackCloses) {
    for (const int piece : kEmberSuit) gain(piece);
    enterHouse();
    // The attack before anything is on display. The end of the test expects exactly this value
    // again.
    const int attack = TolmBuffManager::getInstance()->atkMinAddition;
    openRack("bound-zhuangbeitai");
    press("set1");
    // Tapping goods in the bag puts them on the card whose panel is open, so set1 has to be
    // pressed first.
    for (const int piece : kEmberSuit) tapInBag(piece);
    EXPECT_TRUE(home().findRackEntry(ROOM_TAB_SUIT_RACK, 1)->complete());
    EXPECT_FALSE(grants(kEmberAttackBuff)) << "not before the rack screen closes";
    press("back");
    EXPECT_TRUE(grants(kEmberAttackBuff));
    EXPECT_GT(TolmBuffManager::getInstance()->atkMinAddition, attack) << "the hero's attack";

    openRack("bound-zhuangbeitai");
    press("set1");
    tapInPanel(kEmberSuit[1]);
    // The piece leaves the display at the tap itself, while the buff is looked at only after the
    // rack has closed.
    EXPECT_EQ(EquipmentManager::getInstance()->getHomeSuitGoodsData(kEmberSuit[1]), nullptr);
    press("back");
    EXPECT_FALSE(grants(kEmberAttackBuff));
    EXPECT_EQ(TolmBuffManager::getInstance()->atkMinAddition, attack);
    // Two of the three pieces remain, so the suit still counts as collected although its buff is
    // gone.
    EXPECT_EQ(home().getHomeCollectSuitNumber(), 1);
}

TEST_F(HomeInside, AFirstLevelHouseHoldsOneSuitAndOneWeapon) {
    for (const int goods : {kEmberSuit[0], kEmberSuit[1], kWardenHelm, kNightFang, kGlacierAxe}) gain(goods);
    enterHouse();
    openRack("bound-zhuangbeitai");
    press("set1");
    tapInBag(kEmberSuit[0]);
    press("set1");  // closes its panel, which covers the other column
    press("set2");
    // The helm would start a second suit while the only place is taken by card 1, so it is refused
    // with a message.
    tapInBag(kWardenHelm);
    EXPECT_TRUE(driver.sees("The house holds no more suits. Raise it to collect more."));
    // Answers the message, which would otherwise stay in front of the cards pressed next.
    answer(true);
    press("set2");
    press("set1");
    // The limit counts suits, not pieces: card 1 goes from one piece to two, while card 2 stays at
    // 0.
    tapInBag(kEmberSuit[1]);
    EXPECT_EQ(home().findRackEntry(ROOM_TAB_SUIT_RACK, 1)->piecesOnDisplay(), 2) << "a started suit still grows";
    EXPECT_EQ(home().findRackEntry(ROOM_TAB_SUIT_RACK, 2)->piecesOnDisplay(), 0);

    press("ui_btn_inside_arms_01.png");
    driver.wait(1);
    press("set11");
    tapInBag(kNightFang);
    // As with the suits, the open panel is closed before the card in the other column is pressed.
    press("set11");
    press("set12");
    tapInBag(kGlacierAxe);
    EXPECT_TRUE(driver.sees("The house holds no more weapons. Raise it to collect more."));
    answer(true);
    EXPECT_EQ(home().getHomeCollectWeaponNumber(), 1);
}

TEST_F(HomeInside, TheSuitPanelClosesOnATouchEndedBesideTheListAndGivesBackAPieceDraggedOnto) {
    for (const int piece : kEmberSuit) gain(piece);
    enterHouse();
    openRack("bound-zhuangbeitai");
    press("set1");
    for (const int piece : kEmberSuit) tapInBag(piece);
    // The reference holds only while the rack screen stays open, which it does to the end of this
    // test.
    const HomeRackViewLayer& rack = *driver.find<HeroHomeInTheRoomRootLayer>()->suitRackView;
    ASSERT_TRUE(rack.selectedRecord());
    const Rect panel = rack.detailNode()->getChildren().front()->getWorldBoundingBox();
    const Rect list = driver.find<ScrollView>()->getViewRect();
    // Makes sure there is a strip that belongs to the panel but not to the list. Without it the
    // point below would not test what it should.
    ASSERT_GT(panel.maxX(), list.maxX() + 20) << "the panel of a left card reaches past the list";
    // Halfway across that strip: with the list ending at 500 and the panel at 560, x is 530.
    const Vec2 besideOnPanel{(list.maxX() + panel.maxX()) / 2, panel.centre().y};

    driver.tap(besideOnPanel);
    driver.wait(0.3f);
    EXPECT_FALSE(rack.selectedRecord()) << "a tap on the panel beside the list";

    press("set1");
    ASSERT_TRUE(rack.selectedRecord());
    // Collected after the panel was opened again, since the tap before had closed it.
    const std::vector<GoodsView*> pieces = goodsViewsIn(rack.detailNode());
    ASSERT_FALSE(pieces.empty());
    const int first = pieces.front()->getGoodsData()->goods_id;
    const Vec2 onPiece = pieces.front()->getWorldBoundingBox().centre();
    // Starts 30 above the piece's centre and ends on it. Where the touch ends decides, so the
    // piece goes back although the finger moved, and the panel stays open.
    driver.drag(onPiece + Vec2{0, 30}, onPiece);
    driver.wait(0.3f);
    EXPECT_EQ(EquipmentManager::getInstance()->getHomeSuitGoodsData(first), nullptr)
        << "a touch that moved and ends on a piece";
    ASSERT_TRUE(rack.selectedRecord());

    // The reverse case: the touch starts well inside the panel, yet its end beside the list closes
    // it.
    driver.drag(panel.centre(), besideOnPanel);
    driver.wait(0.3f);
    EXPECT_FALSE(rack.selectedRecord()) << "a touch from the panel to beside the list";
}

TEST_F(HomeInside, ThePanelsGuideAloneShowsAtOnce) {
    DataController::setIsFinishGuide(1000060, false);
    gain(kEmberSuit[0]);
    enterHouse();
    openRack("bound-zhuangbeitai");
    // The rack alone must not bring up the guide; it belongs to the panel.
    ASSERT_FALSE(driver.sees("NoviceGuideLayer"));
    // Uses driver.tap because press would wait half a second and hide a guide that comes late.
    ASSERT_TRUE(driver.tap("set1"));
    EXPECT_TRUE(driver.sees("NoviceGuideLayer")) << "as the panel opens";
}

TEST_F(HomeInside, TheRecordPlayerChoosesTheHomesTrackAndPlaysItOnClosing) {
    enterHouse();
    press("record player");
    ASSERT_TRUE(driver.sees("RecordLayer"));
    EXPECT_EQ(held(), "") << "the place is silent while the player is open";
    pickForHome();
    // Confirming closes only the picker and stores the choice. The player stays open until the tap
    // further down.
    press("confirm");
    EXPECT_FALSE(driver.sees("RecordPickLayer"));
    // Pairs of slot and track. Slot 2 is the home's and now holds 1005, the tune picked above.
    EXPECT_EQ(records().useMusics, "1,1001;2,1005;3,1005;4,1002;5,1002;6,1002;7,1003");
    driver.tap(Vec2{320, 1130});
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("RecordLayer"));
    EXPECT_EQ(held(), "1005.mp3");
}

}  // namespace

namespace {

TEST_F(HomeInside, ThePickerLeftWithoutAChoiceSilencesTheTuneOnTrialAndTheNextBackBringsBackTheHomesMusic) {
    // Differs from the 1005 that pickForHome tries, so a trial kept by mistake would be heard at
    // the end.
    records().changeRecordData(static_cast<int>(RECORD_TYPE::Home), "1002", nullptr);
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a tap beside the picker",
         [this] {
             driver.tap(Vec2{320, 1130});
         }},
        {"Back", [this] { driver.back(); }},
    };
    enterHouse();
    // Both ways end in the room with the player closed, so the second pass starts where the first
    // did.
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        press("record player");
        ASSERT_TRUE(driver.sees("RecordLayer"));
        pickForHome();
        ASSERT_EQ(held(), "1005.mp3") << "the tune on trial";
        leave();
        driver.wait(0.5f);
        EXPECT_FALSE(driver.sees("RecordPickLayer"));
        EXPECT_TRUE(driver.sees("RecordLayer"));
        EXPECT_EQ(held(), "") << "the tune on trial is silenced";
        // The first leave closed only the picker. This Back closes the player, and only then does
        // the home's music return.
        driver.back();
        driver.wait(0.5f);
        EXPECT_FALSE(driver.sees("RecordLayer"));
        EXPECT_TRUE(driver.sees("HeroHomeLayer"));
        EXPECT_EQ(held(), "1002.mp3") << "the home's own track, unchanged";
    }
}

TEST_F(HomeInside, TheHeroWalksOutAndBackToTheRackThatIsNotBeforeHim) {
    enterHouse();
    auto* room = driver.find<HeroHomeLayer>();
    press("bound-banzi");
    EXPECT_FALSE(room->isHeroRunning()) << "he stands before the weapons already";
    press("back");
    // He stands before the weapons, so the other rack makes him walk. Since press has already
    // waited half a second, the walk must last longer than that and be over within the two seconds
    // that follow.
    press("bound-zhuangbeitai");
    EXPECT_TRUE(room->isHeroRunning());
    EXPECT_FALSE(room->isHeroAtFront());
    driver.wait(2);
    EXPECT_FALSE(room->isHeroRunning());
}

TEST_F(HomeInside, WithMusicOffAPreviewOnlyChangesItsLook) {
    {
        // Lives only to the end of this block, so it covers the change of the flag and is gone
        // before the house is entered.
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setMusicFlag(false));
    }
    enterHouse();
    press("record player");
    Node* town = driver.find("place1");
    ASSERT_TRUE(town);
    const Vec2 cover = town->convertToWorldSpace({town->getContentSize().width / 2, 158});
    // The same point is tapped twice: the first tap shows the stop button, the second takes it
    // away, and no music is held in between.
    driver.tap(cover);
    driver.wait(0.3f);
    EXPECT_TRUE(driver.sees("ui_record_btn_stop.png"));
    EXPECT_EQ(held(), "") << "nothing plays";
    driver.tap(cover);
    driver.wait(0.3f);
    EXPECT_FALSE(driver.sees("ui_record_btn_stop.png"));
}

}  // namespace
