/*
 * Checks tables, search paths, preferences and sound against real files in the fixture's folder,
 * which serves as both asset root and writable path. Files are therefore written by full path and
 * loaded by bare name. The preferences tests use `reload` to play a new start of the process, and
 * spoil or block the draft that a replacement goes through. Many tests also compare the logged
 * errors exactly, so an extra message fails them just as a missing one does.
 */
#include <csignal>
#include <filesystem>

#include "engine/core/Table.h"
#include "engine/io/Audio.h"
#include "engine/io/Preferences.h"
#include "tests/engine/StageTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using FilesTest = StageTest;

namespace {

const std::string kSword =
    "<plist><dict><key>7</key><dict><key>z</key><string>12 gold</string><key>a</key><real>1.5</real>"
    "<key>list</key><array><integer>3</integer><true/></array></dict></dict></plist>";

}  // namespace

TEST_F(FilesTest, ATableReadsAlikePlainScrambledAndRewritten) {
    // The fourth byte of the header is the same 0x21 with which each byte of the content is then
    // combined.
    std::string scrambled = "TLM\x21";
    for (const char byte : kSword) scrambled += static_cast<char>(byte ^ 0x21);
    files::write(folder + "plain", kSword);
    files::write(folder + "scrambled", scrambled);
    files::writePropertyList(folder + "rewritten", files::readPropertyList("plain"));

    for (const char* file : {"plain", "scrambled", "rewritten"}) {
        const Table sword = Table::load(file)[7];
        // The keys keep the order of the document instead of being sorted. Below, "12 gold" reads
        // as its leading number and `<true/>` as 1.
        EXPECT_THAT(sword.keys(), ElementsAre("z", "a", "list")) << file;
        EXPECT_EQ(sword["z"].asInt(), 12);
        EXPECT_EQ(sword["a"].asString(), "1.5");
        EXPECT_THAT(sword["list"].asInts(), ElementsAre(3, 1));
    }
}

TEST_F(FilesTest, ABadEntryOrFileIsNamedOnceAndReadsAsNeutral) {
    files::write(folder + "goods", kSword);
    files::write(folder + "torn", kSword.substr(0, 50));
    const Table sword = Table::load("goods")[7];
    // The missing price is asked for twice but logged once, and `intOr` accepts a missing entry
    // without logging.
    EXPECT_EQ(sword["price"].asInt() + sword["price"].asInt() + sword["list"].asInt() + sword["suit"].intOr(0), 0);
    EXPECT_TRUE(Table::load("torn").empty());
    EXPECT_THAT(errors,
                ElementsAre("goods: 7/price is missing", "goods: 7/list is not a single value", HasSubstr("torn")));
}

// Tables parsed ahead of their first use are taken only while their names lead to the files as they were read.
TEST_F(FilesTest, ATableParsedAheadIsTakenOnlyWhileItsFileIsAsItWasRead) {
    std::string pricier = kSword;
    // The new text is as long as the old one, so the size of the file alone cannot reveal the
    // change.
    pricier.replace(pricier.find("12 gold"), 7, "13 gold");
    for (const char* file : {"kept", "rewritten", "hidden", "removed"}) files::write(folder + file, kSword);
    files::write(folder + "torn", kSword.substr(0, 50));
    files::createDirectory(folder + "german");
    Table::parseAhead({"kept", "rewritten", "hidden", "removed", "torn", "absent"}, files::getSearchPaths());
    EXPECT_THAT(errors, testing::IsEmpty()) << "parsing ahead is quiet";

    // Each file but "kept" and "torn" now leads elsewhere: new content, a file in an earlier
    // search path, no file, or a file where there was none. A result parsed ahead must not be used
    // for these.
    files::write(folder + "rewritten", pricier);
    files::write(folder + "german/hidden", pricier);
    files::remove(folder + "removed");
    files::write(folder + "absent", pricier);
    files::setSearchPaths({"german", ""});
    EXPECT_EQ(Table::load("kept")[7]["z"].asInt(), 12);
    EXPECT_EQ(Table::load("rewritten")[7]["z"].asInt(), 13);
    EXPECT_EQ(Table::load("hidden")[7]["z"].asInt(), 13);
    EXPECT_TRUE(Table::load("removed").empty());
    EXPECT_EQ(Table::load("absent")[7]["z"].asInt(), 13);
    EXPECT_TRUE(Table::load("torn").empty());
    // The torn table was parsed ahead without a message, so its error has to appear at the first
    // real load.
    EXPECT_THAT(errors, ElementsAre("missing table removed", HasSubstr("torn")));
}

TEST_F(FilesTest, TheFirstSearchPathWins) {
    files::createDirectory(folder + "german");
    files::write(folder + "sign", "hello");
    files::write(folder + "german/sign", "hallo");
    // Both spellings must lead to the same folder, and the path that does not exist is passed
    // over.
    for (const char* german : {"german", "assets/german"}) {
        files::setSearchPaths({"nowhere", german, ""});
        EXPECT_EQ(files::read("sign"), "hallo");
    }
}

TEST_F(FilesTest, PreferencesSurviveAKillWithoutAFlush) {
    // This runs in the child process of the death test. The parent's memory never sees these
    // values, so what it reads afterwards can only come from the file. SIGKILL cannot be caught,
    // so no handler or destructor gets a chance to save anything.
    const auto playAndDie = [] {
        preferences::set("first", false);
        preferences::set("name", " \"Åsa\"\n");
        preferences::set("time", 1234567890.25);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    // The default is the opposite of the stored value, so a lost write would show.
    EXPECT_FALSE(preferences::getBool("first", true));
    EXPECT_EQ(preferences::getString("name"), " \"Åsa\"\n");
    EXPECT_EQ(preferences::getDouble("time"), 1234567890.25);
}

TEST_F(FilesTest, TheNextStartFinishesAWholeDraftOfThePreferencesAndForgetsOneCutShort) {
    const std::string draft = files::draftOf(folder + "preferences.json");
    const struct {
        const char* bytes;
        int volume;
    } cases[] = {{"{\"volume\": \"8\", \"name\": \"Åsa\"}", 8}, {"{\"volume\": \"8\", \"na", 3}, {"", 3}};
    for (const auto& [bytes, volume] : cases) {
        // Resets the 8 that the first case leaves behind; otherwise the cases with a broken draft
        // could not show that the old file still counts.
        preferences::set("volume", 3);
        files::write(draft, bytes);
        preferences::reload();
        EXPECT_EQ(preferences::getInt("volume"), volume) << bytes;
        EXPECT_FALSE(std::filesystem::exists(draft)) << bytes;
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(FilesTest, PreferencesChangedTogetherReplaceTheFileOnceAsTheOutermostScopeEnds) {
    // Written before the watch begins, so that its steps are not counted and `remove` has
    // something to take away.
    preferences::set("time", 5);
    int steps = 0;
    files::watchWrites([&steps] { ++steps; });
    {
        const preferences::Together together;
        preferences::set("volume", 4);
        {
            const preferences::Together inner;
            preferences::set("name", "Åsa");
            preferences::remove("time");
            // Even an explicit flush waits for the outermost scope, as does the end of the inner
            // one.
            preferences::flush();
        }
        EXPECT_EQ(steps, 0);
    }
    const int oneReplacement = steps;
    {
        const preferences::Together unchanged;
        preferences::set("volume", 4);
    }
    // The watcher refers to a local variable, so it has to go before the test ends.
    files::watchWrites({});
    EXPECT_EQ(steps, oneReplacement) << "nothing changed, nothing written";
    EXPECT_EQ(oneReplacement, 3) << "making the draft, filling it, putting it in place";
    preferences::reload();
    EXPECT_EQ(preferences::getInt("volume"), 4);
    EXPECT_EQ(preferences::getString("name"), "Åsa");
    EXPECT_FALSE(preferences::has("time"));
}

TEST_F(FilesTest, PreferencesAttemptedCountOnlyOnceTheFileHoldsThem) {
    preferences::set("count", 1);
    const std::string draft = files::draftOf(folder + "preferences.json");
    {
        // A directory in the draft's place makes writing the draft fail. It is removed before the
        // attempt ends, so that later replacements can succeed.
        ASSERT_TRUE(std::filesystem::create_directory(draft)) << "so that the file refuses its replacement";
        preferences::Attempt refused;
        preferences::set("count", 2);
        preferences::set("event", 7);
        EXPECT_FALSE(refused.keep());
        std::filesystem::remove(draft);
    }
    EXPECT_EQ(preferences::getInt("count"), 1) << "put back as it was";
    EXPECT_FALSE(preferences::has("event"));
    {
        preferences::Attempt abandoned;
        preferences::set("count", 3);
    }
    EXPECT_EQ(preferences::getInt("count"), 1) << "never kept";
    {
        preferences::Attempt unchanged;
        EXPECT_TRUE(unchanged.keep());
    }
    {
        preferences::Attempt kept;
        preferences::set("count", 4);
        EXPECT_TRUE(kept.keep());
    }
    EXPECT_EQ(preferences::getInt("count"), 4);
    // Drops what is in memory, so the checks below see what the file holds: the kept 4, and
    // nothing of the refused attempt.
    preferences::reload();
    EXPECT_EQ(preferences::getInt("count"), 4);
    EXPECT_FALSE(preferences::has("event"));
}

TEST_F(FilesTest, DamagedPreferencesAreNamedAndReplaced) {
    // Written before anything is read, since the preferences are loaded from the file on first
    // use.
    files::write(folder + "preferences.json", "{\"volume\": \"3");
    EXPECT_EQ(preferences::getInt("volume", 9), 9);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("preferences.json")));
}

TEST_F(FilesTest, AMissingSoundStillGetsAUsableId) {
    audio::openDevice();
    const int id = audio::play("nothing.mp3");
    EXPECT_GT(id, 0);
    // Stopping must put up with an id that plays nothing and with values that are no id.
    for (const int stopped : {id, 0, -1}) audio::stop(stopped);
    audio::closeDevice();
}
