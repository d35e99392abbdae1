#pragma once

#include <functional>

#include "Layer/common/BaseLayer.h"

/// The tavern keeper's screen, where races are recruited.
class BarLayer : public BaseLayer {
public:
    static BarLayer* create(std::function<void()> onClose);
};
