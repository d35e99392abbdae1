#pragma once

#include "engine/scene/Layer.h"

/// The frame of the monster-card screens.
class MonsterCardRootLayer : public engine::Layer {
public:
    static MonsterCardRootLayer* create();
};
