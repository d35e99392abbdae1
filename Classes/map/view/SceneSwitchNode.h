#pragma once

#include "engine/scene/Node.h"

/// Covers the screen, builds the next floor behind the cover, uncovers it and releases the hero.
class SceneSwitchNode : public engine::Node {
public:
    static SceneSwitchNode* create();

    void start();
};
