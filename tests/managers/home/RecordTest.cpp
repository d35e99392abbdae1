/*
 * Checks which track each place plays, how choices and unlocked tracks reach record_table, and how
 * previews report their end. The fixture's base prepares the home data first, then the fixture
 * creates and reads the record table, so every test begins with loaded state. The tests compare
 * the file behind audioId, the manager's fields and the stored row, because these can differ.
 * Calling revertData and then readSqlData discards the fields, so later checks show what was
 * really saved.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/io/Audio.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/SingleRowTable.h"
#include "foundation/Text.h"
#include "tests/managers/home/HomeTest.h"
#include "tests/support/AgreeingPlayer.h"
#include "tests/support/RefusedWrites.h"

using namespace engine;

namespace {

class RecordPlayer : public HomeTest {
protected:
    RecordPlayer() {
        EXPECT_TRUE(records().updateTable());
        records().readSqlData(kNormal);
    }

    static RecordManager& records() { return *RecordManager::getInstance(); }

    /// The file of the music that the record player holds; empty when it holds none.
    static std::string held() { return records().audioId == 0 ? "" : audio::fileOf(records().audioId); }

    static std::string play(RECORD_TYPE place, bool fallback = false) {
        records().playNewMusic(place, fallback);
        return held();
    }

    // Keeps the order of the list, so comparisons check the sorting as well as the contents.
    static std::vector<std::string> keys(const RecordList& tracks) {
        std::vector<std::string> found;
        for (const auto& track : tracks) found.push_back(track->key);
        return found;
    }

    // Reads the row past the manager's memory. The answer "none" means that no row has been
    // written yet, which differs from a row with an empty text.
    static std::string storedPlaces() {
        const auto row = sql::firstRow(sql::select("record_table"));
        return row ? row->getString("useMusics") : "none";
    }
};

TEST_F(RecordPlayer, EveryPlacePlaysItsChosenTrackLockedOrNot) {
    const std::pair<RECORD_TYPE, std::string> cases[] = {
        {RECORD_TYPE::Town, "1001.mp3"},       {RECORD_TYPE::Home, "1001.mp3"},
        {RECORD_TYPE::Tavern, "1005.mp3"},     {RECORD_TYPE::NormalRun, "1002.mp3"},
        {RECORD_TYPE::EndlessRun, "1002.mp3"}, {RECORD_TYPE::DreamRun, "1002.mp3"},
        {RECORD_TYPE::BossFight, "1003.mp3"}};
    for (const auto& [place, file] : cases) EXPECT_EQ(play(place), file) << static_cast<int>(place);
    // The id must be kept here because the next request overwrites audioId; the same file under a
    // new id is what proves a restart.
    const int boss = records().audioId;
    EXPECT_EQ(play(RECORD_TYPE::BossFight), "1003.mp3");
    EXPECT_NE(records().audioId, boss) << "asking again restarts the track";
    EXPECT_EQ(audio::fileOf(boss), "") << "and stops the one before";
}

TEST_F(RecordPlayer, WithMusicOffNothingPlaysButThePlaceIsKept) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setMusicFlag(false));
    }
    // Clears any id left from earlier, so that held() can only report what the next request
    // starts.
    records().audioId = 0;
    EXPECT_EQ(play(RECORD_TYPE::Tavern), "");
    EXPECT_EQ(records().currentPlace, RECORD_TYPE::Tavern);
}

TEST_F(RecordPlayer, ASilencedPlaceIsStoredAndTheTitleFallsBackOnlyWhereTheTownIsSilent) {
    EXPECT_EQ(play(RECORD_TYPE::Town, true), "1001.mp3");
    const int town = records().audioId;
    // Place 1 is the town. The new choice waits for the next play request, which then also has to
    // stop the old id.
    records().changeRecordData(1, "1005", nullptr);
    EXPECT_EQ(audio::fileOf(town), "1001.mp3") << "choosing does not play";
    EXPECT_EQ(play(RECORD_TYPE::Town, true), "1005.mp3");
    EXPECT_EQ(audio::fileOf(town), "") << "nothing plays without a held id";

    bool done = false;
    // Track 0 stands for silence. Only the first entry of the stored text changes, from 1001 by
    // way of 1005 to "1,0"; the other six keep their tracks.
    records().changeRecordData(1, "0", [&] { done = true; });
    EXPECT_TRUE(done);
    records().revertData();
    records().readSqlData(kNormal);
    EXPECT_EQ(storedPlaces(), "1,0;2,1001;3,1005;4,1002;5,1002;6,1002;7,1003");
    EXPECT_EQ(play(RECORD_TYPE::Town), "");
    EXPECT_EQ(records().audioId, 0);
    EXPECT_EQ(play(RECORD_TYPE::Town, true), "1001.mp3") << "the title is never silent";
}

TEST_F(RecordPlayer, TracksListUnlockedFirstAndPlacesOfferOnlyTheirUnlockedOnes) {
    EXPECT_EQ(keys(records().getListRecordData()), (std::vector<std::string>{"1", "2", "5", "3", "4"}));
    // A copy, so the same place can be asked again after the unlock.
    const RecordData boss = *records().places.back();
    ASSERT_EQ(boss.type, 7);
    EXPECT_TRUE(records().getUseListRecordData(boss).empty()) << "the boss track is locked";
    EXPECT_EQ(keys(records().getUseListRecordData(*records().places[3])), (std::vector<std::string>{"2"}));

    EXPECT_TRUE(records().assignUnlockMusics("1002"));
    EXPECT_EQ(storedPlaces(), "none") << "an unlocked track costs no write";
    EXPECT_TRUE(records().assignUnlockMusics("1003"));
    // A newly unlocked id is appended, not sorted in: 1003 ends up behind 1005.
    EXPECT_EQ(records().unlockMusics, "1001;1002;1005;1003");
    EXPECT_EQ(keys(records().getUseListRecordData(boss)), (std::vector<std::string>{"3"}));
    records().revertData();
    records().readSqlData(kNormal);
    EXPECT_EQ(records().unlockMusics, "1001;1002;1005;1003");
}

/// With a real (if silent) sound device: a preview that ends reports once, a stopped one never.
TEST_F(RecordPlayer, APreviewReportsItsEndOnceAndAStoppedOneNever) {
    // The final 0 keeps a driver that the environment has already chosen.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    audio::openDevice();
    std::vector<std::string> finished;
    records().playAssignMusic("1005", [&](int, const std::string& file) { finished.push_back(file); });
    // The first preview is stopped before any frame runs, so its file must never appear in the
    // list.
    const int stopped = records().audioId;
    records().stopMusic(stopped);
    records().playAssignMusic("1002", [&](int, const std::string& file) { finished.push_back(file); });
    EXPECT_NE(records().audioId, 0);
    // The preview plays in real time, so frames are stepped with short sleeps, and the deadline
    // keeps a missing report from hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (finished.empty() && std::chrono::steady_clock::now() < deadline) {
        driver.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Thirty more frames give a second report, or a late one from the stopped preview, time to
    // show up.
    for (int frame = 0; frame < 30; ++frame) driver.step();
    audio::closeDevice();
    EXPECT_EQ(finished, (std::vector<std::string>{"1002.mp3"}));
}

TEST_F(RecordPlayer, ATrackChoiceThatTheSaveRefusesIsToldAndLeavesThePlaceAsSaved) {
    AgreeingPlayer player;
    serveNotices(&player);
    {
        const DBUtil::PreparingSave preparing;
        // Writes the row first; without one, storedPlaces() would answer "none" and could not
        // match useMusics below.
        ASSERT_TRUE(records().commitDataToDB());
    }
    const std::string saved = storedPlaces();
    bool done = false;
    {
        const RefusedWrites full;
        records().changeRecordData(1, "1005", [&] { done = true; });
    }
    // The player is a local object, so it is unhooked before it goes out of scope.
    serveNotices(nullptr);
    EXPECT_THAT(player.told, testing::ElementsAre(localText(kNotSavedText)));
    EXPECT_FALSE(done) << "the picker stays open";
    EXPECT_EQ(records().useMusics, saved) << "the record player is read again from the save";
    EXPECT_EQ(storedPlaces(), saved);
}

}  // namespace
