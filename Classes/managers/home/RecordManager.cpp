/*
 * Keeps the unlocked tracks and the track of each place as two strings in one table row, and plays
 * music under a single held audio id. Reading the row fills the strings, and updateRecordDatas
 * turns useMusics into the list of places that playNewMusic searches. A change therefore goes into
 * the string first, then into the save, and only then into that list. Pause, resume and volume act
 * on the id that playback stored last.
 */
#include "managers/home/RecordManager.h"

#include <algorithm>

#include "engine/io/Audio.h"
#include "foundation/RecordText.h"
#include "foundation/SingleRowTable.h"
#include "foundation/SoleInstance.h"
#include "foundation/SoundController.h"
#include "foundation/Text.h"
#include "managers/achievements/AchievementManager.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

/// What the title plays when the town has no track.
constexpr const char* kTitleTrack = "1001";

// The column names recur in readSqlData and commitDataToDB and must stay the same in all three.
const SingleRowTable kRecordTable{"record_table", {{"unlockMusics", "text", "''"}, {"useMusics", "text", "''"}}};

const SingleRowTable& recordTable() { return kRecordTable; }

bool musicOn() { return GameController::getInstance()->getMusicFlag(); }

// Keys are text; compared as numbers, 9 stands before 10, which a text comparison would reverse.
int keyNumber(const RecordData& record) { return toInt(record.key); }

/// The background music of the sound switches is the music that the player started last.
class PlayerMusic : public BackgroundMusic {
public:
    void pause() override { audio::pause(RecordManager::getInstance()->audioId); }
    // Asks the switch again, so music that was paused stays silent if the player has turned music
    // off since.
    void resume() override {
        if (musicOn()) audio::resume(RecordManager::getInstance()->audioId);
    }
    void setVolume(float volume) override { audio::setVolume(RecordManager::getInstance()->audioId, volume); }
};

}  // namespace

RecordManager* RecordManager::getInstance() {
    // Both are static because the sound switches are handed a pointer to this object, which must
    // outlive the call, and because the registration should run once, at the first request for the
    // manager.
    static PlayerMusic music;
    [[maybe_unused]] static const bool served = (serveBackgroundMusic(&music), true);
    return soleInstance<RecordManager>([](void* at) { new (at) RecordManager; });
}

RecordManager::RecordManager() : trackTable(Table::load("recordPlayer.plist")) {}

bool RecordManager::updateTable() { return recordTable().create(); }

bool RecordManager::readSqlData(TOLM_MODE) {
    // Without a row, or without one of its columns, the member keeps the value it had; in a fresh
    // manager that is the default of the class, such as the tracks 1001, 1002 and 1005 as
    // unlocked.
    if (const auto row = recordTable().read()) {
        if (row->contains("unlockMusics")) unlockMusics = row->getString("unlockMusics");
        if (row->contains("useMusics")) useMusics = row->getString("useMusics");
    }
    updateRecordDatas();
    return true;
}

bool RecordManager::commitDataToDB() {
    return recordTable().write({{"unlockMusics", unlockMusics}, {"useMusics", useMusics}});
}

void RecordManager::dropTable() {
    // Memory is made new only with the save: a drop that failed costs the reset its commit.
    if (!recordTable().drop()) return;
    revertData();
}

// Replaces the whole object: the track table is loaded again, the strings return to their
// defaults, and the list of places stays empty until the next readSqlData.
void RecordManager::revertData() { *this = RecordManager(); }

// Reads entries of place number and track: "3,1005" becomes type 3 with resource 1005, and takes
// key, name and image from the first track with that resource. A resource that the table lacks
// leaves the default key and name, with unlocked false. An empty string keeps the list as it was.
void RecordManager::updateRecordDatas() {
    if (useMusics.empty()) return;
    places.clear();
    for (const records::Fields& entry : records::read(useMusics)) {
        auto place = std::make_shared<RecordData>();
        place->type = toInt(entry[0]);
        place->resource = entry.size() > 1 ? entry[1] : "";
        for (const Table track : trackTable) {
            if (track["resource"].stringOr("") != place->resource) continue;
            place->key = track.key();
            place->name = track["name"].stringOr("0");
            place->image = track["image"].stringOr("");
            place->unlocked = true;
            break;
        }
        places.push_back(std::move(place));
    }
    std::ranges::sort(places, {}, &RecordData::type);
}

void RecordManager::playNewMusic(RECORD_TYPE place, bool fallback) {
    // Set before the switch is asked, so the current place is right even while music is off.
    currentPlace = place;
    if (!musicOn()) return;
    const auto found = std::ranges::find_if(places, [place](const auto& record) {
        return record->type == static_cast<int>(place) && record->resource != RecordData::kNoTrack;
    });
    // The old track loops, so it has to be stopped while its id is still known. The id is then
    // cleared because neither branch below may start anything, and 0 stands for no music.
    if (audioId != 0) audio::stop(audioId);
    audioId = 0;
    // The title's music plays only where the town would be silent, so that its id is always the one held.
    if (found != places.end())
        audioId = audio::play(fileOf((*found)->resource), true, 1.0f);
    else if (fallback)
        audioId = audio::play(fileOf(kTitleTrack), true, 1.0f);
}

// The preview takes over the held id: it ends the music of the place, and pause and volume reach
// the preview instead. Nothing here starts the place's music again; onFinish is the signal that
// the preview is over.
void RecordManager::playAssignMusic(const std::string& track, std::function<void(int, const std::string&)> onFinish) {
    if (!musicOn() || track.empty()) return;
    if (audioId != 0) audio::stop(audioId);
    audioId = audio::play(fileOf(track), false, 1.0f);
    audio::setFinishCallback(audioId, std::move(onFinish));
}

// Leaves audioId as it is, even when that is the id stopped; resetAudioId clears it.
void RecordManager::stopMusic(int id) {
    if (id != 0) audio::stop(id);
}

RecordList RecordManager::getListRecordData() const {
    RecordList tracks;
    for (const Table entry : trackTable) {
        auto track = std::make_shared<RecordData>();
        track->key = entry.key();
        track->resource = entry["resource"].stringOr("");
        track->name = entry["name"].stringOr("");
        track->image = entry["image"].stringOr("");
        track->des = entry["des"].stringOr("");
        track->scenes = entry["scenes"].stringOr("");
        // Unlocking goes by the resource, not by the key of the track, as in assignUnlockMusics.
        track->unlocked = records::listHas(unlockMusics, track->resource);
        tracks.push_back(std::move(track));
    }
    std::ranges::sort(tracks, [](const auto& a, const auto& b) {
        if (a->unlocked != b->unlocked) return a->unlocked;
        return keyNumber(*a) < keyNumber(*b);
    });
    return tracks;
}

// A track fits when its scenes name the number of the place: scenes "1;4" offer it for the town
// and the normal run, but not for the tavern.
RecordList RecordManager::getUseListRecordData(const RecordData& place) const {
    RecordList offered;
    for (auto& track : getListRecordData()) {
        const std::vector<std::string> scenes = records::readList(track->scenes);
        const bool fits =
            std::ranges::any_of(scenes, [&](const std::string& scene) { return toInt(scene) == place.type; });
        if (fits && track->unlocked) offered.push_back(std::move(track));
    }
    std::ranges::sort(offered, {}, [](const auto& track) { return keyNumber(*track); });
    return offered;
}

// Writes every entry anew but changes the track of one place: place 3 with track 1002 turns
// "3,1005" into "3,1002". A place missing from the list is not added.
void RecordManager::changeRecordData(int place, const std::string& track, std::function<void()> onDone) {
    std::vector<records::Fields> entries = records::read(useMusics);
    if (entries.empty()) return;
    for (records::Fields& entry : entries) {
        const int number = toInt(entry[0]);
        entry = {std::to_string(number), number == place ? track : (entry.size() > 1 ? entry[1] : "")};
    }
    useMusics = records::write(entries);
    // The places are rebuilt, and onDone called, only once the save has kept the change. The music
    // being played is not touched here.
    if (!saveCycle::keptOrTold([this] { return commitDataToDB(); })) return;
    updateRecordDatas();
    if (onDone) onDone();
}

void RecordManager::checkUnlockMusics() {
    for (const Table entry : trackTable) {
        const std::string condition = entry["unlock"].stringOr("");
        // An empty condition or "0" unlocks the track at once; any other value is the id of an
        // achievement that must be complete.
        if (!condition.empty() && condition != "0" &&
            !AchievementManager::getInstance()->judgeAchieveComplete(toInt(condition)))
            continue;
        // A refusal has been told, and the tracks read back: the rest wait for the next visit.
        if (!assignUnlockMusics(entry["resource"].stringOr(""))) return;
    }
}

bool RecordManager::assignUnlockMusics(const std::string& track) {
    // Keeps the list free of duplicates and spares a save for each track already unlocked, so
    // repeated checks write only when something is new.
    if (records::listHas(unlockMusics, track)) return true;
    unlockMusics += ";" + track;
    return saveCycle::keptOrTold([this] { return commitDataToDB(); });
}
