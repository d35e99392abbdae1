#pragma once

#include "engine/scene/Node.h"

/// A story page lying on a floor.
class DramaObject : public engine::Node {
public:
    /// Opens the page and collects it.
    void trigger();

    engine::Vec2 coordinate;  ///< Its cell on the floor.
};
