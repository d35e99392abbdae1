#pragma once

#include "Layer/common/SlideInUILayer.h"

enum class SmithType { Remodel = 0, Strengthen = 1 };

/// The smithy screen.
class CampSmithLayer : public SlideInUILayer {
public:
    static CampSmithLayer* create(SmithType type);
};
