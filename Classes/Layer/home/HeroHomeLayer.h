#pragma once

#include <functional>

#include "Layer/common/BaseLayer.h"

/// The inside of the hero's house.
class HeroHomeLayer : public BaseLayer {
public:
    static HeroHomeLayer* create(std::function<void()> onLeave);
};
