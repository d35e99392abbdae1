#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

/// Something that the player can see: a node, or one of a skeleton's boxes.
struct Sight {
    engine::Node* node;
    /// The skeleton's box; empty for the node itself.
    std::string box;
    /// In world space, and the part of it that no window edge or clip hides.
    engine::Rect bounds;
    engine::Rect inView;
    int depth;

    /// Where a finger would go: nothing when it is all out of view.
    std::optional<engine::Vec2> touchPoint() const;
    /// One line for people.
    std::string describe() const;
};

/// What `root` shows, each parent before its children and otherwise back to front.
std::vector<Sight> lookAt(engine::Node* root);

/// What the running scene shows under a name; see `Driver`. With `inView`, only what is not wholly out of view counts,
/// as a finger can reach nothing else.
std::optional<Sight> lookFor(std::string_view name, bool inView = false);

/// Whether the node has an active touch listener, or with `swallowing` one that keeps its touches to itself.
bool takesTouches(const engine::Node& node, bool swallowing = false);

const std::string& className(const engine::Node& node);
