#pragma once

#include <vector>

#include "debug/LightRays.h"
#include "engine/input/Events.h"
#include "engine/scene/Layer.h"

namespace engine {
class DrawNode;
class StencilClip;
}  // namespace engine

/// A try-out of light in the dungeon: a dark veil over the screen, cut open where a light held under the finger sees,
/// as far as the walls let it. The points given at creation add walls, two points a wall, before the built-in ones.
class ClipLightLayer : public engine::Layer {
public:
    static ClipLightLayer* create(const std::vector<engine::Vec2>& points);  ///< The game never calls it.
    bool myInit(const std::vector<engine::Vec2>& points);

    /// Appends the built-in walls' ends.
    void initVertexs();
    /// Pairs the points up into walls and draws them.
    void drawSegments();
    void initSingleVertexs();
    void calcAngles(engine::Vec2 light);
    void drawLight(engine::Vec2 light);

    // Nothing registers for several fingers at once, so these are never called in play.
    void onTouchesBegan(const std::vector<engine::Touch>& touches);  ///< The game never calls it.
    void onTouchesMoved(const std::vector<engine::Touch>& touches);  ///< The game never calls it.
    void onTouchesEnded(const std::vector<engine::Touch>& touches);  ///< The game never calls it.

    engine::DrawNode* wallNode = nullptr;
    engine::DrawNode* lightNode = nullptr;
    engine::StencilClip* veil = nullptr;
    std::vector<engine::Vec2> vertices;
    std::vector<Line> segments;
    std::vector<float> angles;

private:
    /// Where the rays of the last light met the walls, in the order of their angles.
    std::vector<engine::Vec2> hits_;
};

/// The light try-out with only the built-in walls.
class TestClipLightLayer : public ClipLightLayer {
public:
    static TestClipLightLayer* create();
    bool init();
};

/// A scene that shows the light try-out.
class LightScene : public engine::Layer {
public:
    static engine::Scene* createScene();
    static LightScene* create();
    bool init();
};
