/*
 * Holds the listeners of custom events by name and the claimants of the current touch; other
 * listeners for touches and keys are found through the running scene when input arrives.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/input/Events.h"

namespace engine {

struct KeyListener : Listener {
    std::function<void(Key)> handler;
};

struct EventListener : Listener {
    // The key under which remove looks for the listener, so it must not change after listen.
    std::string name;
    EventHandler handler;
};

/// Knows all listeners and delivers to them. Game code goes through `Node`, `events` and `input`.
class Dispatcher {
public:
    static Dispatcher& instance();

    void attach(Listener& listener, Node& node);
    void remove(Listener& listener);
    EventListener* listen(std::string name, EventHandler handler);
    void removeAll(std::string_view name);
    void post(const Event& event);

    void beginTouch(Vec2 location);
    void moveTouch(Vec2 location);
    void endTouch(std::function<void(const Touch&)> TouchListener::*handler);
    void tapKey(Key key);
    void keepKey() { keyKept_ = true; }

private:
    using EventListeners = std::vector<RefPtr<EventListener>>;

    EventListeners listenersOf(std::string_view name) const;

    std::map<std::string, EventListeners, std::less<>> listenersByEvent_;
    Touch touch_;
    // Chosen when the touch begins; its moves and its end go to them alone.
    std::vector<RefPtr<TouchListener>> claimants_;
    bool keyKept_ = false;
};

}  // namespace engine
