#pragma once

#include "Layer/common/BaseLayer.h"

/// The gift for a total of purchases.
class RefillGiftPackLayer : public BaseLayer {
public:
    static RefillGiftPackLayer* create();
};
