#pragma once

#include "engine/scene/Node.h"

/// The chest that rewards reaching the next target floor.
class LevelRewardNode : public engine::Node {
public:
    static LevelRewardNode* create();
};
