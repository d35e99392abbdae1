#pragma once

#include "Layer/common/BaseLayer.h"

/// The adventure pass screen.
class AdventureLicenseLayer : public BaseLayer {
public:
    static AdventureLicenseLayer* create();
};
