#pragma once

#include <memory>
#include <vector>

#include "engine/actions/Actions.h"

namespace engine {

/// Plays the actions of all nodes. Game code goes through `Node::runAction`.
class ActionRunner {
public:
    struct Run {
        /// Null once stopped.
        Node* node;
        Action action;
        int tag;
        Action::Performance performance;
        double elapsed = 0;
    };
    using Runs = std::vector<std::shared_ptr<Run>>;

    static void start(Node& node, const Action& action, int tag);
    static void stop(Run& run);
    static void stopAll(Node& node);
    static std::size_t count();
    /// Advances the `due` oldest actions, so that those started in this frame wait for the next; drops stopped ones.
    static void advance(float seconds, std::size_t due);
};

}  // namespace engine
