#pragma once

#include "Layer/common/SlideInUILayer.h"

/// Hires the explorer.
class ExplorerLayer : public SlideInUILayer {
public:
    static ExplorerLayer* create();
};
