#pragma once

#include <functional>

#include "engine/scene/Node.h"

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
