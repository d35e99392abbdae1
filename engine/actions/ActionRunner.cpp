/*
 * Keeps a run for each action being played, listed both with its node and in one global list in
 * order of starting. Stopping a run only clears its node; `advance` removes it from the global
 * list afterwards.
 */
#include "engine/actions/ActionRunner.h"

#include "engine/scene/NodeActivity.h"

namespace engine {
namespace {

/// Sixty frames must make a second although a frame's length is rounded.
constexpr double kTolerance = 1e-5;

ActionRunner::Runs& allRuns() {
    // Never freed, so the list is still there for nodes destroyed during program exit.
    static auto* runs = new ActionRunner::Runs;
    return *runs;
}

void advanceRun(ActionRunner::Run& run, float seconds) {
    if (!run.node || run.node->isPaused()) return;
    // The performance may remove the node from its parent; this reference keeps it alive until the
    // run is dealt with.
    const RefPtr<Node> keepNode = run.node;
    run.elapsed += seconds;
    const bool ends = run.elapsed + kTolerance >= run.action.getDuration();
    run.performance(ends ? run.action.getDuration() : static_cast<float>(run.elapsed + kTolerance));
    if (ends) ActionRunner::stop(run);
}

}  // namespace

void ActionRunner::start(Node& node, const Action& action, int tag) {
    const auto run = std::make_shared<Run>(&node, action, tag, action.start(node));
    node.activity().actions.push_back(run);
    allRuns().push_back(run);
}

void ActionRunner::stop(Run& run) {
    if (Node* node = std::exchange(run.node, nullptr)) {
        std::erase_if(node->activity().actions, [&run](const auto& other) { return other.get() == &run; });
    }
}

void ActionRunner::stopAll(Node& node) {
    if (!node.activity_) return;
    for (const auto& run : std::exchange(node.activity_->actions, {})) run->node = nullptr;
}

std::size_t ActionRunner::count() { return allRuns().size(); }

void ActionRunner::advance(float seconds, std::size_t due) {
    // Callbacks may start actions and so grow the list, hence the index in place of iterators.
    // Nothing is erased during the loop, so positions hold; `due` must not exceed the list's size.
    Runs& runs = allRuns();
    for (std::size_t i = 0; i < due; ++i) advanceRun(*runs[i], seconds);

    Runs stopped;  // Destroyed last: a callback's captures may own nodes that stop or start actions as they go.
    for (auto& run : runs) {
        if (!run->node) stopped.push_back(std::move(run));
    }
    std::erase(runs, nullptr);
}

}  // namespace engine
