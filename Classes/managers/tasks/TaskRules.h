#pragma once

#include <functional>
#include <string>
#include <vector>

#include "managers/tasks/NewTaskData.h"

/// The rules of the task lists that need no stored state.
namespace task_rules {

/// Where the player stands on one scale across the four difficulties of the normal mode.
int progressScore(int unlockedDifficulty, int bestFloor);
/// Whether a "layerLimit" window "d1,f1;d2,f2" covers a score, both ends included. A malformed window covers nothing.
bool windowCovers(const std::string& layerLimit, int score);

/// One stored task: "id;progress" or "id;progress;received".
struct Entry {
    std::string id;
    int progress = 0;
    bool received = false;
};
/// The entries of a list text joined by ",".
std::vector<Entry> readEntries(const std::string& listText);
/// A record as the lists store it, always with its three parts.
std::string entryText(const NewTaskData& task);
/// The records of a list joined by ",".
std::string listText(const NewTaskList& list);
/// Ids joined by ";", as the finished main and branch tasks are kept.
std::vector<std::string> readIds(const std::string& idsText);
void appendId(std::string& idsText, const std::string& id);

/// The display order: claimable tasks, then collected ones, then unfinished ones; then higher quality and smaller id.
bool taskOrder(const NewTaskData& a, const NewTaskData& b);

/// Draws an index by weight: `roll` is a uniform integer from 1 to the sum, and the first running sum that reaches it
/// wins. Nothing when no sum reaches it, as when every weight is 0.
int pickByRate(const std::vector<int>& rates, const std::function<int(int, int)>& roll);

/// Whether a kill counts for a task of this mode filter, in mode `mode` at difficulty `difficulty`.
bool killCounts(int taskMode, int mode, int difficulty);
/// Whether a monster belongs to the class that a kill task's target id names.
bool monsterClassMatches(int targetID, int eliteLevel, bool onTrigger);
/// Whether a chest of this object id is of the kind that a chest task's target id names.
bool chestMatches(int targetID, int chestObjectId);

// Text ids of the descriptions

/// The quality label's text, or 0 for a quality without one.
int qualityTextId(int quality);
int modeTextId(int taskMode);
int monsterClassTextId(int targetID);
int chestTextId(int targetID);

}  // namespace task_rules
