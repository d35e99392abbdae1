#pragma once

#include <functional>

#include "Layer/common/SlideInUILayer.h"

/// Posted when the fishing panel hides.
inline constexpr char kExitFishingEvent[] = "EXIT_FISH_EVENT_LAYER";

/// The fishing game.
class FishPondLayer : public SlideInUILayer {
public:
    static FishPondLayer* create(std::function<void()> onClose);
};
