#pragma once

#include "Layer/common/BaseLayer.h"

/// The paid change of hair, eyes and mouth.
class PayFaceChange : public BaseLayer {
public:
    static PayFaceChange* create();
};
