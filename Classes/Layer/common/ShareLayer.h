#pragma once

#include "engine/scene/Layer.h"

/// The share button, in the middle of this layer's lower edge.
class ShareLayer : public engine::Layer {
public:
    static ShareLayer* create() { return engine::makeWithInit<ShareLayer>(); }
    bool init();
};
