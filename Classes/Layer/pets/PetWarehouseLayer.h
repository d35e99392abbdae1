#pragma once

#include "engine/scene/Layer.h"

/// The roster of all pets.
class PetWarehouseLayer : public engine::Layer {
public:
    static PetWarehouseLayer* create();
};
