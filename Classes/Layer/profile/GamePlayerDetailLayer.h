#pragma once

#include "Layer/common/BaseLayer.h"

class GamePlayer;

/// Another player's public profile: hero, values and worn pieces.
class GamePlayerDetailLayer : public BaseLayer {
public:
    static GamePlayerDetailLayer* create();
    static GamePlayerDetailLayer* create(GamePlayer* player);
};
