#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "foundation/GameModes.h"
#include "state/StoredManager.h"

/// The places that have music of their own. The numbers are stored.
enum class RECORD_TYPE { Town = 1, Home = 2, Tavern = 3, NormalRun = 4, EndlessRun = 5, DreamRun = 6, BossFight = 7 };

// Sent by the record player's cells and picker to their screen.
inline constexpr const char* RECORD_LAYER_EVENT = "RECORD_LAYER_EVENT";
inline constexpr const char* RECORD_LAYER_REFRESH_EVENT = "RECORD_LAYER_REFRESH_EVENT";

/// One track of the track table, or one place with its track.
struct RecordData {
    static constexpr const char* kNoTrack = "0";

    int type = 1;  ///< the place, in the list of places
    std::string resource = kNoTrack;
    std::string key = "0";
    std::string name = "0";
    std::string image;
    std::string scenes = "1;2;3;4;5;6;7";
    bool unlocked = false;  ///< tracks: unlocked; places: the track is in the table
    std::string des;

    bool hasTrack() const { return !resource.empty() && resource != kNoTrack; }
};

using RecordList = std::vector<std::shared_ptr<RecordData>>;

/// The record player, which chooses the music of each place from the tracks unlocked so far and holds the id of what
/// it plays, so that pause, resume and volume reach the music. One row for all modes, without a run copy.
class RecordManager : public StoredManager {
public:
    static RecordManager* getInstance();
    RecordManager();

    [[nodiscard]] bool updateTable();
    bool readSqlData(TOLM_MODE mode);
    [[nodiscard]] bool commitDataToDB();
    void dropTable();
    void revertData();
    // Its steps of the save cycle
    // The start-up holds a transaction around each manager's tables, whose commit answers for them.
    void upgradeSchema() override { notActedOn(updateTable(), "transaction"); }
    void dropTables() override { dropTable(); }
    void loadForTown(TOLM_MODE mode) override { readSqlData(mode); }
    void forgetCache() override { revertData(); }

    /// With `fallback`, a place without a track gets the title music instead of silence.
    void playNewMusic(RECORD_TYPE place, bool fallback = false);
    /// Plays a track once, as a preview.
    void playAssignMusic(const std::string& track, std::function<void(int, const std::string&)> onFinish);
    void stopMusic(int id);
    void resetAudioId() { audioId = 0; }

    RecordList getListRecordData() const;
    RecordList getUseListRecordData(const RecordData& place) const;
    void changeRecordData(int place, const std::string& track, std::function<void()> onDone);
    void checkUnlockMusics();
    [[nodiscard]] bool assignUnlockMusics(const std::string& track);

    /// The track table's file name of a track.
    static std::string fileOf(const std::string& track) { return track + ".mp3"; }

    RECORD_TYPE currentPlace = RECORD_TYPE::Town;
    std::string unlockMusics = "1001;1002;1005";
    std::string useMusics = "1,1001;2,1001;3,1005;4,1002;5,1002;6,1002;7,1003";
    RecordList places;  ///< by place number
    int audioId = 0;    ///< of the music started last; 0 for none
    engine::Table trackTable;

private:
    void updateRecordDatas();
};
