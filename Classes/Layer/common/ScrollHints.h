#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

/// The two arrows that tell on which side of a vertical list more is hidden. Either may be absent.
struct ScrollHints {
    /// The usual small arrows.
    static ScrollHints placeOn(engine::Node* parent, engine::Vec2 upAt, engine::Vec2 downAt);

    void follow(const engine::ScrollView& list) const;

    engine::Node* upArrow = nullptr;    ///< more lies above
    engine::Node* downArrow = nullptr;  ///< more lies below
};
