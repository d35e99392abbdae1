#pragma once

#include "foundation/GameModes.h"

/// The older missions, drawn block by block.
class NotesTaskManager {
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
};
