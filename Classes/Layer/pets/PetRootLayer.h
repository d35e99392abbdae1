#pragma once

#include "Layer/common/BaseLayer.h"
#include "foundation/ScreenListeners.h"

/// The pet screen.
class PetRootLayer : public BaseLayer {
public:
    static PetRootLayer* createWithListener(PetRootLayerListener* listener);
};
