/*
 * Gives a node its actions, timers and listeners, held in one Activity record. Adding a timer
 * creates the record through activity(), while queries, pausing and cancelling look for it first
 * and so do not allocate. Actions are started and stopped by ActionRunner, and listeners are
 * attached through Dispatcher.
 */
#include "engine/scene/NodeActivity.h"

#include <algorithm>

#include "engine/input/Dispatcher.h"

namespace engine {
namespace {

constexpr const char* kUpdateKey = "Node::update";

}  // namespace

Node::Activity& Node::activity() {
    if (!activity_) activity_ = std::make_unique<Activity>(*this);
    return *activity_;
}

void Node::pause() {
    // Set even when no record exists, so that isPaused answers correctly for a node without
    // timers.
    paused_ = true;
    if (activity_) activity_->timers.setPaused(true);
}

void Node::resume() {
    paused_ = false;
    if (activity_) activity_->timers.setPaused(false);
}

void Node::runAction(const Action& action, int tag) { ActionRunner::start(*this, action, tag); }
void Node::stopAllActions() { ActionRunner::stopAll(*this); }
int Node::getActionCount() const { return activity_ ? static_cast<int>(activity_->actions.size()) : 0; }

bool Node::hasAction(int tag) const {
    return activity_ && std::ranges::count(activity_->actions, tag, &ActionRunner::Run::tag) > 0;
}

void Node::stopActionByTag(int tag) {
    // The check comes first because the result of find is dereferenced unchecked, and it also
    // covers a missing record. Only the first run with the tag is handed over: of two tagged 7,
    // the later one is left alone.
    if (hasAction(tag)) ActionRunner::stop(**std::ranges::find(activity_->actions, tag, &ActionRunner::Run::tag));
}

void Node::scheduleUpdate() {
    // Calls the virtual update, so a subclass only overrides that; the fixed key is what
    // unscheduleUpdate cancels by.
    activity().timers.addUpdate(kUpdateKey, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }
void Node::schedule(std::string key, float interval, Tick tick) {
    schedule(std::move(key), Timing{interval}, std::move(tick));
}
void Node::schedule(std::string key, Timing timing, Tick tick) {
    activity().timers.add(std::move(key), timing, std::move(tick));
}
void Node::scheduleOnce(std::string key, float delay, Tick tick) {
    activity().timers.addOnce(std::move(key), delay, std::move(tick));
}
bool Node::isScheduled(std::string_view key) const { return activity_ && activity_->timers.has(key); }

void Node::unschedule(std::string_view key) {
    if (activity_) activity_->timers.cancel(key);
}

void Node::unscheduleAll() {
    if (activity_) activity_->timers.cancelAll();
}

TouchListener* Node::addTouchListener(bool swallows) {
    auto* listener = make<TouchListener>();
    listener->swallows = swallows;
    Dispatcher::instance().attach(*listener, *this);
    return listener;
}

Listener* Node::addKeyListener(std::function<void(Key)> handler) {
    auto* listener = make<KeyListener>();
    listener->handler = std::move(handler);
    Dispatcher::instance().attach(*listener, *this);
    return listener;
}

Listener* Node::listen(std::string eventName, EventHandler handler) {
    Listener* listener = events::listen(std::move(eventName), std::move(handler));
    Dispatcher::instance().attach(*listener, *this);
    return listener;
}

// Fetches the list anew on each pass because removal changes it; the loop ends only if remove
// takes the listener out of this list.
void Node::removeAllListeners() {
    while (!getListeners().empty()) getListeners().back()->remove();
}

const std::vector<RefPtr<Listener>>& Node::getListeners() const {
    // One shared empty list allows returning a reference without making a record. Do not keep that
    // reference: once a record exists, the listeners are in another vector.
    static const std::vector<RefPtr<Listener>> none;
    return activity_ ? activity_->listeners : none;
}

}  // namespace engine
