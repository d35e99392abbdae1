#pragma once

#include <array>
#include <vector>

#include "engine/scene/Layer.h"

/// Marks a block of floor cells, without its corners, as those that may be picked.
class HighlightGridLayer : public engine::Layer {
public:
    static HighlightGridLayer* create(engine::Size cells, engine::Vec2 centre);
    HighlightGridLayer(engine::Size cells, engine::Vec2 centre);
    ~HighlightGridLayer() override;

    /// Refuses the cell under a point of the window.
    void blinkDisableAt(engine::Vec2 point);

private:
    std::vector<engine::Node*> cells_;
    std::array<engine::Node*, 2> refusalMarks_;
};
