#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

/// The light that grows under a finger on the title. Its mask cuts a hole into the upper background and its glow is
/// the hole's rim, so the two always move as one.
class TitleLight {
public:
    TitleLight(engine::Sprite* mask, engine::Sprite* glow);

    void growAt(engine::Vec2 point);
    void selScaleToSmall();

private:
    /// The scale at which the light covers the window two and a half times over.
    float fullScale() const;
    bool coreContains(engine::Vec2 point) const;
    void run(const engine::Action& action);

    engine::Sprite* lightMask;
    engine::Sprite* lightGlow;
    /// Set on every touch: how long the growth takes, and the scale it grows to.
    float growDuration;
    float growScale;
};
