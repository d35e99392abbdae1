/*
 * Takes a snapshot of the counts on construction and writes it back into the live managers when
 * `putBack` is called. Destroying the object without that call leaves the counts as they are.
 */
#include "managers/run/CountsBefore.h"

#include "managers/achievements/AchievementManager.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/tasks/NewTaskManager.h"

namespace {

NewTaskManager& tasks() { return *NewTaskManager::getInstance(); }

// Points at the manager's own lists, so assigning through an element changes the manager. The
// order fixes which index of `taskLists_` belongs to which list.
std::array<NewTaskList*, 4> lists() {
    return {&tasks().mainTaskDatas, &tasks().branchTaskDatas, &tasks().dailyTaskDatas, &tasks().weekTaskDatas};
}

AdventureLicenseManager& pass() { return *AdventureLicenseManager::getInstance(); }

}  // namespace

CountsBefore::CountsBefore()
    : texts_{tasks().mainTasks, tasks().branchTasks, tasks().dailyTasks, tasks().weekTasks},
      passTasks_(pass().task),
      passTaskList_(pass().licenseTaskDatas) {
    for (const auto& [id, entry] : AchievementManager::getInstance()->getAllAchieveEntity(false))
        achievements_.emplace_back(entry, entry->curValue, entry->changed);
    for (std::size_t list = 0; list < lists().size(); ++list) {
        taskLists_[list] = *lists()[list];
        // The copied list shares its task objects with the manager, so each progress has to be
        // kept apart as a number.
        for (const auto& task : taskLists_[list]) tasks_.emplace_back(task, task->progress);
    }
}

CountsBefore::~CountsBefore() = default;

void CountsBefore::putBack() const {
    for (const auto& [entry, value, changed] : achievements_) {
        entry->curValue = value;
        entry->changed = changed;
    }
    AchievementManager::getInstance()->forgetPopupsOfGoalsNotReached();
    for (const auto& [task, progress] : tasks_) task->progress = progress;
    for (std::size_t list = 0; list < lists().size(); ++list) *lists()[list] = taskLists_[list];
    // `std::tie` binds references, so its order must match that of `texts_` in the constructor.
    std::tie(tasks().mainTasks, tasks().branchTasks, tasks().dailyTasks, tasks().weekTasks) = texts_;
    // The pass's row goes with the operation's own commit, which did not hold.
    pass().task = passTasks_;
    pass().licenseTaskDatas = passTaskList_;
}
