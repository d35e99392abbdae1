/*
 * Delivers custom events, the touches of one finger and key presses to their listeners. Event
 * listeners are looked up by name, while those for touches and keys are gathered from the running
 * scene at each new touch or press. Each delivery walks its own copy of the list, asks isActive
 * again just before a call and holds the listener's node during it, so handlers may add and remove
 * listeners or drop nodes.
 */
#include "engine/input/Dispatcher.h"

#include <ranges>

#include "engine/scene/Director.h"
#include "engine/scene/NodeActivity.h"

namespace engine {
namespace {

/// The active listeners of one kind below `node`: what is drawn last comes first.
template <class Kind>
void gatherFrontToBack(const Node& node, std::vector<RefPtr<Kind>>& found) {
    // Children are expected in drawing order. With z-orders -1, 0 and 2 the result is the child at
    // 2, the one at 0, the node's own listeners, then the child at -1.
    const auto& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getZOrder() >= 0; ++child) gatherFrontToBack(**child, found);
    for (Listener* listener : node.getListeners()) {
        if (auto* match = dynamic_cast<Kind*>(listener); match && match->isActive()) found.emplace_back(match);
    }
    for (; child != children.rend(); ++child) gatherFrontToBack(**child, found);
}

template <class Kind>
std::vector<RefPtr<Kind>> frontToBack() {
    std::vector<RefPtr<Kind>> found;
    if (const Scene* scene = runningScene()) gatherFrontToBack(*scene, found);
    return found;
}

}  // namespace

void Listener::remove() { Dispatcher::instance().remove(*this); }
bool Listener::isActive() const { return enabled_ && !removed_ && !(node_ && node_->isPaused()); }

Dispatcher& Dispatcher::instance() {
    // Never deleted, so listeners can still be removed while static objects are destroyed at exit.
    static auto* dispatcher = new Dispatcher;
    return *dispatcher;
}

void Dispatcher::attach(Listener& listener, Node& node) {
    listener.node_ = &node;
    node.activity().listeners.emplace_back(&listener);
}

void Dispatcher::remove(Listener& listener) {
    if (std::exchange(listener.removed_, true)) return;
    // The erasures below may drop the last other references, yet the listener's name is still read
    // after the first of them.
    listener.retain();
    pool::adopt(&listener);
    if (Node* node = std::exchange(listener.node_, nullptr)) std::erase(node->activity().listeners, &listener);
    if (auto* custom = dynamic_cast<EventListener*>(&listener)) std::erase(listenersByEvent_[custom->name], custom);
}

EventListener* Dispatcher::listen(std::string name, EventHandler handler) {
    auto* listener = make<EventListener>();
    listener->name = name;
    listener->handler = std::move(handler);
    listenersByEvent_[std::move(name)].emplace_back(listener);
    return listener;
}

Dispatcher::EventListeners Dispatcher::listenersOf(std::string_view name) const {
    const auto found = listenersByEvent_.find(name);
    return found == listenersByEvent_.end() ? EventListeners{} : found->second;
}

void Dispatcher::removeAll(std::string_view name) {
    for (const auto& listener : listenersOf(name)) remove(*listener);
}

void Dispatcher::post(const Event& event) {
    for (const auto& listener : listenersOf(event.name)) {
        if (!listener->isActive()) continue;
        const RefPtr<Node> keepNode = listener->getNode();
        listener->handler(event);
    }
}

void Dispatcher::beginTouch(Vec2 location) {
    // A touch still under way is cancelled first, while touch_ still holds its last location.
    endTouch(&TouchListener::cancelled);
    touch_ = {location, location, location};
    for (const auto& listener : frontToBack<TouchListener>()) {
        if (!listener->isActive()) continue;
        const RefPtr<Node> keepNode = listener->getNode();
        // Called through a copy, because the handler may replace or clear began while it runs.
        if (const auto began = listener->began; began && !began(touch_)) continue;
        claimants_.push_back(listener);
        // If A claims without swallowing and then C claims and swallows, both follow the touch,
        // and the listeners behind C are not asked.
        if (listener->swallows) return;
    }
}

void Dispatcher::moveTouch(Vec2 location) {
    if (location == touch_.location) return;
    touch_.previous = std::exchange(touch_.location, location);
    // A removed listener stays among the claimants until the touch ends; isActive keeps it from
    // being called.
    for (const auto& listener : std::vector(claimants_)) {
        const RefPtr<Node> keepNode = listener->getNode();
        if (const auto moved = listener->moved; moved && listener->isActive()) moved(touch_);
    }
}

void Dispatcher::endTouch(std::function<void(const Touch&)> TouchListener::*handler) {
    // Emptied before anyone is told, so a handler that starts a new touch does not end this one
    // twice.
    for (const auto& listener : std::exchange(claimants_, {})) {
        const RefPtr<Node> keepNode = listener->getNode();
        if (const auto ended = listener.get()->*handler; ended && listener->isActive()) ended(touch_);
    }
}

void Dispatcher::tapKey(Key key) {
    // A keepKey called between two presses must not stop the next one.
    keyKept_ = false;
    for (const auto& listener : frontToBack<KeyListener>()) {
        const RefPtr<Node> keepNode = listener->getNode();
        if (listener->isActive()) listener->handler(key);
        if (keyKept_) break;
    }
    keyKept_ = false;
}

void events::post(std::string_view name, const void* payload) { Dispatcher::instance().post({name, payload}); }
void events::removeAll(std::string_view name) { Dispatcher::instance().removeAll(name); }

Listener* events::listen(std::string name, EventHandler handler) {
    return Dispatcher::instance().listen(std::move(name), std::move(handler));
}

void input::touchBegan(Vec2 location) { Dispatcher::instance().beginTouch(location); }
void input::touchMoved(Vec2 location) { Dispatcher::instance().moveTouch(location); }
void input::touchCancelled() { Dispatcher::instance().endTouch(&TouchListener::cancelled); }
void input::keyTapped(Key key) { Dispatcher::instance().tapKey(key); }
void input::keepKey() { Dispatcher::instance().keepKey(); }

void input::touchEnded(Vec2 location) {
    // Shows the claimants the last movement, if there was one, and gives ended the final location.
    touchMoved(location);
    Dispatcher::instance().endTouch(&TouchListener::ended);
}

}  // namespace engine
