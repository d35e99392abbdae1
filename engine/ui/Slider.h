#pragma once

#include <functional>

#include "engine/render/Sprite.h"

namespace engine {

/// A thumb dragged along a track; anchored at its centre and as large as the background.
class Slider : public Node {
public:
    static Slider* create(Sprite* background, Sprite* progress, Sprite* thumb);

    Slider(Sprite* background, Sprite* progress, Sprite* thumb);

    /// 0 to 1 at first. Sets the value again, so that it lies in the range.
    void setRange(float minimum, float maximum);
    float getMinimum() const { return minimum_; }
    float getMaximum() const { return maximum_; }
    /// Clamps, and reports the value even when it has not changed.
    void setValue(float value);
    float getValue() const { return value_; }
    void setOnValueChanged(std::function<void(float)> callback) { onValueChanged_ = std::move(callback); }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    void dragTo(Vec2 worldPoint);

    Sprite* progress_;
    Sprite* thumb_;
    Rect fullProgress_;
    std::function<void(float)> onValueChanged_;
    float minimum_ = 0;
    float maximum_ = 1;
    float value_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
