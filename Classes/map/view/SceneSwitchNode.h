#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Skeleton;
class Texture;
}  // namespace engine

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
    /// Puts some of the new floor's pictures on the card in each frame; the last shows the floor and uncovers it.
    void preparePictures();
    /// The new floor's pictures that are not on the card yet.
    static std::vector<engine::RefPtr<engine::Texture>> picturesToPrepare();
    void uncover();

    engine::Skeleton* curtain_ = nullptr;
    /// Nothing until the first frame after the floor is built has looked for them.
    std::optional<std::vector<engine::RefPtr<engine::Texture>>> unprepared_;
    /// Whether the floor changed behind the curtain: one that the save refused uncovers the floor that he stood on.
    bool floorChanged_ = false;
};
