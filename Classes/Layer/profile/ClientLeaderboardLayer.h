#pragma once

#include "engine/scene/Layer.h"

/// The ranks tab of the notice board: the leaderboards of the player and of the others.
class ClientLeaderboardLayer : public engine::Layer {
public:
    static ClientLeaderboardLayer* create();
};
