#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/Answers.h"
#include "foundation/GameModes.h"
#include "state/StoredManager.h"

/// One block mission, or one of the two bookkeeping rows of the block missions.
class NotesTaskEntity : public engine::Ref {
public:
    static NotesTaskEntity* create() { return engine::make<NotesTaskEntity>(); }

    /// The difficulty of its block: ten blocks to each; 0 outside 1 to 40.
    int getTaskDifficulty() const;  ///< The game never calls it.

    int id = 0;
    int des = 0;  ///< in the bookkeeping rows the current block, or the draws made in it
    int blockId = 0;
    int rewardGems = 0;
    int rewardCoins = 0;
    int rewardItems = 0;
    int type = 0;
    int aimId = 0;
    int maxNum = 0;
    int countType = 0;
    int target = 0;  ///< a mission's draw threshold; in the draw row the highest block
    int status = 0;  ///< -1 idle, else drawn with this progress
    int desName = 0;
};

/// The older missions, drawn three at a time from numbered blocks that follow the player's progress. Five records
/// are held in memory: the drawn missions and the two bookkeeping rows. Nothing in the game counts them any more.
class NotesTaskManager : public StoredManager {
public:
    /// The kinds of progress that a report counts.
    enum TASK_TYPE { KillAim = 1, KillCount = 2, Reach = 3, Anywhere = 4, Chosen = 5 };
    using Row = std::map<std::string, std::string>;

    static NotesTaskManager* getInstance();

    // Tables

    void initTable();
    [[nodiscard]] bool addAllTableToDB();
    [[nodiscard]] bool updataTable();  ///< The game never calls it.
    /// Drops both tables of the missions; false when either could not be. Callers hold the transaction.
    [[nodiscard]] bool dropTable();
    [[nodiscard]] bool commitData();  ///< The game never calls it.
    [[nodiscard]] bool intoTolm();
    [[nodiscard]] bool saveTempToOfficial();  ///< The game never calls it.
    void switchToWriteToTemp(bool on) { runCopy_ = on; }
    void switchToWriteToDb(bool on) { savedDatabase_ = on; }
    /// The missions of "missionAttribute.plist", by ascending id.
    std::vector<engine::RefPtr<NotesTaskEntity>> getAllTaskEntityFromPlist() const;

    // The working set

    /// Fills the working set, drawing what it lacks in a commit of its own, and answers that commit; one refused as it
    /// opened answers Held.
    [[nodiscard]] sql::Commit initLocalData();
    void localData();
    /// `count` distinct indexes from 0 to `maxIndex`, or one when `count` is below 2.
    static std::vector<int> GetRandom(int count, int maxIndex);
    /// The game never calls it.
    const std::vector<std::unique_ptr<NotesTaskEntity>>& missions() const { return workingSet_; }

    // Progress

    int getNowBlockId() const;  ///< The game never calls it.
    int getExtractNum() const;  ///< The game never calls it.
    /// Ends a mission and draws the next in one commit, within the caller's operation when one is open, and answers
    /// it; then fills the working set, whose commit it answers when that one did not hold.
    [[nodiscard]] sql::Commit completeSingleTask(int id);
    /// Answers whether the save took the drawn mission and the bookkeeping.
    [[nodiscard]] bool insertTaskArr(int unused);                  ///< The game never calls it.
    void deleteTaskArr(int id);                                    ///< The game never calls it.
    void findTaskInTable(TASK_TYPE kind, int value, bool unused);  ///< The game never calls it.
    /// 1 finished, 2 counting, 3 not done, 0 unclassified.
    static int taskType(const NotesTaskEntity* mission);
    bool haveUnGotTask() const;                     ///< The game never calls it.
    void updateData(TOLM_MODE mode, bool runCopy);  ///< The game never calls it.
    enum class [[nodiscard]] Collection{Collected, NotFinished, BagFull, NotSaved, Held, Unreadable};
    /// Grants a finished mission's gold, diamonds and item, counts it among the achievements' missions and completes
    /// it, drawing the next, all in one commit. On a full bag, a commit that fails (NotSaved, or Held when another
    /// program held the save against it) or a save that cannot be read just now (which is told) nothing is granted
    /// nor marked.
    [[nodiscard]] Collection collectMission(int id);

    // Its steps of the save cycle
    void createTables() override { initTable(); }
    // Within the reset's transaction, whose commit answers for it.
    void dropTables() override { notActedOn(dropTable(), "transaction"); }
    void useRunTables(bool on) override { switchToWriteToTemp(on); }
    bool enterRun(TOLM_MODE) override { return intoTolm(); }
    void resumeRun(TOLM_MODE) override { switchToWriteToDb(false); }

    /// The missions that the card list shows, 0 where unset.
    std::array<int, 3> shownMissionIds{};

private:
    std::string table() const;
    static void fill(NotesTaskEntity& mission, const Row& row);
    /// Where the player's progress places the block missions.
    void computeReachedBlock();
    /// Adds one of the missions that the query finds, at random, and sets `drew`; false when the save did not take it.
    [[nodiscard]] bool drawMission(const std::string& query, bool& drew);
    /// After a draw: held at the highest block, moved at once to the block reached, or on to the next once enough of
    /// this one are drawn. Answers whether the save took the bookkeeping.
    [[nodiscard]] bool advanceBlock(NotesTaskEntity& block, NotesTaskEntity& drawn, int reached);

    std::vector<std::unique_ptr<NotesTaskEntity>> workingSet_;
    bool runCopy_ = false;
    bool savedDatabase_ = false;
    int floorBlock_ = 0;
    int difficultyOffset_ = 0;
    int mode_ = TOLM_MODE_NORMAL;
    bool rebuildTried_ = false;
};

/// The row reader of the missions' table (`DBUtil::getDataInfo`): adds the row, each column's text by its name (empty
/// for none), to the list of rows at `rows`.
int select_task_callback(void* rows, int columnCount, char** values, char** columnNames);
/// The row reader of the current block: stores the first column, a whole number, in the int at `block`. NULL leaves
/// it as it is.
int loadCurrentTaskBlockId(void* block, int columnCount, char** values, char** columnNames);
