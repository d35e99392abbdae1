#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}
class GoodsData;

/// What a weekly box of the slot machine holds, and how many plays it still needs.
class OneArmBanditRewardPreviewLayer : public engine::Layer {
public:
    static OneArmBanditRewardPreviewLayer* create(const std::string& boxId);
    bool init(const std::string& boxId);

    /// The rows of five cells, and the height of the grid that holds them.
    static float gridHeight(int goodsCount);

private:
    engine::Sprite* paper_ = nullptr;
    bool startedOutside_ = false;
    engine::Vec2 touchStart_;
    std::vector<engine::RefPtr<GoodsData>> goods_;
};
