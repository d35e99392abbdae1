#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {
class Skeleton;
}

/// Covers the screen, builds the next floor behind the cover, uncovers it and releases the hero.
class SceneSwitchNode : public engine::Node {
public:
    static SceneSwitchNode* create();
    ~SceneSwitchNode() override;

    void start();

private:
    /// Replaces the curtain by one that plays this clip.
    void playCurtain(std::string_view clip, std::function<void()> onEnd);
    void switchFloor();
    void uncover();

    engine::Skeleton* curtain_ = nullptr;
};
