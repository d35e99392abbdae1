#include "Layer/debug/ClipLightLayer.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

class LightScenes : public GameTest {
protected:
    /// The picture's colour at a point of the design, whose y counts upwards.
    static Color at(const Image& picture, Vec2 point) {
        return picture.at(static_cast<int>(point.x), picture.getHeight() - 1 - static_cast<int>(point.y));
    }
    static int brightness(Color color) { return color.r + color.g + color.b; }
};

constexpr Vec2 kLight{420, 700};
constexpr Vec2 kNearLight{400, 690};
/// Behind the shape between (100, 650) and (200, 810), as seen from the light.
constexpr Vec2 kInShadow{60, 722};
/// Outside the border of the walls, which ends at a height of 500.
constexpr Vec2 kBelowTheRoom{320, 300};

TEST_F(LightScenes, TheVeilOpensWhereTheLightSeesWhileAFingerIsDownAndClosesWhenItLifts) {
    driver.show(LightScene::createScene());
    const Image veiled = driver.picture();

    driver.press(kLight);
    const Image lit = driver.picture();
    EXPECT_GT(brightness(at(lit, kNearLight)), brightness(at(veiled, kNearLight)) + 30);
    EXPECT_EQ(at(lit, kInShadow), at(veiled, kInShadow));
    EXPECT_EQ(at(lit, kBelowTheRoom), at(veiled, kBelowTheRoom));

    driver.lift();
    const Image after = driver.picture();
    EXPECT_EQ(at(after, kNearLight), at(veiled, kNearLight));
}

TEST_F(LightScenes, GivenPointsMakeWallsBeforeTheBuiltInOnes) {
    auto* layer = ClipLightLayer::create({{300, 600}, {340, 640}});
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->segments.size(), 26u);
    EXPECT_EQ(layer->segments[0].start, Vec2(300, 600));
    EXPECT_EQ(layer->segments[0].end, Vec2(340, 640));
    EXPECT_EQ(layer->segments[1].start, Vec2(0, 860));
    // The border's and the shapes' corners count once each: 4 + 4 + 3 + 4 + 3 + 4 + 3, and the two given.
    EXPECT_EQ(layer->vertices.size(), 27u);

    // A point without a partner makes no wall and leaves the built-in walls as they are.
    auto* odd = ClipLightLayer::create({{1, 1}});
    ASSERT_EQ(odd->segments.size(), 25u);
    EXPECT_EQ(odd->segments[0].start, Vec2(0, 860));
}

}  // namespace
