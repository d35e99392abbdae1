#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace engine {
class Label;
}
class Button;

/// The button that says how many paid purchases wait to be finished, hidden while there are none; pressing it runs
/// the restore that the screen gives.
class BillhintLayer : public engine::Layer {
public:
    static BillhintLayer* create(std::function<void()> onRestore);
    bool init(std::function<void()> onRestore);

    /// Reads the count from the purchase platform again.
    void refresh();
    int count() const { return count_; }  ///< The game never calls it.

private:
    std::function<void()> onRestore_;
    Button* button_ = nullptr;
    engine::Label* countLabel_ = nullptr;
    int count_ = 0;
};
