/*
 * Works out which event each NPC offers and keeps the accepted tasks, the slain bosses and the
 * guidepost's marks. The stored lists are texts of ids joined by "_", which `StoredList` reads,
 * changes and writes back whole. A settlement rebuilds every NPC's list from the tasks, their
 * premises and the event chains, then puts the closing events of accepted tasks whose goal is met
 * in front, where `getNPCLocalTaskId` reads. `keepSettlement` only writes; `npcCompleteSettlement`
 * puts it in a commit and shows the result afterwards.
 */
#include "managers/town/TownsNPCManager.h"

#include <algorithm>
#include <optional>

#include "engine/input/Events.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "foundation/XqUtils.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/inventory/PetsView.h"
#include "managers/town/EventsView.h"
#include "roles/hero/HeroManager.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

using Ids = std::vector<std::string>;

Ids splitIds(const std::string& text) { return GameController::split(text, "_"); }
std::string joinIds(const Ids& ids) { return XqUtils::combine(ids, '_'); }

/// A list of ids that the save holds as one text.
struct StoredList {
    std::string (*read)();
    bool (*write)(const std::string&);
    /// The same read, giving nothing when the save could not be read; none for a list that no screen draws.
    std::optional<std::string> (*readKnown)() = nullptr;

    Ids get() const { return splitIds(read()); }
    // Needs `readKnown`, which `kAcceptedTasks` sets and the other lists leave null.
    std::optional<Ids> known() const {
        const std::optional<std::string> text = readKnown();
        if (!text) return std::nullopt;
        return splitIds(*text);
    }
    /// Answers whether the save kept it.
    [[nodiscard]] bool set(const Ids& ids) const { return write(joinIds(ids)); }

    bool contains(const std::string& id) const { return std::ranges::count(get(), id) > 0; }

    // An id already listed counts as kept: nothing is written, and it keeps its place even with
    // `toFront`. For "5_7", adding 9 to the front gives "9_5_7", while adding 7 changes nothing.
    [[nodiscard]] bool add(const std::string& id, bool toFront = false) const {
        Ids ids = get();
        if (std::ranges::count(ids, id) > 0) return true;
        ids.insert(toFront ? ids.begin() : ids.end(), id);
        return set(ids);
    }

    [[nodiscard]] bool remove(const std::string& id) const {
        Ids ids = get();
        // An id that is not listed counts as removed, without a write.
        return std::erase(ids, id) == 0 || set(ids);
    }
};

constexpr StoredList kAcceptedTasks{DataController::getNewTaskString, DataController::setNewTaskString,
                                    GameController::knownNewTaskString};
constexpr StoredList kKilledBosses{DataController::getIsKillBossIds, DataController::setIsKillBossIds};

constexpr TOWNS_NPC_TYPE kNpcs[] = {TOWNS_NPC_TYPE::Sartos, TOWNS_NPC_TYPE::Amanda, TOWNS_NPC_TYPE::Laotaipo,
                                    TOWNS_NPC_TYPE::Merlin};

StoredList eventsOf(TOWNS_NPC_TYPE npc) {
    switch (npc) {
        case TOWNS_NPC_TYPE::Sartos: return {DataController::getSartosTaskID, DataController::setSartosTaskID};
        case TOWNS_NPC_TYPE::Amanda: return {DataController::getAmandaTaskID, DataController::setAmandaTaskID};
        case TOWNS_NPC_TYPE::Laotaipo: return {DataController::getLaotaipoTaskID, DataController::setLaotaipoTaskID};
        default: return {DataController::getMerlinTaskID, DataController::setMerlinTaskID};
    }
}

/// An NPC's tasks by ascending id, which is the order in which they are offered.
std::vector<Table> tasksOf(const Table& index, TOWNS_NPC_TYPE npc) {
    std::vector<Table> tasks;
    for (const Table task : index[static_cast<int>(npc)]) tasks.push_back(task);
    // Sorts by number, which puts 900 before 1001; sorted as text they would stand the other way
    // round.
    std::ranges::sort(tasks, {}, &Table::intKey);
    return tasks;
}

// A chain has three states: no value before it starts, 0 once it has ended, and any other value
// while it runs.
constexpr int kChainEnded = 0;

/// Nothing for a chain that has not started.
std::optional<int> chainValue(int key) { return eventsView().chainValue(key); }

/// 100 for each difficulty left behind, plus the best floor of the highest.
int normalModeProgress() {
    const GameController& game = *GameController::getInstance();
    const int difficulty = game.getUnlockDifficulty(TOLM_MODE_NORMAL);
    // Difficulty 3 with a best floor of 40 gives 240. The lower bound keeps a difficulty below 1
    // from taking points away.
    return 100 * std::max(difficulty - 1, 0) + game.getMaxFloor(TOLM_MODE_NORMAL, difficulty);
}

/// What a premise or a goal asks for. Kind 2 is the hero's level in a premise and a slain boss in a goal.
enum class Test { Progress = 1, LevelOrBoss = 2, DailyDifficulty = 3, ChainEnded = 4, AchievePoints = 5, OwnsPet = 6 };

// `LevelOrBoss` means different things in a premise and in a goal, so both callers handle it
// before they come here. It and unknown kinds fail.
bool passes(Test test, int value) {
    switch (test) {
        case Test::Progress: return normalModeProgress() >= value;
        case Test::DailyDifficulty: return DataController::getEndlessAchievementsDifficulty() >= value;
        // A chain that has not started has no value and so does not equal 0: it does not pass as
        // ended.
        case Test::ChainEnded: return chainValue(value) == kChainEnded;
        case Test::AchievePoints: return AchievementManager::getInstance()->getMaxAchievePoints() >= value;
        case Test::OwnsPet: return petsView().ownsPet(value);
        default: return false;
    }
}

bool premiseHolds(const Table& task) {
    const Test test{task["premise_type"].asInt()};
    const int value = task["premise"].asInt();
    return test == Test::LevelOrBoss ? HeroManager::getInstance()->nowLevel >= value : passes(test, value);
}

bool goalIsMet(const Table& task) {
    const Test test{task["type"].asInt()};
    const int value = task["condition"].asInt();
    return test == Test::LevelOrBoss ? TownsNPCManager::getInstance()->isBossSlain(std::to_string(value))
                                     : passes(test, value);
}

/// The event that offers the task, the closing one while its chain runs, or nothing.
std::string currentEventOf(const Table& task) {
    // `event_0` also serves as the key of the task's chain. No value offers `event_0`, a running
    // chain offers `event_1`, and an ended one offers nothing. The premise has to hold in both of
    // the first two cases.
    const std::optional<int> chain = chainValue(task["event_0"].asInt());
    if (chain == kChainEnded || !premiseHolds(task)) return {};
    return task[chain ? "event_1" : "event_0"].asString();
}

bool isDailyEventDue() {
    return DataController::getDailyDuplicateSwitch() &&
           DataController::isAfterOneDayCross12PM(DataController::getDailyDuplicateTime(),
                                                  DataController::getNetworkTime());
}

// "a|b" gives "a"; an entry without a bar is returned whole.
std::string buildingOf(const std::string& entry) { return entry.substr(0, entry.find('|')); }

}  // namespace

TownsNPCManager* TownsNPCManager::getInstance() {
    return soleInstance<TownsNPCManager>([](void* at) { new (at) TownsNPCManager; });
}

// Settling

bool TownsNPCManager::settlementNPCTaskData(LOADING_TYPE) {
    // The lists follow from the tasks, so that lists that the save did not keep are made again at the next settlement.
    sql::Transaction lists;
    if (!updateAllNPCEventID()) lists.abandon();
    const bool kept = lists.commit().kept();
    // Posted even when the lists were not kept, so listeners cannot take the event as a sign of
    // success.
    events::post(kNpcTaskUpdateEvent);
    return kept;
}

bool TownsNPCManager::npcCompleteSettlement(const std::string& taskId, bool accept, UNLOCK_FEATURES feature) {
    // The task list and the feature that it unlocks are the save's own: while another program holds the save nothing
    // changes.
    sql::Transaction settling;
    if (!saveCycle::openedOrTold(settling)) return false;
    const FeatureUnlock settled = keepSettlement(taskId, accept, feature);
    if (!settled.kept) settling.abandon();
    if (const sql::Commit kept = saveCycle::committed(settling); !kept) {
        tellRefused(kept);
        return false;
    }
    // Accepting a task unlocks nothing, so there is nothing to show.
    if (!accept) showUnlock(settled);
    return true;
}

FeatureUnlock TownsNPCManager::keepSettlement(const std::string& taskId, bool accept, UNLOCK_FEATURES feature) {
    // If the task cannot be added, the events are not worked out at all.
    if (accept) return {.kept = kAcceptedTasks.add(taskId) && updateAllNPCEventID()};
    // The task leaves the list in the commit that pays for it, so that it is closed once and paid once.
    const bool completed = kAcceptedTasks.remove(taskId);
    // Runs even when the removal failed; the combined answer below then makes the caller abandon
    // everything, the reward included.
    FeatureUnlock unlock = keepUnlock(feature);
    // The events come last, when the task has already left the accepted list. Earlier,
    // `taskCompleteSettlement` would still find it there and put its closing event back in front.
    unlock.kept = completed && unlock.kept && updateAllNPCEventID();
    return unlock;
}

bool TownsNPCManager::updateAllNPCEventID() {
    bool kept = true;
    // The call stands before `kept`, so one NPC's failure does not keep the others from being
    // updated.
    for (const TOWNS_NPC_TYPE npc : kNpcs) kept = updateNPCEventID(npc) && kept;
    return kept;
}

bool TownsNPCManager::updateNPCEventID(TOWNS_NPC_TYPE npc) {
    Ids ids;
    // The daily event goes in before the tasks, so it leads Sartos's list unless a closing event
    // is put in front of it.
    if (npc == TOWNS_NPC_TYPE::Sartos && isDailyEventDue()) ids.push_back(std::to_string(kDailyEvent));
    for (const Table& task : tasksOf(missionIndex, npc)) {
        const std::string event = currentEventOf(task);
        if (event.empty()) continue;
        ids.push_back(event);
        // Only the first task with something to offer counts, so at this point a list holds at
        // most one task event.
        break;
    }
    // Replaces the whole list, including closing events put in front earlier.
    const bool kept = eventsOf(npc).set(ids);
    // Has to follow the write above, which has just dropped those closing events. It stands before
    // `kept` so that it runs even if that write failed.
    return taskCompleteSettlement() && kept;
}

// Goes through all NPCs each time; events already listed are not added twice. Tasks come by
// ascending id and each new event goes to the front, so when tasks 1001 and 1003 are both met and
// their events are new, that of 1003 ends up first.
bool TownsNPCManager::taskCompleteSettlement() {
    const Ids accepted = kAcceptedTasks.get();
    bool kept = true;
    for (const TOWNS_NPC_TYPE npc : kNpcs) {
        for (const Table& task : tasksOf(missionIndex, npc)) {
            if (std::ranges::count(accepted, task.key()) > 0 && goalIsMet(task))
                kept = addNPCTaskIds(npc, task["event_1"].asInt(), true) && kept;
        }
    }
    return kept;
}

// The accepted tasks

bool TownsNPCManager::addNPCTask(const std::string& taskId) { return kAcceptedTasks.add(taskId); }
bool TownsNPCManager::completeNPCTask(const std::string& taskId) { return kAcceptedTasks.remove(taskId); }
Ids TownsNPCManager::getNPCTaskIds() const { return kAcceptedTasks.get(); }
std::optional<Ids> TownsNPCManager::knownNPCTaskIds() const { return kAcceptedTasks.known(); }

// The slain bosses

bool TownsNPCManager::addKillBossIds(const std::string& bossId) {
    // Without `writesThrough` a kill stays in `slainInRun` and reaches the save only through
    // `keepSlainBosses`.
    if (writesThrough) return kKilledBosses.add(bossId);
    if (std::ranges::count(slainInRun, bossId) == 0) slainInRun.push_back(bossId);
    return true;
}

bool TownsNPCManager::isBossSlain(const std::string& bossId) const {
    // Asks both places, so a goal can be met by a boss whose kill is not stored yet.
    return std::ranges::count(slainInRun, bossId) > 0 || kKilledBosses.contains(bossId);
}

bool TownsNPCManager::keepSlainBosses() const {
    // Stops at the first id that is not kept. The run's list is left as it was, and a repeated
    // call writes nothing for ids already stored.
    return std::ranges::all_of(slainInRun, [](const std::string& id) { return kKilledBosses.add(id); });
}

// An NPC's events

bool TownsNPCManager::addNPCTaskIds(TOWNS_NPC_TYPE npc, int id, bool toFront) {
    return eventsOf(npc).add(std::to_string(id), toFront);
}

bool TownsNPCManager::removeNPCTaskId(TOWNS_NPC_TYPE npc, int id) { return eventsOf(npc).remove(std::to_string(id)); }

// The front of the list is the event on offer; 0 means that there is none.
int TownsNPCManager::getNPCLocalTaskId(TOWNS_NPC_TYPE npc) const {
    const Ids ids = eventsOf(npc).get();
    return ids.empty() ? 0 : toInt(ids.front());
}

// The mark depends on the side of a task on which the event stands: opening or closing. An id that
// no task names gets an empty mark.
std::string TownsNPCManager::getNPCTopSymbols(const std::string& id) const {
    for (const TOWNS_NPC_TYPE npc : kNpcs) {
        for (const Table& task : tasksOf(missionIndex, npc)) {
            if (id == task["event_0"].asString()) return kNewTaskMark;
            if (id == task["event_1"].asString()) return kCompleteTaskMark;
        }
    }
    return {};
}

// The marks that the guidepost follows

void TownsNPCManager::addNPCTaskSceneID(const std::string& entry) {
    Ids entries = getNPCTaskSceneID();
    // Compares only the part before the bar, so a building has one entry at most. A building
    // already listed changes only when the new entry carries the complete state; any other state
    // for it is ignored. The list is joined by "_" like the stored ones, so an entry must not
    // contain that sign.
    const auto listed = std::ranges::find(entries, buildingOf(entry), buildingOf);
    if (listed == entries.end()) {
        entries.push_back(entry);
    } else if (entry == buildingOf(entry) + '|' + kCompleteState) {
        *listed = entry;
    }
    taskSceneIDs = joinIds(entries);
    events::post(kTaskGuidepostEvent);
}

void TownsNPCManager::removeNPCTaskSceneID(const std::string& key) {
    Ids entries = getNPCTaskSceneID();
    // Matches the key anywhere in the entry, not just as the building: "a" also removes "ab|c".
    // Callers need a key that occurs in no other entry.
    std::erase_if(entries, [&](const std::string& entry) { return entry.find(key) != std::string::npos; });
    taskSceneIDs = joinIds(entries);
    events::post(kTaskGuidepostEvent);
}

Ids TownsNPCManager::getNPCTaskSceneID() const { return splitIds(taskSceneIDs); }
