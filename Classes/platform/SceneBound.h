#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Director.h"

/// The platform part may answer late. The callback returned does nothing once the scene now running has left.
template <class... Arguments>
std::function<void(Arguments...)> whileSceneRuns(std::function<void(Arguments...)> callback) {
    if (!callback || !engine::runningScene()) return callback;
    return [scene = engine::WeakRef(engine::runningScene()), callback = std::move(callback)](Arguments... arguments) {
        if (scene && scene == engine::runningScene()) callback(arguments...);
    };
}
