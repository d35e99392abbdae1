#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Skeleton;
}

/// The shadow around the hero's field of view.
class GameHazeLayer : public engine::Layer {
public:
    static GameHazeLayer* create();

    /// Lifts the shadow for a moment.
    void runISeeDeadPeople();
    /// The tighter shadow of a darkness trap.
    void showViewReduce();
    void removeViewReduce();

private:
    void initHeroLight();
    void runShadowNormal();
    /// Flashes once, and plans the next flash.
    void runShadow();
    void planFlash();
    engine::Skeleton* addShadow();

    engine::Skeleton* haze_ = nullptr;
    engine::Skeleton* reducedView_ = nullptr;
};
