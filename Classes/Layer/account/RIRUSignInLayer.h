#pragma once

#include "engine/scene/Layer.h"

/// The sign-in panel of one distribution channel.
class RIRUSignInLayer : public engine::Layer {
public:
    static RIRUSignInLayer* create();
};
