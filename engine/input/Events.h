#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

/// A finger on the screen, in world coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

enum class Key { None = 0, Back = 6, Enter = 10, Backspace = 7 };

/// A custom event. Its payload lives only while the event is delivered.
struct Event {
    std::string_view name;
    const void* payload = nullptr;

    /// The payload as the type it was posted with; `fallback` when there is none.
    template <class T>
    T value(T fallback = {}) const {
        return payload ? *static_cast<const T*>(payload) : fallback;
    }
};

/// A callable that takes the `Event`, or nothing.
struct EventHandler : std::function<void(const Event&)> {
    EventHandler() = default;
    template <class Callback>
    requires std::is_invocable_v<Callback&, const Event&> EventHandler(Callback callback)
        : std::function<void(const Event&)>(std::move(callback)) {}
    template <class Callback>
    requires std::is_invocable_v<Callback&> EventHandler(Callback callback)
        : std::function<void(const Event&)>([callback](const Event&) mutable { callback(); }) {}
};

/// A registration for input or events. One that belongs to a node sleeps while the node is paused and ends with it.
class Listener : public Ref {
public:
    void remove();
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// Enabled, not removed, and its node not paused.
    bool isActive() const;
    Node* getNode() const { return node_; }

private:
    friend class Dispatcher;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool removed_ = false;
};

/// Asked front to back, visible or not. Answering true from `began` claims the touch; without `began` all are claimed.
class TouchListener : public Listener {
public:
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// Whether a claimed touch stops here; read after `began` returns.
    bool swallows = false;
};

namespace events {
/// Delivered at once; handlers may post, listen and remove.
void post(std::string_view name, const void* payload = nullptr);
template <class T>
void postValue(std::string_view name, const T& value) {
    post(name, &value);
}
/// Listens until removed. Nodes use `Node::listen`.
Listener* listen(std::string name, EventHandler handler);
void removeAll(std::string_view name);
}  // namespace events

/// Where the host and the driver feed input in. One finger at a time.
namespace input {
void touchBegan(Vec2 location);
void touchMoved(Vec2 location);
void touchEnded(Vec2 location);
void touchCancelled();
/// A press and release; it goes to the active key listeners front to back, until one of them keeps it.
void keyTapped(Key key);
/// Called by a key listener: the press being delivered goes no further back.
void keepKey();
}  // namespace input

}  // namespace engine
