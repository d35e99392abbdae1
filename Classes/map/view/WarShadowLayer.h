#pragma once

#include "engine/scene/Layer.h"

/// The fog of war over a minimap.
class WarShadowLayer : public engine::Layer {
public:
    /// Moves the window of the small minimap's fog to a cell and repaints it.
    void setCenteralCoordinate(engine::Vec2 coord);
};
