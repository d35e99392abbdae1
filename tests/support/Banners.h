#pragma once

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "tests/support/driver/Sights.h"

/// A banner that drops in above the middle of the window, as it shows now: the name on an unlock popup, or else the
/// clip that it plays ("checkpoint"), and where it lies.
struct ShownBanner {
    std::string says;
    engine::Rect bounds;
};

inline std::vector<ShownBanner> bannersShown() {
    std::vector<ShownBanner> banners;
    for (const Sight& sight : lookAt(engine::runningScene())) {
        auto* banner = dynamic_cast<engine::Skeleton*>(sight.node);
        if (!sight.box.empty() || !banner || banner->describe() != "fx_checkpoint") continue;
        std::string says = banner->getCurrentAnimation(0);
        if (engine::Node* slot = banner->getSlotNode("text_achievement")) {
            for (const auto& child : slot->getChildren())
                if (auto* name = dynamic_cast<engine::Label*>(child.get())) says = name->getText();
        }
        banners.push_back({says, sight.bounds});
    }
    return banners;
}
