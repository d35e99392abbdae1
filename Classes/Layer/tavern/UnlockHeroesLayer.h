#pragma once

#include "Layer/common/BaseLayer.h"

class RaceData;

/// Presents a race that has just been recruited.
class UnlockHeroesLayer : public BaseLayer {
public:
    static UnlockHeroesLayer* create(RaceData* race);
};
