#pragma once

#include "app/SceneSteps.h"

inline constexpr int kLastLoadingStep = scene_steps::kLastStep;

/// Has the rules prepare what a loading scene of this type needs at this step, from 0 to 7, and loads the sprite
/// sheets that the scene after it shows. False when the step did nothing, as the save could not be read just now.
bool runLoadingStep(LOADING_TYPE type, int step);
