#pragma once

#include "engine/scene/Layer.h"

/// The slot machine.
class OneArmBanditLayer : public engine::Layer {
public:
    static OneArmBanditLayer* create();
};
