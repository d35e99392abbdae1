#pragma once

#include "Layer/common/BaseLayer.h"

/// The gift for the first purchase.
class NewFirstPayLayer : public BaseLayer {
public:
    static NewFirstPayLayer* create();
};
