/*
 * Carries out what the player does with the tasks: replacing a daily or weekly one, collecting a
 * reward, reading a description. Changes are written to a list's text, from which the records are
 * then rebuilt, so a record held from before such a call may no longer be in the list. Collecting
 * runs from `receiveNewTaskRewards` through the grant of the reward to `markCollected`, which
 * saves the mark and the achievement in one transaction.
 */
#include <algorithm>

#include "foundation/Answers.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/inventory/MultifunctionControlManager.h"
#include "managers/tasks/NewTaskManager.h"
#include "managers/tasks/TaskRules.h"
#include "roles/monsters/MonsterManager.h"
#include "state/StoredManager.h"

namespace {

// Target kinds that the descriptions tell apart
constexpr int kKillClass = 1, kKillMonster = 2, kFloorsEntered = 4, kDeepestFloor = 5, kStrengthenedPieces = 7,
              kChests = 12;

// Id 0 stands for "no text" in the task rules' answers.
std::string textOrEmpty(int id) { return id ? localText(id) : std::string(); }

std::string monsterName(const NewTaskData& task) {
    // Only the four difficulties have monster tables; other filters name no monster.
    if (task.taskMode < TOLM_DIFFICULTY_NORMAL || task.taskMode > TOLM_DIFFICULTY_PURGATORY) return {};
    // The target id goes through a number and back, so that the lookup uses its plain decimal form
    // as the key.
    const engine::Table monster = MonsterManager::getMonsterDictionary(
        TOLM_MODE_NORMAL, static_cast<TOLM_DIFFICULTY>(task.taskMode))[std::to_string(toInt(task.targetID))];
    return monster ? localText(monster["name"].asString()) : std::string();
}

}  // namespace

// Draws the replacement and moves the luck counter, but takes no coupons itself. The new entry
// takes the place of the old one, and the other entries keep their order and state.
std::shared_ptr<NewTaskData> NewTaskManager::refreshDailyOrWeekTaskData(const std::string& taskID,
                                                                        NewTaskData::NewTaskType type) {
    if (type != NewTaskData::Daily && type != NewTaskData::Week) return nullptr;
    int& lucky = type == NewTaskData::Daily ? dailyTaskLucky : weekTaskLucky;
    // Decided before the counter is raised, because the check already counts the coming
    // replacement. Eight ordinary replacements bring the counter from 0 to 8; the ninth finds 8 +
    // 1 >= 9 and is the lucky one.
    const bool guaranteed = nextReplacementIsLucky(lucky);
    ++lucky;

    TaskDefinitions pool = getTasksValueMapByType(type);
    const std::vector<task_rules::Entry> entries = task_rules::readEntries(textOf(type));
    // Everything now in the list leaves the pool, the task being replaced included. So the draw
    // can neither bring a duplicate nor hand back the task the player wanted rid of.
    for (const task_rules::Entry& entry : entries) {
        const auto found = std::ranges::find(pool, entry.id, &TaskDefinition::taskID);
        if (found != pool.end()) pool.erase(found);
    }

    std::string text;
    std::string drawnId;
    for (const task_rules::Entry& entry : entries) {
        std::string record;
        if (entry.id == taskID) {
            if (guaranteed) lucky = 0;
            const TaskDefinitions drawn = randomCycleTaskDatas(1, pool, guaranteed);
            if (!drawn.empty()) {
                drawnId = drawn.front().taskID;
                record = drawnId + ";0;0";
            }
        } else {
            record = entry.id + ";" + std::to_string(entry.progress) + ";" + (entry.received ? "1" : "0");
        }
        // Nothing was drawn for the replaced task, so its entry is dropped and the list gets one
        // shorter.
        if (record.empty()) continue;
        if (!text.empty()) text += ",";
        text += record;
    }
    textOf(type) = text;
    updateOrCreateCycleTaskDatas(type);
    // The update above gives starting counts only when it draws a whole list, so a single
    // replacement needs this call of its own.
    refreshTaskCompletionProgress(type, recordsOf(type));
    if (!saveCycle::keptOrTold([this] { return commitDataToDB(); })) return nullptr;

    if (drawnId.empty()) return nullptr;
    const NewTaskList& records = recordsOf(type);
    // The update may have renewed the list because a new day or week began; the drawn task can
    // then be missing from it, and the answer is null.
    const auto found = std::ranges::find(records, drawnId, [](const auto& task) { return task->taskID; });
    return found == records.end() ? nullptr : *found;
}

void NewTaskManager::receiveNewTaskRewards(const std::shared_ptr<NewTaskData>& task, const NewTaskList& list,
                                           std::function<void()> onDone) {
    if (!task) return;
    // A task is collected once, and only when it is finished.
    const auto collected = std::ranges::find_if(
        list, [&task](const auto& record) { return record->taskID == task->taskID && record->claimable(); });
    // The list's own record decides, not `task`, which may date from before a rebuild. With
    // nothing to collect, the lists are only brought up to date and saved, and `onDone` is not
    // called.
    if (collected == list.end()) {
        textOf(task->type) = task_rules::listText(list);
        notActedOn(updateNewTaskDatas(), "told");
        return;
    }
    const std::string rewards = (*collected)->Rewards;
    if (rewards.empty()) {
        notActedOn(saveCycle::keptOrTold([&] { return markCollected(task->taskID, list); }), "told");
        return;
    }

    // The task is marked collected in the commit that brings its reward into the bag, or as the player lets the
    // reward go: a full bag leaves it to collect until then, so that a game that ends meanwhile loses nothing. A mark
    // refused inside the grant's commit is told by the grant, once.
    MultifunctionControlManager::getInstance()->getRewardAndView(rewards, [taskID = task->taskID, type = task->type,
                                                                           onDone = std::move(onDone)](bool) {
        // The grant may call back later, when `task` and `list` no longer match the current
        // records. So the callback carries only the id and the type, and looks up the list again.
        // It passes on a copy, which stays whole while the records are rebuilt.
        NewTaskManager& tasks = *getInstance();
        notActedOn(saveCycle::keptOrTold([&] { return tasks.markCollected(taskID, NewTaskList(tasks.listOf(type))); }),
                   "told");
        if (onDone) onDone();
    });
}

// A daily or weekly task stays in its list with the mark set: "5;3;0" becomes "5;3;1". A main or
// branch task leaves its list, and its id joins the completed ones.
bool NewTaskManager::markCollected(const std::string& taskID, const NewTaskList& list) {
    bool collected = false;
    NewTaskList kept;
    int type = 0;
    for (const auto& record : list) {
        // Once one record is collected, a second one with the same id is kept as it is.
        if (collected || record->taskID != taskID || !record->claimable()) {
            kept.push_back(record);
            continue;
        }
        collected = true;
        type = record->type;
        if (record->type == NewTaskData::Daily || record->type == NewTaskData::Week) {
            record->received = true;
            kept.push_back(record);
        } else {
            // Must come before the update below. Otherwise the task would still count as open, and
            // the creation could put it straight back into the list.
            task_rules::appendId(record->type == NewTaskData::Main ? completedMainTasks : completedBranchTasks,
                                 record->taskID);
        }
    }
    // Collected already, by an earlier answer: the save stands as it is.
    if (!collected) return true;
    // Joins the save of the lists and the achievement's count, so that the one is not kept without
    // the other.
    sql::Transaction together;
    textOf(type) = task_rules::listText(kept);
    if (!updateNewTaskDatas()) together.abandon();
    AchievementManager::getInstance()->doAchieveCompleteMission();
    return together.commit().kept();
}

bool NewTaskManager::displayableNewTaskMark() const {
    // Main and branch records do not get a collected mark from the stored entries, so for them
    // finished is enough.
    for (const NewTaskList* list : {&mainTaskDatas, &branchTaskDatas, &dailyTaskDatas, &weekTaskDatas}) {
        if (std::ranges::any_of(*list, [](const auto& task) { return task->claimable(); })) return true;
    }
    return false;
}

// Orders the records but not the text, so a rebuild from an unchanged text brings the old order
// back. The main list is left out, since the creation puts one task at a time into it.
void NewTaskManager::sortTaskDatas() {
    for (NewTaskList* list : {&branchTaskDatas, &dailyTaskDatas, &weekTaskDatas}) {
        if (list->size() < 2) continue;
        std::ranges::sort(*list, [](const auto& a, const auto& b) { return task_rules::taskOrder(*a, *b); });
    }
}

std::string NewTaskManager::getNewTaskDes(const NewTaskData& task) const {
    const int labelId = task_rules::qualityTextId(task.quality);
    const std::string label = labelId ? "(" + localText(labelId) + ")" : std::string();
    const std::string base = label + localText(task.des);
    const std::string mode = textOrEmpty(task_rules::modeTextId(task.taskMode));
    const int quantity = task.quantity;
    const int target = toInt(task.targetID);
    // The order of the arguments follows the placeholders of each text: some name the mode first,
    // others the quantity.
    switch (task.taskTarget) {
        case kKillClass:
            // A monster class outside 0 to 3 has no name, and the text is returned with its
            // placeholders unfilled.
            if (target < 0 || target > 3) return base;
            return formatText(base, quantity, mode, localText(task_rules::monsterClassTextId(target)));
        case kKillMonster: return formatText(base, quantity, mode, monsterName(task));
        case kFloorsEntered: return formatText(base, quantity, mode);
        case kDeepestFloor: return formatText(base, mode, quantity);
        case kStrengthenedPieces: return formatText(base, quantity, target);
        case kChests: return formatText(base, mode, quantity, textOrEmpty(task_rules::chestTextId(target)));
        case 3:
        case 6:
        case 8:
        case 9:
        case 10:
        case 11:
        case 13: return formatText(base, quantity);
        default: return base;
    }
}
