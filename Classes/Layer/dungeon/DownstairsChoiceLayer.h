#pragma once

#include <functional>
#include <string>

#include "Layer/common/BaseLayer.h"

/// The reward cards offered at the stairs.
class DownstairsChoiceLayer : public BaseLayer {
public:
    static DownstairsChoiceLayer* create(const std::string& rewards, int price, std::function<void()> proceed,
                                         std::function<void()> stay);
};
