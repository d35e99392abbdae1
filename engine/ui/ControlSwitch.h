#pragma once

#include <functional>

#include "engine/render/Sprite.h"

namespace engine {

class Label;
class StencilClip;

/// An on/off switch: the "on" and "off" grounds with the thumb between them slide under a mask, which shows the half
/// that is in force. A tap flips it. Anchored at its centre and as large as the mask.
class ControlSwitch : public Node {
public:
    /// The labels may be null.
    static ControlSwitch* create(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Label* onLabel = nullptr,
                                 Label* offLabel = nullptr);

    ControlSwitch(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Label* onLabel, Label* offLabel);

    /// Moves the thumb; tells no one.
    void setOn(bool on);
    bool isOn() const { return on_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// After each tap, with the new state.
    void setOnValueChanged(std::function<void(bool)> callback) { onValueChanged_ = std::move(callback); }

private:
    Node* track_;
    float thumbWidth_;
    std::function<void(bool)> onValueChanged_;
    bool on_ = false;
    bool enabled_ = true;
};

}  // namespace engine
