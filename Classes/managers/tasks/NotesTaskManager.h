#pragma once

#include "foundation/GameModes.h"
#include "state/StoredManager.h"

/// The older missions, drawn block by block.
class NotesTaskManager : public StoredManager {
public:
    static NotesTaskManager* getInstance();

    void initTable();
    void updataTable();
    void dropTable();
    void updateData(TOLM_MODE mode, bool runCopy);
    void switchToWriteToTemp(bool on);
    void switchToWriteToDb(bool on);
    /// Copies the saved missions into the run copy, unless the last run was interrupted.
    void intoTolm();
    void saveTempToOfficial();

    // Its steps of the save cycle
    void createTables() override { initTable(); }
    void useRunTables(bool on) override { switchToWriteToTemp(on); }
    void enterRun(TOLM_MODE) override { intoTolm(); }
    void resumeRun(TOLM_MODE) override { switchToWriteToDb(false); }
};
