#pragma once

#include <functional>

#include "engine/render/Sprite.h"

namespace engine {

/// A box that a tap ticks or unticks; anchored at its centre and as large as its background. It lets the touch go on
/// to what lies behind, so that a list it stands in still scrolls, and a touch that moved away ticks nothing.
class CheckBox : public Node {
public:
    static CheckBox* create(Sprite* background, Sprite* tick);

    CheckBox(Sprite* background, Sprite* tick);

    /// Shows the tick; tells no one.
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    /// After each tap that changed the state.
    void setOnChanged(std::function<void(bool)> callback) { onChanged_ = std::move(callback); }

private:
    Sprite* tick_;
    std::function<void(bool)> onChanged_;
    bool selected_ = false;
    bool touchEnabled_ = true;
};

}  // namespace engine
