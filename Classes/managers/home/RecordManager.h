#pragma once

#include "foundation/GameModes.h"
#include "state/StoredManager.h"

/// The places that have music of their own.
enum class RECORD_TYPE { Town = 1, Home = 2, Tavern = 3, NormalRun = 4, EndlessRun = 5, DreamRun = 6, BossFight = 7 };

/// The record player, which chooses and plays the music of each place.
class RecordManager : public StoredManager {
public:
    static RecordManager* getInstance();

    void updateTable();
    void dropTable();
    void readSqlData(TOLM_MODE mode);
    void revertData();

    /// With `fallback`, a place without a track gets the title music instead of silence.
    void playNewMusic(RECORD_TYPE place, bool fallback = false);

    int audioId = 0;  ///< Of the music started last; 0 for none.

    // Its steps of the save cycle
    void upgradeTables() override { updateTable(); }
    void forgetCache() override { revertData(); }
};
