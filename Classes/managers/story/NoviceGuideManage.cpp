#include "managers/story/NoviceGuideManage.h"

#include <algorithm>

#include "foundation/DataController.h"
#include "foundation/SoleInstance.h"

using namespace engine;

NoviceGuideManage* NoviceGuideManage::getInstance() {
    return soleInstance<NoviceGuideManage>([](void* at) { new (at) NoviceGuideManage; });
}

std::vector<NoviceGuideEntity> NoviceGuideManage::getAllTaskEntityFromPlist() {
    std::vector<NoviceGuideEntity> steps;
    for (const Table entry : getTaskDictionary("guide.plist"))
        steps.push_back({entry.intKey(), entry["picId"].intOr(0), entry["locId"].intOr(0)});
    return steps;
}

NoviceGuideEntity NoviceGuideManage::findStep(int stepId) const {
    const auto found = std::ranges::find(steps_, stepId, &NoviceGuideEntity::stepId);
    return found == steps_.end() ? NoviceGuideEntity{} : *found;
}

void NoviceGuideManage::setFistGuideData() {
    for (const NoviceGuideEntity& step : getAllTaskEntityFromPlist())
        DataController::setIsFinishGuide(step.stepId, false);
}
