#pragma once

#include <functional>

#include "foundation/DataController.h"
#include "foundation/Screens.h"

/// The steps of the novice guide that the bag and its tabs show.
enum class BagGuide {
    SkillPoints = 1000013,
    NewTier = 1000015,
    FullBag = 1000018,
    RunesInSkillTab = 1000031,
    RunesOfSkill = 1000032,
    RuneButton = 1000033,
    CloudSave = 1000041,
};

inline bool isDue(BagGuide step) { return !DataController::getIsFinishGuide(static_cast<int>(step)); }

/// Shows a step unless the player has seen it.
inline void showGuide(BagGuide step, engine::Vec2 point, std::function<void()> onClose = {}) {
    if (isDue(step)) screens().showGuide(static_cast<int>(step), point, std::move(onClose), false);
}
