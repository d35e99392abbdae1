#pragma once

#include "engine/scene/Layer.h"
#include "foundation/ScreenListeners.h"
#include "managers/run/RunRewards.h"

/// The screen that ends an endless run in town. Opening its one box pays the reward and returns to the normal mode.
class EndlessGameOverLayer : public engine::Layer, public BagRootLayerListener {
public:
    static EndlessGameOverLayer* create();
    bool init();

    void closeBagCallback() override { offerReward(); }

private:
    void settle();
    /// Grants the reward whole, or asks for room in the bag.
    void offerReward();
    void showReward();
    void showClearBagTips();

    EndlessReward reward_;
};
