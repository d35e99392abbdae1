#pragma once

#include "engine/scene/Layer.h"

/// The daily spin wheel.
class SpinnerLayer : public engine::Layer {
public:
    static SpinnerLayer* create();
    static void dropTable();
};
