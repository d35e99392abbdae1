#pragma once

#include "engine/scene/Node.h"

class GamePlayer;

/// Another player's hero, strolling through the town.
class HeroUserNode : public engine::Node {
public:
    static HeroUserNode* createWithData(GamePlayer* player);

    /// The touch in progress will be no tap on this hero.
    void cancelTap();
    /// How far from the ring's centre he walks.
    float getFigureY() const;
};
