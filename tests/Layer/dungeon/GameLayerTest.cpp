/*
 * Drives the dungeon screen through taps, steps and waits, and checks how its parts move, cover
 * one another and hand control back to the hero. The fixture enters a room with the hero at cell
 * (7, 7), and the coordinates in the tests count from there. Floor, background, camera, haze and
 * goods popup are read from the live screen, so the waits matter: each gives an animation time to
 * end, or catches it halfway. Several tests end with a step or a status check, because a screen
 * that closes but keeps the hero held would otherwise pass.
 */
#include "Layer/common/FightWording.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/dungeon/CameraLayer.h"
#include "Layer/dungeon/GameHazeLayer.h"
#include "Layer/goods/GoodsDetailBox.h"
#include "data/EquipmentData.h"
#include "foundation/DataController.h"
#include "map/view/MapBackgroundLayer.h"
#include "map/view/MapLayer.h"
#include "roles/buffs/TolmBuffManager.h"
#include "tests/support/DungeonTest.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

class DungeonScreen : public DungeonTest {
protected:
    DungeonScreen() { enterRoom(); }
    static CameraLayer& camera() { return *CameraLayer::getInstance(); }
};

// One step to the right shifts the floor 80 units to the left, while the background shifts 56,
// which is 0.7 of that. Both are measured as differences, so the starting positions do not matter.
TEST_F(DungeonScreen, TheBackgroundFollowsTheFloorAtADistance) {
    const Vec2 floorBefore = screen().getMapLayer()->getPosition();
    const Vec2 backgroundBefore = screen().getBackgroundLayer()->getPosition();
    step(Direction::Right);
    EXPECT_NEAR(screen().getMapLayer()->getPositionX() - floorBefore.x, -80, 0.1f);
    EXPECT_NEAR(screen().getBackgroundLayer()->getPositionX() - backgroundBefore.x, -56, 0.1f);
}

TEST_F(DungeonScreen, TheQuitBoxHoldsTheRunStillAndOpensOverNoOtherScreen) {
    // The tap sends the hero on a walk of four cells, from (7, 7) to (7, 11). Back comes at once,
    // so he finishes the first cell and stands at (7, 8) for as long as the question is open.
    tapCell({7, 11});
    driver.back();
    driver.wait(2);
    EXPECT_EQ(hero().getVec(), Vec2(7, 8));
    // The second Back closes the question, and the interrupted walk goes on to its goal without
    // another tap.
    driver.back();
    EXPECT_FALSE(driver.sees("TipsLayer"));
    driver.wait(2);
    EXPECT_EQ(hero().getVec(), Vec2(7, 11));

    // A bare layer is enough to stand for any other screen: the first Back is spent on it, and
    // only the next one reaches the run and asks.
    auto* service = make<BaseLayer>();
    service->init();
    present(service);
    driver.step();
    driver.back();
    EXPECT_FALSE(driver.sees("TipsLayer"));
    driver.back();
    EXPECT_TRUE(driver.sees("TipsLayer"));
}

TEST_F(DungeonScreen, TheStairsButtonOffersTheStoredCardsToAFreeHero) {
    EXPECT_FALSE(driver.sees("ui_btn_downstairs.png"));
    putStairs({9, 9});
    step(Direction::Up);
    // The cards are stored before the button is tapped, as pairs of id and count. They must come
    // through unchanged, since closing the choice takes nothing.
    DataController::setNextTolmRewardIDs("93001,5;93002,1");
    ASSERT_TRUE(driver.tap("ui_btn_downstairs.png"));
    ASSERT_TRUE(driver.until("DownstairsChoiceLayer"));
    EXPECT_EQ(hero().getHeroStatus(), HERO_STATUS::Held);
    driver.wait(1);
    driver.back();
    EXPECT_TRUE(untilStatus(HERO_STATUS::Free, 2));
    EXPECT_FALSE(driver.sees("TipsLayer"));
    EXPECT_EQ(DataController::getNextTolmRewardIDs(), "93001,5;93002,1");
}

// The button outlasts the sight of the stairs. From (7, 7) the stairs at (12, 7) are five cells
// off; two steps right bring them within three, and three steps left put the hero at (6, 7), six
// cells off, with the button still shown. A resumed run has to restore that, not work it out from
// the distance.
TEST_F(DungeonScreen, AContinuedFloorShowsTheStairsButtonThatItShowed) {
    putStairs({12, 7});
    ASSERT_FALSE(driver.sees("ui_btn_downstairs.png")) << "five cells off, the stairs are not seen";
    step(Direction::Right);
    step(Direction::Right);
    ASSERT_TRUE(driver.sees("ui_btn_downstairs.png"));
    for (int steps = 0; steps < 3; ++steps) step(Direction::Left);
    ASSERT_TRUE(driver.sees("ui_btn_downstairs.png"));

    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    killAndResume();
    ASSERT_TRUE(untilStatus(HERO_STATUS::Free));
    EXPECT_EQ(hero().getVec(), Vec2(6, 7));
    EXPECT_TRUE(driver.sees("ui_btn_downstairs.png"));
    ASSERT_TRUE(driver.tap("ui_btn_downstairs.png"));
    ASSERT_TRUE(driver.until(TipsLayer::kOkPicture)) << "he is asked whether to leave the floor";
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    EXPECT_TRUE(driver.until([] { return game().getCurrentFloor() == 2; }));
}

// The dungeon screen stops running while the bag is open, and the status bar has to be its child
// again afterwards. The last step shows that the hero obeys once more.
TEST_F(DungeonScreen, TheBagTakesTheBarsAndGivesThemBack) {
    ASSERT_TRUE(driver.tap("ui_icon_package.png"));
    ASSERT_TRUE(driver.until("BagRootLayer"));
    EXPECT_FALSE(screen().isRunning());
    driver.wait(1);
    driver.back();
    driver.wait(1);
    ASSERT_TRUE(screen().isRunning());
    EXPECT_EQ(driver.find("GameStatusLayer")->getParent(), &screen());
    step(Direction::Left);
    EXPECT_EQ(hero().getVec(), Vec2(6, 7));
}

// A timed shake runs its follow-up action and settles within a hundredth of a unit. An endless one
// is still off its place after three seconds, and stopping it must put the holder back exactly at
// zero.
TEST_F(DungeonScreen, AShakeEndsWhereItBeganAndAnEndlessOneWhenStopped) {
    const Node* holder = screen().getMapHolder();
    bool followedUp = false;
    camera().shakeCameraEffect(2, 10, act::call([&] { followedUp = true; }));
    driver.wait(0.5f);
    EXPECT_TRUE(followedUp);
    EXPECT_LT(holder->getPosition().length(), 0.01f);

    camera().shakeCameraEffect(CameraLayer::kEndless, 10);
    driver.wait(3);
    EXPECT_GT(holder->getPosition().length(), 1);
    camera().stopCameraEffect();
    driver.wait(0.1f);
    EXPECT_EQ(holder->getPosition(), Vec2());
}

TEST_F(DungeonScreen, TheCameraVisitsTheBossBehindBarsAndThenReleasesTheHero) {
    const Vec2 target{10, 11};
    // The hero is made to wait first, so that his becoming free later proves that the camera's
    // return released him.
    hero().toWaiting();
    camera().moveCameraToBoss(map().convertCoordToMapPosition(target), 1, 0);
    driver.wait(3);
    EXPECT_LT(pointOf(target).distance(windowCentre()), 1);
    // The tap itself succeeds, since the button is still there to be found, but the bar that
    // covers it keeps the bag from opening.
    ASSERT_TRUE(driver.tap("ui_icon_package.png"));
    EXPECT_FALSE(driver.sees("BagRootLayer")) << "it lies under the bottom bar";

    ASSERT_TRUE(untilStatus(HERO_STATUS::Free, 5));
    EXPECT_LT(pointOf(kRoomCentre).distance(windowCentre()), 1);
    EXPECT_TRUE(DataController::getIsPlayingBossBGM());
    driver.wait(1);
    EXPECT_TRUE(camera().getChildren().empty());
}

TEST_F(DungeonScreen, TheHazeFlashesNowAndThenAndTightensOnlyOnce) {
    GameHazeLayer& haze = *screen().getHazeLayer();
    // The cast relies on the shadow being the first child of the haze.
    auto* shadow = static_cast<Skeleton*>(haze.getChildren().front().get());
    ASSERT_TRUE(driver.until([=] { return shadow->getCurrentAnimation(0) == "fx-shadow2"; }, 15));
    driver.wait(1);
    EXPECT_EQ(shadow->getCurrentAnimation(0), "fx-shadow1");
    EXPECT_EQ(shadow->getScaleX(), 1);

    haze.showViewReduce();
    // The repeated call must add nothing: the shadow and a single tightening make two children,
    // and removing the tightening leaves one.
    haze.showViewReduce();
    driver.wait(3);
    EXPECT_EQ(haze.getChildren().size(), 2u);
    haze.removeViewReduce();
    driver.wait(1);
    EXPECT_EQ(haze.getChildren().size(), 1u);
}

}  // namespace

namespace {

TEST_F(DungeonScreen, TheFoundGoodsShowBothMainValuesWhateverTheyAre) {
    // The cases hold plain pointers, so these references keep the pieces alive through the loop.
    const RefPtr<EquipmentData> greaves = EquipmentData::create(TOLM_MODE_NORMAL, 40000, false, false);
    const RefPtr<EquipmentData> sword = EquipmentData::create(TOLM_MODE_NORMAL, 10000, false, false);
    sword->atk_min = sword->atk_max = 0;
    struct Case {
        EquipmentData* piece;
        int defence, hp;
        std::string first, second;
    };
    const Case cases[] = {
        {greaves.get(), 4, 0, defenceLine(4), healthLine(0)},
        {greaves.get(), 0, 16, defenceLine(0), healthLine(16)},
        {sword.get(), 0, 0, attackLine(0), GoodsDetailBox::getAttackSpeed(sword->speed)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // The greaves serve two cases, so both values are set anew each time: 4 and 0, then 0 and
        // 16. A zero must still be written out as a line.
        c.piece->defence = c.defence;
        c.piece->hp = c.hp;
        screen().showGoodsLayerWithGoods(c.piece, false);
        driver.wait(0.5f);
        const Node* first = driver.find(c.first);
        const Node* second = driver.find(c.second);
        ASSERT_TRUE(first && second) << driver.tree();
        EXPECT_EQ(static_cast<const Label*>(first)->getText(), c.first);
        // Y grows upwards, so the larger value means that the first line stands above the second.
        EXPECT_GT(first->getWorldBoundingBox().minY(), second->getWorldBoundingBox().minY());
    }
}

}  // namespace
