#pragma once

#include "foundation/DataController.h"
#include "managers/story/NoviceGuideManage.h"

/// A guide step stops the whole scene, so tests of other things play a player who has seen them all.
inline void finishEveryGuideStep() {
    for (const NoviceGuideEntity& step : NoviceGuideManage::getAllTaskEntityFromPlist())
        DataController::setIsFinishGuide(step.stepId, true);
}
