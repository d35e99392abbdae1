/*
 * Decides for the task lists which events count, whether a floor window covers the player, and how
 * tasks are stored as text, sorted and labelled. Nothing is remembered between calls: callers pass
 * in every value, even the source of random numbers. A position is a single number, so the result
 * of progressScore can go straight into windowCovers. readEntries reads back what listText writes,
 * with "," between records and ";" inside them, so a task id must contain neither.
 */
#include "managers/tasks/TaskRules.h"

#include "foundation/Text.h"
#include "foundation/WholeRange.h"
#include "state/GameController.h"

namespace task_rules {

namespace {

// progressScore writes the same 100 out by hand; change both together, or windows shift against
// the scores they are compared with.
constexpr int kFloorsPerDifficulty = 100;

}  // namespace

bool chestMatches(int targetID, int id) {
    switch (targetID) {
        case 0: return id >= 2001 && id <= 2007;
        case 1: return id == 2003;
        case 2: return id == 2004 || id == 2005;
        case 3: return id == 2007;
        case 4: return id == 2002;
        case 5: return id == 2001;
        case 6: return id == 2006;
        default: return false;
    }
}

// Difficulty 3 with best floor 20 gives 220. A best floor of 0 counts as floor 1, so a new player
// already falls in a window that starts at "1,1".
int progressScore(int unlockedDifficulty, int bestFloor) {
    const int base = unlockedDifficulty >= 2 && unlockedDifficulty <= 4 ? (unlockedDifficulty - 1) * 100 : 0;
    return base + (bestFloor == 0 ? 1 : bestFloor);
}

bool windowCovers(const std::string& layerLimit, int score) {
    const std::vector<std::string> ends = GameController::split(layerLimit, ";");
    if (ends.size() < 2) return false;
    const std::vector<std::string> from = GameController::split(ends[0], ",");
    const std::vector<std::string> to = GameController::split(ends[1], ",");
    if (from.size() < 2 || to.size() < 2) return false;
    // An end "2,30" becomes (2 - 1) * 100 + 30 = 130.
    const int low = (toInt(from[0]) - 1) * kFloorsPerDifficulty + toInt(from[1]);
    const int high = (toInt(to[0]) - 1) * kFloorsPerDifficulty + toInt(to[1]);
    return score >= low && score <= high;
}

std::vector<Entry> readEntries(const std::string& listText) {
    std::vector<Entry> entries;
    for (const std::string& record : GameController::split(listText, ",")) {
        const std::vector<std::string> parts = GameController::split(record, ";");
        if (parts.empty()) continue;
        Entry entry{parts[0]};
        // Parts that are absent keep their defaults, so "7;3" reads as progress 3, not received.
        if (parts.size() > 1) entry.progress = toInt(parts[1]);
        if (parts.size() > 2) entry.received = toInt(parts[2]) != 0;
        entries.push_back(entry);
    }
    return entries;
}

std::string entryText(const NewTaskData& task) {
    return task.taskID + ";" + std::to_string(task.progress) + ";" + (task.received ? "1" : "0");
}

std::string listText(const NewTaskList& list) {
    std::string text;
    for (const auto& task : list) {
        if (!text.empty()) text += ",";
        text += entryText(*task);
    }
    return text;
}

std::vector<std::string> readIds(const std::string& idsText) { return GameController::split(idsText, ";"); }

void appendId(std::string& idsText, const std::string& id) {
    if (!idsText.empty()) idsText += ";";
    idsText += id;
}

bool taskOrder(const NewTaskData& a, const NewTaskData& b) {
    const auto group = [](const NewTaskData& task) { return task.claimable() ? 0 : task.received ? 1 : 2; };
    if (group(a) != group(b)) return group(a) < group(b);
    if (a.quality != b.quality) return a.quality > b.quality;
    // Ids compare as numbers, which puts "9" before "10".
    return toInt(a.taskID) < toInt(b.taskID);
}

// With weights 20, 0 and 30 the roll runs from 1 to 50: 20 picks index 0 and 21 picks index 2. A
// weight of 0 cannot win, because it leaves the running sum unchanged.
int pickByRate(const std::vector<int>& rates, const std::function<int(int, int)>& roll) {
    int sum = 0;
    for (const int rate : rates) whole::add(sum, rate);
    const int drawn = roll(1, sum);
    int running = 0;
    for (int i = 0; i < static_cast<int>(rates.size()); ++i) {
        whole::add(running, rates[i]);
        if (running >= drawn) return i;
    }
    return -1;
}

bool killCounts(int taskMode, int mode, int difficulty) {
    // Filter 0 ignores the difficulty, while 1 to 4 demand that exact difficulty in normal mode.
    if (taskMode == 0) return mode == TOLM_MODE_NORMAL || mode == TOLM_MODE_ENDLESS;
    if (taskMode >= 1 && taskMode <= 4) return mode == TOLM_MODE_NORMAL && difficulty == taskMode;
    if (taskMode == 101) return mode == TOLM_MODE_ENDLESS;
    return false;
}

bool monsterClassMatches(int targetID, int eliteLevel, bool onTrigger) {
    switch (targetID) {
        case 0: return true;
        // Classes 1 and 3 exclude each other, but an elite monster on a trigger belongs to both 2
        // and 3.
        case 1: return eliteLevel == 0 && !onTrigger;
        case 2: return eliteLevel != 0;
        case 3: return onTrigger;
        default: return false;
    }
}

int qualityTextId(int quality) { return quality >= 1 && quality <= 4 ? 521242 + quality : 0; }

int modeTextId(int taskMode) {
    switch (taskMode) {
        case 0: return 521219;
        case 1: return 521220;
        case 2: return 521208;
        case 3: return 912143;
        case 4: return 912162;
        case 101: return 521247;
        default: return 0;
    }
}

int monsterClassTextId(int targetID) { return targetID >= 0 && targetID <= 3 ? 521221 + targetID : 0; }

int chestTextId(int targetID) { return targetID >= 0 && targetID <= 6 ? 521225 + targetID : 0; }

}  // namespace task_rules
