#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Texture;
struct SkeletonData;
}  // namespace engine

/// Pictures and figures loaded before the screen that shows them, held until it is up: between two screens the engine
/// lets go of what nothing holds.
struct LoadedAhead {
    void picture(const std::string& file);
    void figure(const std::string& stem, float scale = 1);
    /// The sheet's picture, which the sheet finds when it is added.
    void sheet(const std::string& file);

    std::vector<engine::RefPtr<engine::Texture>> pictures;
    std::vector<std::shared_ptr<const engine::SkeletonData>> figures;
};

/// What the way to the title shows and needs no save for: the logo's, the loading screen's and the title's pictures,
/// figures and letters, and the pictures of other sheets on the way, loaded while the save's page key is derived.
namespace title_ahead {

/// Loads them as the screens would under these search paths, which the launch installs only once the save is open,
/// with the pictures of these sheets, which others show on the way, and holds them. Engine thread.
void load(const std::vector<std::string>& searchPaths, const std::vector<std::string>& sheets);
/// Lets them go, once the title stands with what it opens as it enters.
void release();

}  // namespace title_ahead
