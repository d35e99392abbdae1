#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"

/// A story text shown line by line on black. A tap closes it and calls back.
class BlackTextLayer : public engine::Layer {
public:
    static BlackTextLayer* create(std::function<void(bool)> callback, const std::string& textId,
                                  const std::string& promptId, bool fadeIn, bool fadeOut, float fadeInSeconds);
};
