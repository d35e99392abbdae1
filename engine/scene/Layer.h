#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the window, placed by its bottom left corner and scaled about its centre.
class Layer : public Node {
public:
    Layer();
    static Layer* create() { return make<Layer>(); }
};

/// The root of what the director shows.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
    /// A scene that holds just `content`.
    static Scene* with(Node* content);
};

}  // namespace engine
