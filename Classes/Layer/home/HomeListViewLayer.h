#pragma once

#include "Layer/common/BaseLayer.h"

/// The five house levels, what each offers and which wait for the one before.
class HomeListViewLayer : public BaseLayer {
public:
    static HomeListViewLayer* create();
    bool init();
};
