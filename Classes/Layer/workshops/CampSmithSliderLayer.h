#pragma once

#include <functional>

#include "Layer/common/BaseLayer.h"

namespace engine {
class Label;
}
class GoodsData;

/// Asks how many blessings of a stack go into a strengthening. The Back key is left to the smithy behind it.
class CampSmithSliderLayer : public BaseLayer {
public:
    using Confirm = std::function<void(int count)>;
    using Cancel = std::function<void()>;

    static CampSmithSliderLayer* create(GoodsData* blessings, int baseRate, Confirm confirm, Cancel cancel);
    bool init(GoodsData* blessings, int baseRate, Confirm confirm, Cancel cancel);

private:
    void buildHeading(GoodsData* blessings, int baseRate);
    void buildSlider(int maximum);
    void setCount(int count);

    engine::Node* panel_ = nullptr;
    engine::Label* countLabel_ = nullptr;
    engine::Label* bonusLabel_ = nullptr;
    int count_ = 1;
};
