#pragma once

#include "engine/scene/Layer.h"

/// The developers' cheat panel: rows of switches and typed values that change the game as it runs.
class NewTestHelperLayer : public engine::Layer {
public:
    static NewTestHelperLayer* create();
};
