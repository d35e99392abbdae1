#pragma once

#include "Layer/common/SlideInUILayer.h"

/// The dungeon merchant's shop.
class TolmShopLayer : public SlideInUILayer {
public:
    static TolmShopLayer* create();
};
