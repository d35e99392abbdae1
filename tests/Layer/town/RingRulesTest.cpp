/*
 * Checks the town ring's arithmetic on plain angles and marks, with no town or window: where a
 * released drag comes to rest, which way round the ring turns or a walker goes, and where the
 * guidepost points.
 */
#include "Layer/town/RingRules.h"

#include <gtest/gtest.h>

#include "Layer/town/TownsRootLayer.h"

using enum TOWNS_BUILDING;

TEST(RingRules, AFlickMovesOneBuildingAndASlowDragGoesToTheNearest) {
    // Neighbours rest 60 degrees apart. A flick must pass 10 degrees and then moves one building
    // however far it went: -130 gives the Shop, while the same slow drag gives the nearest, the
    // Smithy at -120. Halfway goes to the lower angle, so -30 gives the Shop but 30 stays at the
    // Gate.
    const struct {
        TOWNS_BUILDING current;
        float rotation, drag;
        bool quick;
        TOWNS_BUILDING expected;
    } cases[] = {
        {Gate, -11, -11, true, Shop},  {Gate, 11, 11, true, Crack},     {Crack, -311, -11, true, Gate},
        {Gate, -10, -10, true, Gate},  {Gate, -130, -130, true, Shop},  {Gate, -130, -130, false, Smithy},
        {Gate, -29, -29, false, Gate}, {Gate, -30, -30, false, Shop},   {Gate, 30, 30, false, Gate},
        {Gate, 31, 31, false, Crack},  {Crack, -330, -30, false, Gate}, {Shop, 335, 35, false, Gate},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ring::buildingOnRelease(c.current, c.rotation, c.drag, c.quick), c.expected) << c.rotation;
}

TEST(RingRules, TheGateIsReachedTheShortWayAcrossTheSeam) {
    // The Gate rests at 0 and at each full turn: from -320 it is 40 degrees to -360, but 320 to 0.
    EXPECT_EQ(ring::springTarget(Gate, Crack, -320), -360);
    EXPECT_EQ(ring::springTarget(Gate, Crack, 40), 0);
    EXPECT_EQ(ring::springTarget(Gate, Shop, 320), 360);
    EXPECT_EQ(ring::springTarget(Gate, Shop, -40), 0);
    EXPECT_EQ(ring::springTarget(Gate, Gate, 359.97f), 360);
    EXPECT_EQ(ring::springTarget(Crack, Gate, 20), 60);
    EXPECT_EQ(ring::springTarget(Shop, Gate, -20), -60);
}

TEST(RingRules, AWalkerTakesTheShorterWay) {
    EXPECT_EQ(ring::compareDegree(0, 20), ring::Heading::Right);
    EXPECT_EQ(ring::compareDegree(0, 350), ring::Heading::Left);
    EXPECT_EQ(ring::compareDegree(350, 0), ring::Heading::Right);
    // Half a degree apart counts as arrived, as do -180 and 180, which are the same direction.
    EXPECT_EQ(ring::compareDegree(10, 10.5f), ring::Heading::Arrived);
    EXPECT_EQ(ring::compareDegree(-180, 180), ring::Heading::Arrived);
}

TEST(RingRules, TheGuidepostPointsToTheNearestOtherMark) {
    const auto pointing = [](std::vector<std::string> entries, TOWNS_BUILDING current) {
        const auto post = ring::guidepostFor(entries, current);
        return post ? (post->pointsRight ? "right " : "left ") + post->state : "none";
    };
    EXPECT_EQ(pointing({}, Gate), "none");
    // The current building's own mark is ignored, and with marks equally near on both sides the
    // right one wins, as with 1 and 5 seen from the Gate.
    EXPECT_EQ(pointing({"2|receive"}, Smithy), "none");
    EXPECT_EQ(pointing({"2|receive", "5|complete"}, Gate), "left complete");
    EXPECT_EQ(pointing({"1|receive", "5|complete"}, Gate), "right receive");
    EXPECT_EQ(pointing({"5|complete", "1|receive"}, Crack), "right receive");
    EXPECT_EQ(pointing({"5|dailyComplete"}, Smithy), "left dailyComplete");
}
