#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {
class Slider;
}

/// A slider that reports whole numbers.
class CommonControlSliderCell : public engine::Node {
public:
    /// The name under which `GameController::createControlSlider` holds its cell.
    static constexpr const char* kName = "ccsCell";

    static CommonControlSliderCell* create(int min, int max, std::function<void(int)> onValue);
    CommonControlSliderCell();
    bool init(int min, int max);

    engine::Slider* getSlider() const { return slider_; }

private:
    void onControlSlider(float value);

    std::function<void(int)> onValue_;
    engine::Slider* slider_ = nullptr;
};
