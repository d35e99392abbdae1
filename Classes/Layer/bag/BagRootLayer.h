#pragma once

#include "Layer/common/BaseLayer.h"
#include "Layer/common/ScreenListeners.h"

/// The bag screen.
class BagRootLayer : public BaseLayer {
public:
    static BagRootLayer* createWithListener(BagRootLayerListener* listener);
};
