#pragma once

#include "Layer/common/BaseLayer.h"

/// The costume screen.
class FashionLayer : public BaseLayer {
public:
    static FashionLayer* create();
};
