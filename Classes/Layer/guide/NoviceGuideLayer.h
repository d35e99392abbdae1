#pragma once

#include <functional>

#include "Layer/common/BaseLayer.h"

/// The overlay that points a novice at one thing on the screen.
class NoviceGuideLayer : public BaseLayer {
public:
    /// Unless `keepRunning`, the rest of the scene stands still while the step is shown.
    static NoviceGuideLayer* create(int step, engine::Vec2 position, std::function<void()> onClose = {},
                                    bool keepRunning = false);
    void show();

private:
    std::function<void()> onClose_;
};
