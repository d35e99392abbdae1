/*
 * Brings the four task lists in line with the configuration and the player's progress. Each list
 * exists twice: as text of joined entries, which is what the row stores, and as records that
 * screens read. An update adds entries to the text first, then `rebuild` makes the records from
 * it, and new entries get their starting counts last. The single updates change memory only;
 * `updateNewTaskDatas` runs them and then saves once for all of them.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Events.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/tasks/NewTaskManager.h"
#include "managers/tasks/TaskRules.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace {

/// Below this the server time has never been heard, and the daily and weekly lists stay as they are.
constexpr long long kNoServerTime = 1400000000;

bool contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

TaskDefinitions NewTaskManager::getTasksValueMapByType(NewTaskData::NewTaskType type) const {
    const int unlocked = game().getUnlockDifficulty(TOLM_MODE_NORMAL);
    const int score = task_rules::progressScore(unlocked, game().getMaxFloor(TOLM_MODE_NORMAL, unlocked));
    const std::vector<std::string> doneMain = task_rules::readIds(completedMainTasks);
    const std::vector<std::string> doneBranch = task_rules::readIds(completedBranchTasks);

    TaskDefinitions candidates;
    for (const engine::Table keys : taskConfig) {
        const std::string& id = keys.key();
        if (keys["type"].asInt() != type) continue;
        if (!task_rules::windowCovers(keys["layerLimit"].asString(), score)) continue;
        // Completed main and branch tasks are filtered out, while daily and weekly tasks may come
        // back in a later cycle. Tasks that already stand in a list are not filtered here; callers
        // that must avoid a duplicate check for themselves.
        if (type == NewTaskData::Main && contains(doneMain, id)) continue;
        if (type == NewTaskData::Branch) {
            if (contains(doneBranch, id)) continue;
            const std::string predecessor = keys["predecessorID"].asString();
            // An empty predecessor or "0" means that the task stands alone. A task with
            // predecessor "12" is admitted once "12" is among the completed branch tasks.
            if (!predecessor.empty() && predecessor != "0" && !contains(doneBranch, predecessor)) continue;
        }
        candidates.push_back({id, keys});
    }
    // Ids are compared as numbers, so "9" comes before "10". The main list takes the first
    // candidate and relies on this order.
    std::ranges::sort(candidates, {}, [](const TaskDefinition& task) { return toInt(task.taskID); });
    return candidates;
}

// Copies only what the configuration knows. The id, the progress and the collected mark belong to
// the stored entry, and `rebuild` sets them afterwards.
std::shared_ptr<NewTaskData> NewTaskManager::setNewTaskData(const TaskDefinition& definition) const {
    const engine::Table& keys = definition.keys;
    auto task = std::make_shared<NewTaskData>();
    task->type = keys["type"].asInt();
    task->quantity = keys["quantity"].asInt();
    task->des = keys["des"].asString();
    task->quality = keys["quality"].asInt();
    task->taskTarget = keys["taskTarget"].asInt();
    task->Rewards = keys["Rewards"].asString();
    task->targetID = keys["targetID"].asString();
    task->taskMode = keys["taskMode"].asInt();
    return task;
}

// The text is the source: progress that stands only in a record and was not written to the text is
// lost here. The records are new objects, so one that a screen kept from before is no longer the
// one in the list.
void NewTaskManager::rebuild(NewTaskData::NewTaskType type) {
    NewTaskList& records = recordsOf(type);
    records.clear();
    for (const task_rules::Entry& entry : task_rules::readEntries(textOf(type))) {
        const engine::Table keys = taskConfig[entry.id];
        if (!keys) {
            engine::logError("task.plist: no task {} for a stored entry", entry.id);
            continue;
        }
        std::shared_ptr<NewTaskData> task = setNewTaskData({entry.id, keys});
        task->taskID = entry.id;
        task->progress = entry.progress;
        // Main and branch entries carry only their id and count that matter.
        if (type == NewTaskData::Daily || type == NewTaskData::Week) task->received = entry.received;
        records.push_back(task);
    }
}

void NewTaskManager::updateOrCreateMainTaskDatas() {
    bool created = false;
    // A main task is chosen only when the list is empty, and only one. With tasks 1 and 2
    // completed and 3 and 4 admitted, the text becomes "3;0".
    if (mainTasks.empty()) {
        const TaskDefinitions candidates = getTasksValueMapByType(NewTaskData::Main);
        if (!candidates.empty()) {
            mainTasks = candidates.front().taskID + ";0";
            created = true;
        }
    }
    rebuild(NewTaskData::Main);
    if (created) refreshTaskCompletionProgress(NewTaskData::Main, mainTaskDatas);
}

// Unlike the main list, this one takes every admitted task at once. Entries already there keep
// their progress: "4;2" with task 7 newly admitted becomes "4;2,7;0".
void NewTaskManager::updateOrCreateBranchTaskDatas() {
    std::vector<std::string> present;
    for (const task_rules::Entry& entry : task_rules::readEntries(branchTasks)) present.push_back(entry.id);
    bool created = false;
    for (const TaskDefinition& candidate : getTasksValueMapByType(NewTaskData::Branch)) {
        if (contains(present, candidate.taskID)) continue;
        if (!branchTasks.empty()) branchTasks += ",";
        branchTasks += candidate.taskID + ";0";
        present.push_back(candidate.taskID);
        created = true;
    }
    rebuild(NewTaskData::Branch);
    if (created) refreshTaskCompletionProgress(NewTaskData::Branch, branchTaskDatas);
}

void NewTaskManager::updateOrCreateCycleTaskDatas(NewTaskData::NewTaskType type) {
    const bool daily = type == NewTaskData::Daily;
    const long long now = DataController::getNetworkTime();
    if (now <= kNoServerTime) return;

    std::string& list = textOf(type);
    std::string& resetTime = daily ? dailyTaskResetTime : weekTaskResetTime;
    const long long stored = toLong(resetTime);
    const bool renewed =
        daily ? DataController::isAfterOneDayCross12PM(stored, now) : DataController::notInTheSameWeek(stored, now);
    // The reset time moves only together with the clearing, so it marks the start of the current
    // cycle and not the last call.
    if (renewed) {
        list.clear();
        resetTime = GameController::ltos(now);
    }

    bool created = false;
    // A list can be empty without a renewal too, for instance after its only task was replaced and
    // nothing was left to draw; it is then drawn again up to its limit.
    if (list.empty()) {
        for (const TaskDefinition& drawn :
             randomCycleTaskDatas(daily ? dailyTaskLimit : weekTaskLimit, getTasksValueMapByType(type), false)) {
            if (!list.empty()) list += ",";
            list += drawn.taskID + ";0;0";
            created = true;
        }
    }
    rebuild(type);
    if (created) refreshTaskCompletionProgress(type, recordsOf(type));
    // Posted after the rebuild, so that listeners find the new records.
    if (renewed) {
        engine::events::post(kNewTaskLayerRefreshEvent);
        engine::events::post(kRefreshNewTaskPanelEvent);
    }
}

void NewTaskManager::updateOrCreateDailyTaskDatas() { updateOrCreateCycleTaskDatas(NewTaskData::Daily); }

void NewTaskManager::updateOrCreateWeekTaskDatas() { updateOrCreateCycleTaskDatas(NewTaskData::Week); }

bool NewTaskManager::updateNewTaskDatas() {
    updateOrCreateMainTaskDatas();
    updateOrCreateBranchTaskDatas();
    updateOrCreateDailyTaskDatas();
    updateOrCreateWeekTaskDatas();
    return saveCycle::keptOrTold([this] { return commitDataToDB(); });
}
