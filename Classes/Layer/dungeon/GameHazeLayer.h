#pragma once

#include "engine/scene/Layer.h"

/// The shadow around the hero's field of view.
class GameHazeLayer : public engine::Layer {
public:
    static GameHazeLayer* create();

    /// Lifts the shadow for a moment.
    void runISeeDeadPeople();
    void showViewReduce();
    void removeViewReduce();
};
