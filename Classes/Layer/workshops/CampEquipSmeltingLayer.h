#pragma once

#include "Layer/common/SlideInUILayer.h"

/// The smelting screen.
class CampEquipSmeltingLayer : public SlideInUILayer {
public:
    static CampEquipSmeltingLayer* create();
};
