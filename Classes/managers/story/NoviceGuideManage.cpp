/*
 * Keeps the guide's steps and, for the time a step is shown, a mark in the key-value store.
 * noteOnScreen sets the mark and noteRead clears it, so a mark still set later means that the step
 * was shown but not read, and dueAgainIfUnread makes that step due again.
 */
#include "managers/story/NoviceGuideManage.h"

#include <algorithm>

#include "foundation/DataController.h"
#include "foundation/Setting.h"
#include "foundation/SoleInstance.h"

using namespace engine;

namespace {

/// Stored beside the steps' finished flags and flushed with them, so that the file holds both or neither.
constexpr SettingFamily<bool> kStepsOnScreen{"KEY_GUIDE_ON_SCREEN_", false, Flush::Later};

}  // namespace

NoviceGuideManage* NoviceGuideManage::getInstance() {
    return soleInstance<NoviceGuideManage>([](void* at) { new (at) NoviceGuideManage; });
}

std::vector<NoviceGuideEntity> NoviceGuideManage::getAllTaskEntityFromPlist() {
    std::vector<NoviceGuideEntity> steps;
    for (const Table entry : getTaskDictionary("guide.plist"))
        steps.push_back({entry.intKey(), entry["picId"].intOr(0), entry["locId"].intOr(0)});
    return steps;
}

// An unknown id gives a default-made entity instead of an error.
NoviceGuideEntity NoviceGuideManage::findStep(int stepId) const {
    const auto found = std::ranges::find(steps_, stepId, &NoviceGuideEntity::stepId);
    return found == steps_.end() ? NoviceGuideEntity{} : *found;
}

// Reads the steps from the plist and not from steps_, and sets them all back to unfinished.
void NoviceGuideManage::setFistGuideData() {
    for (const NoviceGuideEntity& step : getAllTaskEntityFromPlist())
        DataController::setIsFinishGuide(step.stepId, false);
}

void NoviceGuideManage::noteOnScreen(int stepId) { kStepsOnScreen.set(std::to_string(stepId), true); }

void NoviceGuideManage::noteRead(int stepId) { kStepsOnScreen.set(std::to_string(stepId), false); }

void NoviceGuideManage::dueAgainIfUnread() {
    for (const NoviceGuideEntity& step : getInstance()->steps_) {
        if (!kStepsOnScreen.get(std::to_string(step.stepId))) continue;
        DataController::setIsFinishGuide(step.stepId, false);
        // Clearing the mark makes this happen once per showing: a second call finds no mark and
        // leaves the step's finished flag alone.
        noteRead(step.stepId);
    }
}
