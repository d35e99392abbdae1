#pragma once

#include "engine/scene/Layer.h"

/// The map of the pets' expeditions.
class PetExploreLayer : public engine::Layer {
public:
    static PetExploreLayer* create();
};
