#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Director.h"

/// The platform part may answer late. The callback returned does nothing once the scene now running has left; a scene
/// that is about to take over counts as running, since what builds it may already ask.
template <class... Arguments>
std::function<void(Arguments...)> whileSceneRuns(std::function<void(Arguments...)> callback) {
    engine::Scene* current = engine::Director::getInstance()->getNextScene();
    if (!current) current = engine::runningScene();
    if (!callback || !current) return callback;
    return [scene = engine::WeakRef(current), callback = std::move(callback)](Arguments... arguments) {
        if (scene && scene == engine::runningScene()) callback(arguments...);
    };
}
