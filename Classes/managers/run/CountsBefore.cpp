#include "managers/run/CountsBefore.h"

#include "managers/achievements/AchievementManager.h"
#include "managers/tasks/NewTaskManager.h"

namespace {

NewTaskManager& tasks() { return *NewTaskManager::getInstance(); }

std::array<const NewTaskList*, 4> lists() {
    return {&tasks().mainTaskDatas, &tasks().branchTaskDatas, &tasks().dailyTaskDatas, &tasks().weekTaskDatas};
}

}  // namespace

CountsBefore::CountsBefore() : texts_{tasks().mainTasks, tasks().branchTasks, tasks().dailyTasks, tasks().weekTasks} {
    for (const auto& [id, entry] : AchievementManager::getInstance()->getAllAchieveEntity(false))
        achievements_.emplace_back(entry, entry->curValue, entry->changed);
    for (const NewTaskList* list : lists())
        for (const auto& task : *list) tasks_.emplace_back(task, task->progress);
}

CountsBefore::~CountsBefore() = default;

void CountsBefore::putBack() const {
    for (const auto& [entry, value, changed] : achievements_) {
        entry->curValue = value;
        entry->changed = changed;
    }
    for (const auto& [task, progress] : tasks_) task->progress = progress;
    std::tie(tasks().mainTasks, tasks().branchTasks, tasks().dailyTasks, tasks().weekTasks) = texts_;
}
