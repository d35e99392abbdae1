/*
 * Checks the settings that DataController keeps in the preferences, and the word filter that masks
 * nick names. The fixture points the writable path at a temporary folder, so the preferences and
 * the word list are both files of the test's own. Reloading the preferences plays the part of a
 * restart: what is read afterwards has come through the file. The word list must be in place
 * before the first Filter::getInstance, because a list written later is not taken up.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "foundation/DataController.h"
#include "foundation/Filter.h"
#include "foundation/SharedConstants.h"
#include "platform/OnceOnly.h"
#include "state/GameStateTypes.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

class Settings : public testing::Test {
protected:
    // The folder exists by now although it is declared further down, since members are constructed
    // before the constructor's body runs.
    Settings() { files::setWritablePath(folder.path()); }

    // Writes the list before it asks for the filter; the other way round the filter would not know
    // these words.
    Filter* filterOf(const std::string& list) {
        files::write(folder.path() + kSensitiveWordsFile, list);
        return Filter::getInstance();
    }

    TempFolder folder;
};

TEST_F(Settings, StartAtTheirDefaultsAndOutliveTheProcess) {
    EXPECT_TRUE(DataController::getIsFirstPlayGame());
    EXPECT_EQ(DataController::getFashionFilterRare(), "1;1;1");
    EXPECT_FALSE(DataController::getMoreGameData());

    DataController::setIsFirstPlayGame(false);
    // Larger than 32 bits can hold, and odd, so that a detour through a single precision number
    // would lose the final 1.
    DataController::setLastSaveTime(5'000'000'001);
    DataController::setRaceCurrentHour(12.3f);
    DataController::setIsFinishGuide(1000027, true);
    DataController::setKTPlayLeaderboardScore("2", 40);
    DataController::setWebUserID("7");
    DataController::setKTPlayUserID("8");
    Value games = Value::map();
    games.set("1", "maze");
    DataController::saveMoreGameData(games);
    preferences::reload();

    EXPECT_FALSE(DataController::getIsFirstPlayGame());
    EXPECT_EQ(DataController::getLastSaveTime(), 5'000'000'001);
    // Compared exactly, though 12.3 has no exact binary form: the file must keep enough digits to
    // give back the same float.
    EXPECT_EQ(DataController::getRaceCurrentHour(), 12.3f);
    EXPECT_TRUE(DataController::getIsFinishGuide(1000027));
    // A step is known by its whole number, so finishing 1000027 leaves 27 open, just as the score
    // of board "2" leaves board "20" at 0.
    EXPECT_FALSE(DataController::getIsFinishGuide(27));
    EXPECT_EQ(DataController::getKTPlayLeaderboardScore("2"), 40);
    EXPECT_EQ(DataController::getKTPlayLeaderboardScore("20"), 0);
    // The web id "7" is what reads back here, although "8" was set after it.
    EXPECT_EQ(DataController::getKTPlayUserID(), "7");
    EXPECT_EQ(DataController::getMoreGameData().value().find("1")->asString(), "maze");
}

/// Writes back what a setting reads.
template <class Get, class Set>
void writeBack(Get get, Set set) {
    set(get());
}

// An installation's settings as the game wrote them before each setting was declared beside its feature, after a
// veteran fished, met the town's event, went into the daily dungeon and was closed on its second floor.
TEST_F(Settings, AnOlderInstallationsFileReadsOnUnderTheSameKeys) {
    const std::optional<std::string> older = files::read(TOLM_OLDER_PREFERENCES);
    // Stops here when the file cannot be read, since the optional is dereferenced below.
    ASSERT_TRUE(older) << TOLM_OLDER_PREFERENCES;
    const std::string stored = folder.path() + "preferences.json";
    // Works on a copy in the temporary folder, so the flush at the end cannot change the stored
    // sample. The reload has to follow the write, or the settings would still be those read before
    // it.
    files::write(stored, *older);
    preferences::reload();

    EXPECT_TRUE(DataController::getIsFinishGuide(1000027));
    EXPECT_FALSE(DataController::getIsFinishGuide(1000002)) << "a step the file does not hold";
    EXPECT_FALSE(DataController::getIsFirstPlayGame());
    EXPECT_FALSE(DataController::getNeedShowBlackText());
    EXPECT_TRUE(DataController::getIsCrash());
    EXPECT_FALSE(DataController::getFristDailyDuplicate());
    EXPECT_EQ(DataController::getKTPlayUserNickName(), "Maren");
    EXPECT_EQ(DataController::getWebUserID(), "1");
    EXPECT_EQ(DataController::getSeenAnnouncementID(), "12");
    EXPECT_EQ(DataController::getLastADUpdate(), 1714996808);
    EXPECT_EQ(DataController::getLastFishingRefreshUpdate(), 1714996844);
    EXPECT_TRUE(DataController::getIsDoneTheSlideGuide());
    EXPECT_FALSE(DataController::getIsFirstTownsEvent());
    EXPECT_EQ(DataController::getTownsEventNum(), 1);
    EXPECT_EQ(DataController::getTownsEventObjectID(), 4000056);
    EXPECT_EQ(DataController::getTownsEventTime(), 1714996800);
    EXPECT_EQ(DataController::getNetworkTime(), 1714996800);
    EXPECT_EQ(DataController::getNetworkLocalTime(), 1714996800);
    EXPECT_FLOAT_EQ(DataController::getRaceCurrentHour(), 60.0159225f);
    EXPECT_FALSE(kFirstStartUnreported.get());
    EXPECT_TRUE(kRegistrationReported.get(""));

    // Each entry, its defaults included, is read and written under the key it was found under: the file gains none.
    clock::useVirtualTime(DataController::getNetworkLocalTime());
    // Setting these steps must leave the file as it is, so it has to hold all three already;
    // 1000002, which it lacks, would add an entry.
    for (const int step : {1000001, 1000027, 1000099}) DataController::setIsFinishGuide(step, true);
    writeBack(DataController::getIsFirstPlayGame, DataController::setIsFirstPlayGame);
    writeBack(DataController::getNeedShowBlackText, DataController::setNeedShowBlackText);
    writeBack(DataController::getIsDoneTheSlideGuide, DataController::setIsDoneTheSlideGuide);
    writeBack(DataController::getIsCrash, DataController::setIsCrash);
    writeBack(DataController::getNextTolmRewardIDs, DataController::setNextTolmRewardIDs);
    writeBack(DataController::getFristDailyDuplicate, DataController::setFristDailyDuplicate);
    writeBack(DataController::getLastADUpdate, DataController::setLastADUpdate);
    writeBack(DataController::getADTownNum, DataController::setADTownNum);
    writeBack(DataController::getADTurntableNum, DataController::setADTurntableNum);
    writeBack(DataController::getADShopNum, DataController::setADShopNum);
    writeBack(DataController::getADRebirtNum, DataController::setADRebirtNum);
    writeBack(DataController::getADFishNum, DataController::setADFishNum);
    writeBack(DataController::getADPetExploreNum, DataController::setADPetExploreNum);
    writeBack(DataController::getFishingNum, DataController::setFishingNum);
    writeBack(DataController::getLastFishingUpdate, DataController::setLastFishingUpdate);
    writeBack(DataController::getFishingRefreshNum, DataController::setFishingRefreshNum);
    writeBack(DataController::getLastFishingRefreshUpdate, DataController::setLastFishingRefreshUpdate);
    writeBack(DataController::getTolmFishingPrizePoolID, DataController::setTolmFishingPrizePoolID);
    writeBack(DataController::getTolmFishingPrizeClear, DataController::setTolmFishingPrizeClear);
    writeBack(DataController::getTownsEventTime, DataController::setTownsEventTime);
    writeBack(DataController::getTownsEventNum, DataController::setTownsEventNum);
    writeBack(DataController::getTownsEventObjectID, DataController::setTownsEventObjectID);
    writeBack(DataController::getIsFirstTownsEvent, DataController::setIsFirstTownsEvent);
    writeBack(DataController::getKTPlayUserNickName, DataController::setKTPlayUserNickName);
    writeBack(DataController::getWebUserID, DataController::setWebUserID);
    writeBack(DataController::getMailsHasRead, DataController::setMailsHasRead);
    writeBack(DataController::getSeenAnnouncementID, DataController::setSeenAnnouncementID);
    writeBack(DataController::getRaceCurrentHour, DataController::setRaceCurrentHour);
    // This setter also stamps the local time from the clock. The clock was therefore set to the
    // stored local time above; with any other time the entry would change and the comparison of
    // the files would fail.
    writeBack(DataController::getNetworkTime, DataController::setNetWorkTime);
    kFirstStartUnreported.set(kFirstStartUnreported.get());
    kRegistrationReported.set("", kRegistrationReported.get(""));
    preferences::flush();
    // Compares the whole text, so a renamed key, an added default or a number written in another
    // form each fail. Whoever adds a setting to the sample file should add its write here too.
    EXPECT_EQ(files::read(stored), older);
}

TEST_F(Settings, TheServerTimeStandsStillBetweenAnswers) {
    clock::useVirtualTime(1000);
    // Before any answer is stored, the server time is a fixed default while the local time follows
    // the clock.
    EXPECT_EQ(DataController::getNetworkTime(), 1400000000);
    EXPECT_EQ(DataController::getNetworkLocalTime(), 1000);

    // Beyond 2147483647, the largest signed 32-bit number, so the time must be kept in a wider
    // type.
    DataController::setNetWorkTime(3'000'000'000);
    clock::advance(50);
    // The clock now stands at 1050, yet both times keep the values of the last answer: the local
    // one tells when the answer came, not what time it is.
    EXPECT_EQ(DataController::getNetworkTime(), 3'000'000'000);
    EXPECT_EQ(DataController::getNetworkLocalTime(), 1000);
}

TEST_F(Settings, ANickNameIsMaskedUnderInspectionOnly) {
    filterOf("bad");
    DataController::setKTPlayUserNickName("badger");
    EXPECT_EQ(DataController::getKTPlayUserNickName(), "badger");

    bridge::setLanguage(LANGUAGE_CHINESE);
    // The name is set again after the change of language, so the test holds whether the masking
    // happens on writing or on reading.
    DataController::setKTPlayUserNickName("badger");
    EXPECT_EQ(DataController::getKTPlayUserNickName(), "***ger");
}

using WordFilter = Settings;

// A word counts only where the walk down the tree stops: passing "ab" on the way to "abcd" does not mask it.
TEST_F(WordFilter, MasksAWordWhereTheWalkDownTheTreeStops) {
    const std::string longWord(100000, 'z');
    // Commas, line ends and a tab all separate words here, and the empty entry between two commas
    // must not become a word. The word of 100000 letters makes the tree equally deep, which would
    // strain the stack of any code that recursed once per letter.
    Filter* filter = filterOf("ab,,abcd\r\n😈\t" + longWord + "\n坏蛋");
    // "abcx" is walked as far as c, where no word ends, so even its "ab" stays; "abx" stops at b,
    // where one does. In "xabcdab" the x stays, then "abcd" and "ab" give six stars. The stars
    // count UTF-16 units, not characters or bytes: the face takes two and each of the two wide
    // characters one, four in all. A character cut off at the end of the text is passed through as
    // it is.
    const std::pair<std::string, std::string> cases[] = {
        {"abx", "**x"},
        {"abcx", "abcx"},
        {"abc", "abc"},
        {"abcd", "****"},
        {"xabcdab", "x******"},
        {"AB", "AB"},
        {"é😈坏蛋了", "é****了"},
        {"ab\xE5\x9D", "**\xE5\x9D"},
        {longWord, std::string(longWord.size(), '*')},
    };
    // Copies each pair, because the filter masks the text in place and the table is const.
    for (auto [text, masked] : cases) {
        filter->filter(text);
        EXPECT_EQ(text, masked);
    }
}

TEST_F(WordFilter, FindsWideWordsThroughLettersAndSigns) {
    Filter* filter = filterOf("ab,坏蛋");
    // The search passes over the space, the letter, the digit and the sign between the two wide
    // characters. For the same reason a word made of letters, such as "ab", is not found by it.
    EXPECT_TRUE(filter->hasKeyword("好坏 é1-蛋"));
    EXPECT_FALSE(filter->hasKeyword("ab"));
    // The last character lacks its third byte and so does not complete the word.
    EXPECT_FALSE(filter->hasKeyword("坏\xE8\x9B"));
}

TEST_F(WordFilter, AListThatArrivesLateWaitsForTheNextStart) {
    // Creates the filter while the folder holds no list yet.
    Filter::getInstance();
    EXPECT_FALSE(filterOf("坏蛋")->hasKeyword("坏蛋"));
}

}  // namespace
