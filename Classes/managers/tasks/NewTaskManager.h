#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "foundation/GameModes.h"
#include "managers/tasks/NewTaskData.h"
#include "state/StoredManager.h"

class MonsterBase;
class TreasureItem;

/// The lists were renewed or changed as a whole; open task screens rebuild.
inline constexpr char kNewTaskLayerRefreshEvent[] = "NEW_TASK_LAYER_REFRESH";
/// Only the luck counters changed.
inline constexpr char kNewTaskLuckRefreshEvent[] = "NEW_TASK_LAYER_LUCK_REFRESH";
/// The mission strip redraws.
inline constexpr char kRefreshNewTaskPanelEvent[] = "REFRESH_NEW_TASK_PANEL";
/// A counted action may have changed what the town shows of the tasks.
inline constexpr char kChangeTownsTaskEvent[] = "CHANGE_TOWNS_TASK_EVENT";

/// A task of "task.plist" as the creation hands it out: its id and its keys.
struct TaskDefinition {
    std::string taskID;
    engine::Table keys;
};
using TaskDefinitions = std::vector<TaskDefinition>;

/// The main, branch, daily and weekly tasks, kept in one row of "table_new_task". The row has no run copy: outside
/// the dungeon every count is saved at once, inside it the run's commit saves it.
class NewTaskManager : public StoredManager {
public:
    /// The game actions that tasks count.
    enum class NewTaskDegreeOfCompletionType {
        KillMonster = 0,
        GoldenTouch = 1,
        EnterFloor = 2,
        Strengthen = 3,
        Enchant = 4,
        SpinWheel = 5,
        Unreported = 6,  ///< no action reports it
        LevelUp = 7,
        OpenChest = 8,
        CatchFish = 9,
    };

    static NewTaskManager* getInstance();

    // The stored row (NewTaskStore.cpp)

    void initData();
    [[nodiscard]] bool initTable();
    void updateTable();
    void dropTable();
    void readSqlData(TOLM_MODE mode);
    [[nodiscard]] bool commitDataToDB();
    /// Empties everything and forgets the instance; the next `getInstance` reads the tables afresh.
    void revertData();
    void switchToWriteToDb(bool on) { writeThrough_ = on; }  ///< The game never calls it.
    std::vector<std::string> makeInitSql(TOLM_MODE mode) const;
    std::vector<std::string> makeUpdateSql(TOLM_MODE mode) const;
    std::vector<std::string> makeDropTableSql(TOLM_MODE mode, bool runCopy) const;
    void caseKeyToAttr(const std::string& column, const std::string& value);

    // Creation (NewTaskCreation.cpp)

    /// The tasks of one type that the player's progress admits now, by ascending id.
    TaskDefinitions getTasksValueMapByType(NewTaskData::NewTaskType type) const;
    void updateOrCreateMainTaskDatas();
    void updateOrCreateBranchTaskDatas();
    void updateOrCreateDailyTaskDatas();
    void updateOrCreateWeekTaskDatas();
    /// Brings the four lists up to date and saves them; answers whether the save kept them. Out of any operation a
    /// refusal is told to the player; within one, its commit is the caller's.
    [[nodiscard]] bool updateNewTaskDatas();

    // Records and draws (NewTaskCounting.cpp, NewTaskCreation.cpp)

    std::shared_ptr<NewTaskData> setNewTaskData(const TaskDefinition& definition) const;
    /// Gives tasks that measure a present state their starting count, and writes the list's text again.
    void refreshTaskCompletionProgress(NewTaskData::NewTaskType type, const NewTaskList& list);
    /// Up to `count` distinct tasks, drawn one after another by their "rate".
    TaskDefinitions randomCycleTaskDatas(int count, TaskDefinitions candidates, bool qualityThreeOnly) const;

    // Counting (NewTaskCounting.cpp)

    /// Answers whether the save kept the count, which the town stores at once and a run with its next commit (so in a
    /// run it is always true). Out of any operation a refusal is told to the player; within one, its commit is the
    /// caller's.
    [[nodiscard]] bool updateTaskDegreeOfCompletion(NewTaskDegreeOfCompletionType action,
                                                    MonsterBase* monster = nullptr, TreasureItem* chest = nullptr);
    void updateTaskDegreeOfCompletion(NewTaskDegreeOfCompletionType action, NewTaskData::NewTaskType listType,
                                      const NewTaskList& list, MonsterBase* monster, TreasureItem* chest);

    // What the task panel does (NewTaskRewards.cpp; the lists in NewTaskStore.cpp)

    /// A daily or weekly task is replaced for this many coupons.
    static constexpr int kReplacementPrice = 10;
    /// Paid replacements of a list in a row, this one included, after which one draws only among quality-3 tasks.
    static constexpr int kLuckyRefreshes = 9;
    /// Whether the next paid replacement of a list whose luck counter stands at `counter` is the lucky one.
    static bool nextReplacementIsLucky(int counter) { return counter + 1 >= kLuckyRefreshes; }
    /// The paid replacement of one daily or weekly task; null when nothing was left to draw and the task went, or when
    /// the save did not keep the draw.
    std::shared_ptr<NewTaskData> refreshDailyOrWeekTaskData(const std::string& taskID, NewTaskData::NewTaskType type);
    /// Collects a finished task that is not collected yet; `onDone` follows the grant of its reward, or the player's
    /// choice to let it go, which is when the task is marked collected.
    void receiveNewTaskRewards(const std::shared_ptr<NewTaskData>& task, const NewTaskList& list,
                               std::function<void()> onDone);
    /// Whether a finished task waits to be collected.
    bool displayableNewTaskMark() const;
    void sortTaskDatas();
    std::string getNewTaskDes(const NewTaskData& task) const;
    /// The list of a type, or an empty one.
    const NewTaskList& listOf(int type) const;

    // Its steps of the save cycle
    // Within the start-up's transaction of this manager, whose commit answers for it.
    void createTables() override { notActedOn(initTable(), "transaction"); }
    void upgradeSchema() override { updateTable(); }
    void dropTables() override { dropTable(); }
    void loadForTown(TOLM_MODE mode) override { readSqlData(mode); }
    bool commitToSave(TOLM_MODE) override { return commitDataToDB(); }
    void forgetCache() override { revertData(); }

    int dailyTaskLimit = 0;
    int weekTaskLimit = 0;
    engine::Table taskConfig;
    /// Set by the mission strip when it opens the notice board from the dungeon; cleared when the board closes.
    bool inDungeon = false;

    std::string mainTasks;
    std::string branchTasks;
    std::string dailyTasks;
    std::string weekTasks;
    std::string completedMainTasks;
    std::string completedBranchTasks;
    std::string dailyTaskResetTime;
    std::string weekTaskResetTime;
    int dailyTaskLucky = 0;
    int weekTaskLucky = 0;

    NewTaskList mainTaskDatas;
    NewTaskList branchTaskDatas;
    NewTaskList dailyTaskDatas;
    NewTaskList weekTaskDatas;

private:
    // Helpers of the row (NewTaskStore.cpp), the creation (NewTaskCreation.cpp) and the counting
    // (NewTaskCounting.cpp)

    NewTaskManager();

    void clearState();
    std::string& textOf(int type);
    /// Marks the task of the list collected, if it still waits for it, saves the lists and counts a mission done
    /// (NewTaskRewards.cpp).
    [[nodiscard]] bool markCollected(const std::string& taskID, const NewTaskList& list);
    NewTaskList& recordsOf(int type);
    /// Rebuilds the records of a list from its text.
    void rebuild(NewTaskData::NewTaskType type);
    /// The daily and weekly lists differ only in their fields, their limit and when they renew.
    void updateOrCreateCycleTaskDatas(NewTaskData::NewTaskType type);
    void countOne(NewTaskDegreeOfCompletionType action, NewTaskData& task, MonsterBase* monster,
                  TreasureItem* chest) const;

    bool writeThrough_ = true;
};
