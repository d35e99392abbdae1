#pragma once

#include "foundation/GameModes.h"
#include "state/StoredManager.h"

class MonsterBase;
class TreasureItem;

/// The main, branch, daily and weekly tasks.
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
        LevelUp = 7,
        OpenChest = 8,
        CatchFish = 9,
    };

    static NewTaskManager* getInstance();

    void initTable();
    void updateTable();
    void dropTable();
    void readSqlData(TOLM_MODE mode);
    void commitDataToDB();
    void revertData();

    /// Brings the four lists up to date and saves them.
    void updateNewTaskDatas();
    void updateTaskDegreeOfCompletion(NewTaskDegreeOfCompletionType action, MonsterBase* monster = nullptr,
                                      TreasureItem* chest = nullptr);
    /// Whether a finished task waits to be collected.
    bool displayableNewTaskMark() const;

    // Its steps of the save cycle
    void createTables() override { initTable(); }
    void upgradeTables() override { updateTable(); }
    void commitToSave(TOLM_MODE) override { commitDataToDB(); }
    void forgetCache() override { revertData(); }
};
