#pragma once

#include <functional>

#include "engine/scene/Layer.h"

/// The show for a new pet or, with pet 0, for a new level of the house.
class PetPerformLayer : public engine::Layer {
public:
    static PetPerformLayer* create(int petId, int showId, std::function<void()> onEnd);
};
