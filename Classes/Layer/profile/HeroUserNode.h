#pragma once

#include "engine/scene/Node.h"

class GamePlayer;

/// Another player's hero, strolling through the town.
class HeroUserNode : public engine::Node {
public:
    static HeroUserNode* createWithData(GamePlayer* player);
};
