#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the window, placed by its bottom left corner and scaled about its centre.
class Layer : public Node {
public:
    Layer();
    static Layer* create() { return make<Layer>(); }

    /// A layer that leaves the scene lets its pictures go once the next drawing has shown that nothing left on view
    /// uses them.
    void onExit() override;
};

/// The root of what the director shows.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
    /// A scene that holds just `content`.
    static Scene* with(Node* content);
};

}  // namespace engine
