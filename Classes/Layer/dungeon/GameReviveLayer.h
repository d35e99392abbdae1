#pragma once

#include "Layer/common/BaseLayer.h"

class MonsterBase;

/// The death screen.
class GameReviveLayer : public BaseLayer {
public:
    static GameReviveLayer* create(MonsterBase* killer);
};
