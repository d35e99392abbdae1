#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"

/// What buying the pass would still bring on its paid track, its price, and the button that buys it.
class AdventureRewardPreviewLayer : public engine::Layer, public engine::ScrollViewDelegate {
public:
    /// `rewardText` holds the goods and counts in the pass's form: "goods;count,goods;count".
    static AdventureRewardPreviewLayer* create(std::string rewardText);
    AdventureRewardPreviewLayer();

    bool init(std::string rewardText);
    void initView();

private:
    void buildGoodsList();
    void buildPrice();
    void buy();

    engine::Node* panel = nullptr;
    std::string rewardText_;
};
