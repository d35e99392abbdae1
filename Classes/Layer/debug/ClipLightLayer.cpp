/*
 * Draws walls from pairs of points and lays a dark veil over the screen, which a touch cuts open
 * as far as the walls allow. Setup fills the points, pairs them into segments and then thins them
 * to distinct points, in that order. A touch that begins or moves takes ray angles from those
 * points, finds the nearest wall along each ray and fans triangles out from the finger. The veil
 * is clipped by the inverse of that fan, so lifting the finger closes it again.
 */
#include "Layer/debug/ClipLightLayer.h"

#include <fmt/printf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Clipping.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DrawNode.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kDrawingZ = 100;
constexpr int kVeilZ = 101;
constexpr Color kVeilColor{0, 0, 0, 100};
constexpr float kWallRadius = 0.5f;

}  // namespace

ClipLightLayer* ClipLightLayer::create(const std::vector<Vec2>& points) {
    auto* layer = make<ClipLightLayer>();
    return layer->myInit(points) ? layer : nullptr;
}

// Given points pair up into walls; a last one without a partner is left out, so that the built-in walls keep theirs.
bool ClipLightLayer::myInit(const std::vector<Vec2>& points) {
    // Five points give 5 / 2 * 2 = 4, so the fifth is dropped.
    vertices.assign(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(points.size() / 2 * 2));
    wallNode = place(this, DrawNode::create(), {}, kDrawingZ);
    lightNode = place(this, DrawNode::create(), {}, kDrawingZ);
    // The light's triangles are clear: the veil only needs their shape, so all of it counts.
    veil = place(this, StencilClip::create(lightNode), {}, kVeilZ);
    veil->setInverted(true);
    veil->setAlphaThreshold(1);
    veil->addChild(ColorLayer::create(kVeilColor));
    place(this, sprite("light_foreground.png"), windowCentre(), 0);

    initVertexs();
    drawSegments();
    initSingleVertexs();

    TouchListener* listener = addTouchListener(true);
    listener->began = [this](const Touch& touch) {
        drawLight(touch.location);
        return true;
    };
    listener->moved = [this](const Touch& touch) { drawLight(touch.location); };
    listener->ended = [this](const Touch&) { lightNode->clear(); };
    listener->cancelled = listener->ended;
    return true;
}

void ClipLightLayer::initVertexs() {
    for (std::size_t i = 0; i + 1 < kLightWallTable.size(); i += 2)
        vertices.emplace_back(kLightWallTable[i], static_cast<float>(kLightWallTable[i + 1]) + kLightWallRise);
}

// Needs the points still in pairs, so it runs before initSingleVertexs; it appends to segments,
// and a second call would double the walls.
void ClipLightLayer::drawSegments() {
    for (std::size_t i = 0; i + 1 < vertices.size(); i += 2) {
        segments.push_back({vertices[i], vertices[i + 1]});
        wallNode->drawSegment(vertices[i], vertices[i + 1], kWallRadius, colors::kWhite);
    }
}

// From here on neighbours in vertices no longer make a wall; the points serve as targets for the
// rays.
void ClipLightLayer::initSingleVertexs() { vertices = distinctPoints(vertices); }

void ClipLightLayer::calcAngles(Vec2 light) { angles = rayAngles(vertices, light); }

void ClipLightLayer::drawLight(Vec2 light) {
    lightNode->clear();
    calcAngles(light);
    // In angle order, neighbouring hits are neighbours around the light too, which the fan of
    // triangles needs.
    std::sort(angles.begin(), angles.end());
    hits_.clear();
    for (const float angle : angles)
        if (const std::optional<Vec2> hit = nearestHit(light, angle, segments)) hits_.push_back(*hit);
    // The old light is already cleared, so with fewer than two hits the veil stays whole.
    if (hits_.size() < 2) return;
    for (std::size_t k = 0; k + 1 < hits_.size(); ++k)
        lightNode->drawTriangle(light, hits_[k], hits_[k + 1], colors::kClear);
    // Closes the circle: hits 0, 1 and 2 get triangles 0-1 and 1-2 from the loop and 2-0 here.
    lightNode->drawTriangle(light, hits_.back(), hits_.front(), colors::kClear);
}

void ClipLightLayer::onTouchesBegan(const std::vector<Touch>& touches) {
    logInfo("{}", fmt::sprintf("world map touches began: size=%lu", static_cast<unsigned long>(touches.size())));
}

void ClipLightLayer::onTouchesMoved(const std::vector<Touch>&) {}

void ClipLightLayer::onTouchesEnded(const std::vector<Touch>& touches) {
    logInfo("{}", fmt::sprintf("world map touches ended: size=%lu", static_cast<unsigned long>(touches.size())));
}

TestClipLightLayer* TestClipLightLayer::create() {
    auto* layer = make<TestClipLightLayer>();
    return layer->init() ? layer : nullptr;
}

bool TestClipLightLayer::init() { return myInit({}); }

Scene* LightScene::createScene() { return Scene::with(LightScene::create()); }

LightScene* LightScene::create() {
    auto* scene = make<LightScene>();
    return scene->init() ? scene : nullptr;
}

bool LightScene::init() {
    addChild(TestClipLightLayer::create());
    return true;
}
