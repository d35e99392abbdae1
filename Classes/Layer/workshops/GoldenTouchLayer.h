#pragma once

#include "Layer/common/SlideInUILayer.h"

/// Gilds one piece of goods, so that it survives the return to town.
class GoldenTouchLayer : public SlideInUILayer {
public:
    static GoldenTouchLayer* create();
};
