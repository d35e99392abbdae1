#pragma once

#include "engine/actions/ActionRunner.h"
#include "engine/scene/Node.h"

namespace engine {

/// What a node has going on.
struct Node::Activity {
    explicit Activity(Node& node) : timers(&node, node.isPaused()) {}

    ActionRunner::Runs actions;
    Timers timers;
    std::vector<RefPtr<Listener>> listeners;
};

}  // namespace engine
