#pragma once

#include "Layer/common/BaseLayer.h"

/// Shows the privacy agreement.
class PrivacyLayer : public BaseLayer {
public:
    static PrivacyLayer* create();
};
