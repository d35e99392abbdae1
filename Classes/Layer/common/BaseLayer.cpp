/*
 * Wires the Back key and touches to screens. A key listener first judges whether its screen stands
 * in the running scene, then runs the handler, and last keeps a Back that was heard while
 * standing. The static helpers give nodes of other classes the same treatment. Touches need a
 * separate request and end in virtual methods.
 */
#include "Layer/common/BaseLayer.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Events.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

/// Shown on the running scene: neither closed nor hidden.
bool stands(const Node* screen) {
    // A screen that was taken off has no parent, so it is itself the top node and differs from the
    // running scene.
    const Node* node = screen;
    for (; node->getParent(); node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return node == runningScene();
}

/// `screen` hears every key; a Back that it heard while it stood goes no further back, whatever it did with it.
void hearKeys(Node* screen, std::function<void(Key)> hear) {
    screen->addKeyListener([screen, hear = std::move(hear)](Key key) {
        // Judged before the handler runs: once the handler has closed the screen this would be
        // false, and the same press would go on to the screen beneath.
        const bool front = key == Key::Back && stands(screen);
        hear(key);
        if (front) input::keepKey();
    });
}

}  // namespace

bool BaseLayer::init() {
    // A second call must not add a second listener, which would run both handlers twice for one
    // press.
    if (std::exchange(listensToKeys_, true)) return true;
    hearKeys(this, [this](Key key) {
        onKeyPressed(key);
        onKeyReleased(key);
    });
    return true;
}

void BaseLayer::onKeyPressed(Key key) {
    logInfo("BaseLayer Key with onKeyPressed {} pressed, _LAYER_ID : {} ", static_cast<int>(key), _LAYER_ID);
}

void BaseLayer::onKeyReleased(Key key) {
    logKeyReleased("BaseLayer", key);
    if (key == Key::Back) removeFromParent();
}

void BaseLayer::closeOnBack(Node* screen, std::function<void()> close) {
    hearKeys(screen, [close = std::move(close)](Key key) {
        if (key == Key::Back) close();
    });
}

void BaseLayer::staysOnBack(Node* screen) {
    hearKeys(screen, [](Key) {});
}

TouchListener* BaseLayer::listenToTouches(bool swallow, Node* at) {
    // `at` decides only where the listener sits; the handlers called are still this screen's.
    TouchListener* listener = (at ? at : this)->addTouchListener(swallow);
    listener->began = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->moved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->ended = [this](const Touch& touch) { onTouchEnded(touch); };
    listener->cancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
    return listener;
}

void BaseLayer::logKeyReleased(std::string_view className, Key key) const {
    logInfo("{} Key with onKeyReleased {} released, _LAYER_ID : {} ", className, static_cast<int>(key), _LAYER_ID);
}
