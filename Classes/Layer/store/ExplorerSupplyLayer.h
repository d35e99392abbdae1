#pragma once

#include <functional>

#include "Layer/common/BaseLayer.h"

/// The screen of the explorer supply.
class ExplorerSupplyLayer : public BaseLayer {
public:
    static ExplorerSupplyLayer* create(std::function<void()> onClose);
};
