/*
 * Tests how touches become steps, by tapping a cell and by the joystick, and what takes the
 * controls over: a long touch, confusion or a scripted walk. The hero starts in the centre of the
 * room at {7, 7}, so expected cells can be counted from there. Many checks depend on time, since
 * the first step is taken at once and later ones wait for the step time.
 */
#include "Layer/dungeon/Rocker.h"
#include "engine/input/Events.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/monsters/MonsterBase.h"
#include "tests/support/DungeonTest.h"

using namespace engine;

namespace {

TEST(RockerSectors, EdgesBelongToTheQuarterBeforeThem) {
    // The exact diagonals are what matters here: {50, 50} is still Right and one unit less across
    // is Up, while {50, -50} gives no direction at all. A finger resting on the centre reads as
    // Right.
    const std::pair<Vec2, Direction> cases[] = {
        {{0, 0}, Direction::Right}, {{50, 50}, Direction::Right}, {{49, 50}, Direction::Up},
        {{-50, 50}, Direction::Up}, {{-50, 0}, Direction::Left},  {{-50, -50}, Direction::Down},
        {{0, -9}, Direction::Down}, {{50, -50}, Direction::None},
    };
    for (const auto& [offset, direction] : cases)
        EXPECT_EQ(Rocker::directionOf(offset), direction) << offset.x << ',' << offset.y;
}

class Controls : public DungeonTest {
protected:
    Controls() { enterRoom(); }

    // Switches to the joystick, calls it up with a tap and returns where it settled, which need
    // not be the point tapped.
    Vec2 callRocker(Vec2 point) {
        useControls(OperationType::Rocker);
        driver.tap(point);
        driver.wait(0.3f);
        return driver.find<Rocker>()->getPosition();
    }
};

TEST_F(Controls, ATapWalksOneCellPerStepTimeAndTheFloorFollows) {
    tapCell({10, 7});
    EXPECT_EQ(hero().getVec(), Vec2(8, 7)) << "the first step is taken at once";
    driver.wait(0.3f);
    EXPECT_EQ(hero().getVec(), Vec2(9, 7));
    driver.wait(1);
    EXPECT_EQ(hero().getVec(), Vec2(10, 7));
    EXPECT_EQ(hero().getHeroStatus(), HERO_STATUS::Free);
    EXPECT_LT(pointOf({10, 7}).distance(windowCentre()), 1);
}

TEST_F(Controls, AWalkSurvivesATapOnAWallButNotOneOnTheHero) {
    map().updateTile({6, 8}, TileType::Wall, true);
    tapCell({7, 3});
    // The wall cannot be walked to, so this tap is ignored and the walk to {7, 3} goes on.
    tapCell({6, 8});
    driver.wait(2);
    EXPECT_EQ(hero().getVec(), Vec2(7, 3));

    tapCell({7, 7});
    // One step of the way back has been taken by now, so stopping leaves the hero at {7, 4}.
    tapCell(hero().getVec());
    driver.wait(2);
    EXPECT_EQ(hero().getVec(), Vec2(7, 4));
}

TEST_F(Controls, AFingerThatRestsForTwoSecondsTapsNothing) {
    driver.hold(pointOf({9, 7}), 2.2f);
    driver.wait(1);
    EXPECT_EQ(hero().getVec(), kRoomCentre);
    EXPECT_FALSE(driver.sees("fx_map_point"));
}

TEST_F(Controls, TheJoystickComesToTheFingerSteersWhileHeldAndVanishes) {
    // The point tapped is too near the edge, so both coordinates are moved inwards until the
    // joystick fits.
    EXPECT_EQ(callRocker({20, 230}), Vec2(140, 240));
    // 181 above the centre is just out of reach: nobody walks, but the joystick follows to where
    // the finger was lifted. The 180 used next is still within reach and steers.
    driver.hold({140, 240 + 181}, 1);
    EXPECT_EQ(hero().getVec(), kRoomCentre);
    const Vec2 centre = driver.find<Rocker>()->getPosition();
    EXPECT_EQ(centre, Vec2(140, 421)) << "lifted beyond its reach";

    driver.wait(0.3f);
    driver.hold(centre + Vec2{180, 0}, 0.7f);
    driver.wait(1);
    // Steps at about 0, 0.3 and 0.6 seconds fit into the 0.7 held, three cells in all.
    EXPECT_EQ(hero().getVec(), Vec2(10, 7));
    EXPECT_EQ(hero().getHeroStatus(), HERO_STATUS::Free);
    driver.wait(4.5f);
    EXPECT_EQ(driver.find<Rocker>(), nullptr);
}

TEST_F(Controls, LongFramesDoNotHurryTheSteps) {
    const Vec2 centre = callRocker({320, 300});
    input::touchBegan(centre + Vec2{0, 80});
    driver.step();
    ASSERT_EQ(hero().getVec(), Vec2(7, 8));
    // A frame of 0.1 seconds counts for only part of its length: the second step comes with the
    // eighth such frame, where full counting would have brought it by the third or fourth.
    for (int frame = 0; frame < 7; ++frame) Director::getInstance()->step(0.1f);
    EXPECT_EQ(hero().getVec(), Vec2(7, 8));
    Director::getInstance()->step(0.1f);
    EXPECT_EQ(hero().getVec(), Vec2(7, 9));
}

TEST_F(Controls, ALongTouchDescribesAMonsterAndStartsNoFight) {
    putMonster({9, 7});
    driver.wait(0.5f);
    driver.hold(pointOf({9, 7}), 0.6f);
    EXPECT_TRUE(driver.sees("MonsterBoxLayer"));
    driver.wait(1);
    EXPECT_EQ(hero().getVec(), kRoomCentre);
}

TEST_F(Controls, ConfusionPutsAReversedJoystickInPlaceOfTappingUntilItEnds) {
    constexpr int kConfusionTrap = 11011;
    map().getTileDataAtCoord({8, 7})->triggerObjectDatas.push_back(map().getTriggerObjectDataWithID(kConfusionTrap));
    // The trap was added to the tile's data after the room was entered, so the run must be told to
    // build it for this cell.
    run().rebuildTraps({map().getTileDataAtCoord({8, 7})});
    step(Direction::Right);
    driver.wait(1);
    ASSERT_TRUE(hero().judgeConfuse());
    ASSERT_EQ(screen().getUiLayer()->getOperationType(), OperationType::ConfusedClick);

    step(Direction::Up);
    // Up leads down, from row 7 to row 6, since confusion reverses the joystick.
    EXPECT_EQ(hero().getVec(), Vec2(8, 6));
    // Four more steps make five with the one above, enough for the confusion to end and tapping to
    // return.
    for (int cells = 1; cells < 5; ++cells) step(Direction::Right);
    EXPECT_EQ(screen().getUiLayer()->getOperationType(), OperationType::Click);
}

TEST_F(Controls, AnOrderWalksTheHeroWhileTheControlsAreClosed) {
    screen().getUiLayer()->close();
    // With the controls closed this tap must do nothing; the order that follows still moves the
    // hero, and to a different cell.
    tapCell({9, 7});
    screen().getUiLayer()->gotoPosition({7, 9}, 0.5f);
    driver.wait(2);
    EXPECT_EQ(hero().getVec(), Vec2(7, 9));
}

}  // namespace
