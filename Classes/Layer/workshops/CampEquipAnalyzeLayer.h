#pragma once

#include "Layer/common/SlideInUILayer.h"

/// The screen that breaks equipment down.
class CampEquipAnalyzeLayer : public SlideInUILayer {
public:
    static CampEquipAnalyzeLayer* create();
};
