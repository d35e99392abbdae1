#pragma once

#include "Layer/common/BaseLayer.h"
#include "managers/home/HomeManager.h"

enum HOUSE_OUT_SIDE_TYPE : int {
    OUT_SIDE_UNLOCK = 1,
    OUT_SIDE_CONSTRUCTION = 2,
    OUT_SIDE_APPEARANCE = 3,
    OUT_SIDE_FURNITURE = 4
};

/// The screen on which the house is unlocked, built up and decorated.
class HeroHomeOutSideRoomRootLayer : public BaseLayer {
public:
    static HeroHomeOutSideRoomRootLayer* create(HOUSE_OUT_SIDE_TYPE tab, ROMM_FURNITURE_TYPE furniture);
};
