#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Layer.h"

/// The base of screens and popups: the Back key closes it unless it decides otherwise. One press goes to the front
/// screen alone: the first open screen, front to back, that hears it keeps it, whether it closes on it or stays, so
/// nothing beneath a screen ever acts on the press that it was given. A hidden screen lets the key go on.
class BaseLayer : public engine::Layer {
public:
    /// Starts listening to keys. A screen's own `init` calls it, unless the screen wants no keys at all.
    bool init();

    virtual void onKeyPressed(engine::Key key);
    virtual void onKeyReleased(engine::Key key);

    /// For a screen that is no `BaseLayer`: the Back key runs `close`.
    static void closeOnBack(engine::Node* screen, std::function<void()> close);
    /// For a screen that has no Back of its own and stays open on it: the key stops there.
    static void staysOnBack(engine::Node* screen);

    // Called once the screen has asked for them with `listenToTouches`.
    virtual bool onTouchBegan(const engine::Touch&) { return true; }
    virtual void onTouchMoved(const engine::Touch&) {}
    virtual void onTouchEnded(const engine::Touch&) {}
    virtual void onTouchCancelled(const engine::Touch&) {}

    /// Tells screens apart in the log.
    std::string _LAYER_ID;

protected:
    /// Touches arrive in the turn of `at`, a node of this screen, or else of the screen itself.
    engine::TouchListener* listenToTouches(bool swallow, engine::Node* at = nullptr);
    void logKeyReleased(std::string_view className, engine::Key key) const;

private:
    bool listensToKeys_ = false;
};
