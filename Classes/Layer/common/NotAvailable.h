#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "foundation/Notices.h"

/// Makes a screen whose feature is not built say "Not available yet" once it is in a scene. When the player has read
/// that, the screen removes itself and runs `onClose`.
void showNotAvailable(engine::Node* screen, std::function<void()> onClose = {});

/// The whole `create` of such a screen.
template <class Screen>
Screen* notAvailable(std::function<void()> onClose = {}) {
    Screen* screen = engine::make<Screen>();
    showNotAvailable(screen, std::move(onClose));
    return screen;
}

/// The same for a slide-in screen, whose opener is told that it was dismissed.
template <class Screen>
Screen* notAvailableService(std::function<void()> onClose = {}) {
    Screen* screen = engine::make<Screen>();
    screen->SlideInUILayer::init();
    showNotAvailable(screen, [screen, onClose = std::move(onClose)] {
        if (onClose) onClose();
        screen->cancel();
    });
    return screen;
}
