#pragma once

#include "Layer/common/SlideInUILayer.h"

/// The shop that takes dream crystals.
class DLShopLayer : public SlideInUILayer {
public:
    static DLShopLayer* create();
};
