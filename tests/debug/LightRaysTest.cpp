#include <gmock/gmock.h>

#include "debug/LightRays.h"

using engine::Vec2;

namespace {

const Line kWall{{10, 0}, {10, 10}};

TEST(LightRays, ARayMeetsAWallAlongItsLengthAndAtBothEnds) {
    const std::tuple<Line, bool, Vec2, float> cases[] = {
        {{{0, 5}, {1, 5}}, true, {10, 5}, 10},    // straight across
        {{{0, 0}, {1, 0}}, true, {10, 0}, 10},    // at the wall's start
        {{{0, 10}, {2, 10}}, true, {10, 10}, 5},  // at its end, in units of the direction
        {{{0, 11}, {1, 11}}, false, {}, 0},       // above it
        {{{0, 5}, {-1, 5}}, false, {}, 0},        // pointing away
        {{{0, 5}, {0, 6}}, false, {}, 0},         // parallel
        {{{20, 5}, {19, 5}}, true, {10, 5}, 10},  // from the far side
    };
    for (const auto& [ray, meets, where, far] : cases) {
        Vec2 hit;
        float distance = -1;
        ASSERT_EQ(getIntersection(ray, kWall, hit, distance), meets) << ray.start.x << "," << ray.start.y;
        if (!meets) continue;
        EXPECT_EQ(hit, where);
        EXPECT_FLOAT_EQ(distance, far);
    }
}

TEST(LightRays, TheNearestWallWinsAndOfTwoAsNearTheEarlier) {
    const std::vector<Line> walls{{{20, -5}, {20, 5}}, {{10, -5}, {10, 5}}, {{10, 5}, {10, -5}}};
    EXPECT_EQ(nearestHit({0, 0}, 0, walls), Vec2(10, 0));
    // The second and third are one wall drawn both ways: the earlier of them is the one that counts.
    const std::vector<Line> crossing{{{10, -5}, {10, 5}}, {{10, 0}, {10, 8}}};
    EXPECT_EQ(nearestHit({0, 0}, 0, crossing), Vec2(10, 0));
    EXPECT_EQ(nearestHit({0, 0}, 3.14159f, walls), std::nullopt);
}

TEST(LightRays, RaysGrazeEachPointOnBothSidesAndPointsCountOnce) {
    const std::vector<Vec2> points = distinctPoints({{1, 0}, {0, 1}, {1, 0}, {0, 1}, {2, 2}});
    EXPECT_THAT(points, testing::ElementsAre(Vec2(1, 0), Vec2(0, 1), Vec2(2, 2)));
    const std::vector<float> angles = rayAngles(points, {0, 0});
    ASSERT_EQ(angles.size(), 6u);
    EXPECT_FLOAT_EQ(angles[0], -0.0001f);
    EXPECT_FLOAT_EQ(angles[1], 0.0001f);
    EXPECT_FLOAT_EQ(angles[2], 1.5707963f - 0.0001f);
    EXPECT_FLOAT_EQ(getCross({2, 3}, {5, 7}), 2 * 7 - 3 * 5);
}

TEST(LightRays, TheBuiltInWallsCloseARoomAroundFiveShapes) {
    std::vector<Line> walls;
    for (std::size_t i = 0; i < kLightWallTable.size(); i += 4)
        walls.push_back({{kLightWallTable[i], kLightWallTable[i + 1] + kLightWallRise},
                         {kLightWallTable[i + 2], kLightWallTable[i + 3] + kLightWallRise}});
    ASSERT_EQ(walls.size(), 25u);
    EXPECT_EQ(walls[0].start, Vec2(0, 860));
    EXPECT_EQ(walls[24].end, Vec2(600, 765));
    // From anywhere inside the border every direction ends on a wall.
    for (float angle = -3.1f; angle < 3.15f; angle += 0.1f)
        EXPECT_TRUE(nearestHit({420, 520}, angle, walls).has_value()) << angle;
}

}  // namespace
