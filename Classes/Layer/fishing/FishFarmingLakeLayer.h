#pragma once

#include "engine/scene/Layer.h"

/// The fish and waves of the town's lake.
class FishFarmingLakeLayer : public engine::Layer {
public:
    static FishFarmingLakeLayer* create();

    /// Shows as many fish as suit the attempts left today.
    void refresh();
};
