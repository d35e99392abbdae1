/*
 * Runs actions on nodes of the fixture's scene and checks the position, rotation, opacity or trace
 * they leave. The actions advance as a test calls `frames`, so each test picks its own steps:
 * short frames to sample the middle of an action, one long frame to make it carry time over.
 * Expected values follow from the durations and the seconds stepped.
 */
#include "tests/engine/StageTest.h"

using namespace engine;
using ActionsTest = StageTest;

TEST_F(ActionsTest, EveryEasingEndsExactlyOnTarget) {
    const Action move = act::moveTo(0.37f, {33.3f, -7.1f});
    for (const Action& action : {move, act::easeIn(move, 3), act::easeOut(move, 3), act::easeInOut(move, 2),
                                 act::easeSineIn(move), act::easeSineOut(move), act::easeSineInOut(move),
                                 act::easeExponentialOut(move), act::jumpTo(0.37f, {33.3f, -7.1f}, 50, 2)}) {
        Node* node = addNode();
        // The start lies far from the target, so an end computed as start plus difference could be
        // rounded off -7.1 and fail the exact comparison.
        node->setPosition(0.1f, 900);
        node->runAction(action);
        frames(23);
        EXPECT_EQ(node->getPosition(), Vec2(33.3f, -7.1f));
        EXPECT_EQ(node->getActionCount(), 0);
    }
}

TEST_F(ActionsTest, ASequenceCarriesLeftoverTimeAndOutlivesItsNodesRemoval) {
    Node* node = addNode();
    node->runAction(
        act::sequence({act::delay(0.25f), act::moveBy(1, {100, 0}), act::removeSelf(), act::call(note("after"))}));
    // The 0.5 s use up the delay of 0.25 s and leave 0.25 s for the one-second move, a quarter of
    // 100.
    frames(1, 0.5f);
    EXPECT_NEAR(node->getPositionX(), 25, 0.01);
    frames(1, 5);
    EXPECT_EQ(trace, "after");
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(ActionsTest, OverlappingMovesAddUp) {
    Node* node = addNode();
    node->runAction(act::moveBy(0.5f, {100, 0}));
    node->runAction(act::moveBy(1, {10, 50}));
    frames(60);
    EXPECT_LT(node->getPosition().distance({110, 50}), 0.01);
}

TEST_F(ActionsTest, RotateToFoldsTheStartAndCorrectsTheTurnByOneWholeTurnAtMost) {
    struct Case {
        float start, target, halfway, end;
    };
    // The start first loses its whole turns, then a difference of more than half a turn is
    // corrected by 360. From -33 to -1914 the difference -1881 becomes -1521, which ends at -1554;
    // 400 folds to 40, and the 360 left to go become 0.
    const Case cases[] = {{0, 90, 45, 90},      {0, 270, -45, -90},     {0, -270, 45, 90},  {0, 1800, 720, 1440},
                          {350, 10, 360, 370},  {-720, 0, 0, 0},        {400, 400, 40, 40}, {-33, -1914, -793.5, -1554},
                          {360, 720, 180, 360}, {-400, -100, -70, -100}};
    for (const Case& row : cases) {
        Node* node = addNode();
        node->setRotation(row.start);
        node->runAction(act::rotateTo(0.1f, row.target));
        frames(3);
        EXPECT_NEAR(node->getRotation(), row.halfway, 0.5) << row.start << " to " << row.target;
        frames(3);
        EXPECT_FLOAT_EQ(node->getRotation(), row.end) << row.start << " to " << row.target;
    }
}

TEST_F(ActionsTest, ARepeatedRotateToOfTwoTurnsMakesOneTurnARound) {
    Node* node = addNode();
    node->runAction(act::repeatForever(act::rotateTo(2, 720)));
    frames(60);
    EXPECT_NEAR(node->getRotation(), 180, 0.5);
    frames(90);
    EXPECT_NEAR(node->getRotation(), 90, 0.5) << "the second round starts again from no turn at all";
}

TEST_F(ActionsTest, RepeatsLoseNoRoundInALongFrameAndStopByTag) {
    scene->runAction(act::repeat(act::after(0.1f, note("r")), 3));
    scene->runAction(act::repeatForever(act::after(0.25f, note("f"))), 7);
    // This one frame owes three rounds to the first action and four of 0.25 s to the second.
    frames(1, 1);
    scene->stopActionByTag(7);
    frames(1, 1);
    EXPECT_EQ(trace, "rrrffff");
}

TEST_F(ActionsTest, ASpawnRunsEachPartOnceOnItsOwnTarget) {
    Node* other = addNode();
    scene->runAction(
        act::spawn({act::call(note("once")), act::targeted(other, act::fadeOut(0.1f)), act::blink(0.5f, 2)}));
    frames(30);
    EXPECT_EQ(trace, "once");
    EXPECT_EQ(other->getOpacity(), 0);
    EXPECT_TRUE(scene->isVisible());
}
