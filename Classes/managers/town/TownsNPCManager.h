#pragma once

#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/Table.h"
#include "state/StoredManager.h"

enum class LOADING_TYPE;
enum class TOWNS_NPC_TYPE { Sartos = 1, Amanda = 2, Laotaipo = 3, Merlin = 4 };
enum class UNLOCK_FEATURES { None, DailyDungeon, Runes, Pets, PetExpedition, Home, MonsterCards };

/// What an unlock stored, for its show once the save has kept it.
struct FeatureUnlock {
    UNLOCK_FEATURES feature = UNLOCK_FEATURES::None;
    /// The reward granted, as the reward box names its currency; no currency when none was.
    int currency = -1;
    int amount = 0;
    /// Whether the writes held.
    bool kept = true;
};

/// The NPCs' current events have been worked out anew.
inline constexpr char kNpcTaskUpdateEvent[] = "NPC_TASK_UPDATE";
/// The buildings' task marks have changed.
inline constexpr char kTaskGuidepostEvent[] = "UPDATE_TASK_GUIDEPOST";

// The marks over an NPC's head, and the words for them in a task scene entry.
inline constexpr char kNewTaskMark[] = "ui_task_new.png", kReceiveState[] = "receive";
inline constexpr char kCompleteTaskMark[] = "ui_task_complete.png", kCompleteState[] = "complete";
inline constexpr char kDailyTaskMark[] = "ui_task_everyday.png", kDailyState[] = "dailyComplete";

/// The task chains of the town's four NPCs, and the features that they unlock.
///
/// Each NPC holds a stored list of event ids, of which a tap runs the first. The lists are rebuilt from the task index
/// at every settlement; only the accepted tasks and the event chains carry a task's progress.
class TownsNPCManager : public StoredManager {
public:
    /// The event in which Sartos hands out the day's entries to the daily dungeon.
    static constexpr int kDailyEvent = 2810001;

    static TownsNPCManager* getInstance();

    // Settling (TownsNPCManager.cpp)

    /// Rebuilds all four lists in one commit and tells the buildings; answers whether the save kept them. The loading
    /// type makes no difference.
    [[nodiscard]] bool settlementNPCTaskData(LOADING_TYPE type);
    /// Accepts a task, or else completes it and unlocks `feature`, in one commit with the NPCs' lists rebuilt. Answers
    /// whether the save kept it; one refused is told.
    [[nodiscard]] bool npcCompleteSettlement(const std::string& taskId, bool accept, UNLOCK_FEATURES feature);
    /// The writes of `npcCompleteSettlement`, for an operation that keeps more in the same commit; for a task
    /// completed, `showUnlock` of what it answers follows once that is kept.
    [[nodiscard]] FeatureUnlock keepSettlement(const std::string& taskId, bool accept, UNLOCK_FEATURES feature);
    /// These answer whether the save kept the lists.
    [[nodiscard]] bool updateNPCEventID(TOWNS_NPC_TYPE npc);
    [[nodiscard]] bool updateAllNPCEventID();
    /// Puts the closing event of every accepted task whose goal is met in front of its NPC's list.
    [[nodiscard]] bool taskCompleteSettlement();

    // The accepted tasks (TownsNPCManager.cpp)

    [[nodiscard]] bool addNPCTask(const std::string& taskId);
    [[nodiscard]] bool completeNPCTask(const std::string& taskId);
    std::vector<std::string> getNPCTaskIds() const;
    /// The same for a screen drawn from them: nothing when the save could not be read just now.
    std::optional<std::vector<std::string>> knownNPCTaskIds() const;
    /// Counts a slain boss toward the tasks. Out of a run it is kept at once, and answers whether the save kept it; in
    /// a run it waits, like the rest of the run, for the run's next commit or its give-up.
    [[nodiscard]] bool addKillBossIds(const std::string& bossId);
    /// Whether the boss counts as slain, also one slain in the run that no commit has kept yet.
    bool isBossSlain(const std::string& bossId) const;
    /// Writes the bosses slain in the run that the save does not count yet; answers whether the writes held.
    [[nodiscard]] bool keepSlainBosses() const;

    // An NPC's events (TownsNPCManager.cpp)

    [[nodiscard]] bool addNPCTaskIds(TOWNS_NPC_TYPE npc, int id, bool toFront);
    /// Answers whether the save kept the list.
    [[nodiscard]] bool removeNPCTaskId(TOWNS_NPC_TYPE npc, int id);
    /// 0 when the NPC holds none.
    int getNPCLocalTaskId(TOWNS_NPC_TYPE npc) const;
    /// The mark for an event that offers or closes a task; empty for any other.
    std::string getNPCTopSymbols(const std::string& id) const;

    // The marks that the guidepost follows: one entry "building|state" a building (TownsNPCManager.cpp)

    /// A building's second entry counts only if its state is "complete".
    void addNPCTaskSceneID(const std::string& entry);
    void removeNPCTaskSceneID(const std::string& key);
    std::vector<std::string> getNPCTaskSceneID() const;

    // Feature unlocks (FeatureUnlocks.cpp)

    /// Switches the feature on and grants its reward in one commit, and once the save has kept both, shows it. One
    /// that the save refused is told, and leaves the town as the save holds it. Answers whether the save kept it.
    [[nodiscard]] bool unlockFeatures(UNLOCK_FEATURES feature);
    /// The writes of `unlockFeatures`, for an operation that keeps more in the same commit; `showUnlock` follows once
    /// that is kept.
    [[nodiscard]] FeatureUnlock keepUnlock(UNLOCK_FEATURES feature);
    /// The reward box of what was granted, the feature's banner and the town's feature buttons.
    void showUnlock(const FeatureUnlock& unlock);
    /// Grants one reward dictionary into `unlock`; false when a write did not hold.
    [[nodiscard]] bool issueRewards(const engine::Table& reward, FeatureUnlock& unlock);
    /// Announces the first queued feature, unless a show is running.
    void unlockShowView();

    /// By NPC, then by task id.
    engine::Table missionIndex = engine::Table::load("missionIndex.plist");
    std::queue<UNLOCK_FEATURES> unlockShowQueue;
    bool unlockShowRunning = false;

    // Its steps of the save cycle
    void loadForRun(TOLM_MODE, bool) override { slainInRun.clear(); }
    void writeThrough(bool on) override { writesThrough = on; }
    bool commitToSave(TOLM_MODE) override { return keepSlainBosses(); }

private:
    std::string taskSceneIDs;
    std::vector<std::string> slainInRun;
    bool writesThrough = true;
};
