/*
 * Starts the desktop host on temporary folders and checks what it takes, what it refuses and what
 * it leaves on the disk. Settings, cloud folder, assets and data folder are judged while a
 * desktop::Host is constructed, so a refused start shows as a std::runtime_error whose text the
 * tests compare. Where the game itself has to run, a Driver wraps the host, launches the game and
 * waits for a scene or a text. A data folder serves one host at a time, so a host or driver has to
 * end before the next one starts on the same folder.
 */
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <map>

#include "Layer/profile/LeaderboardLayer.h"
#include "desktop/StandInCloud.h"
#include "desktop/Window.h"
#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/render/GlContext.h"
#include "foundation/CommonUtils.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Json.h"
#include "foundation/Sql.h"
#include "net/NetworkManager.h"
#include "tests/support/GameServerTest.h"
#include "tests/support/GameTest.h"
#include "tests/support/WriteKills.h"
#include "tests/support/driver/Boards.h"
#include "tests/support/driver/Veteran.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Gives each test a data folder of its own. Neither "new" nor "saves" exists at first, so a start
// has to make both, and a test can tell from "new" whether a refused start made anything.
class DesktopHost : public testing::Test {
protected:
    DesktopHost() { options.dataFolder = folder.path() + "new/saves"; }

    // The host ends with the function, so the data folder is free again when a start returns.
    void start() const { desktop::Host host(options); }

    TempFolder folder;
    desktop::Options options;
};

TEST_F(DesktopHost, RefusesADataFolderInUseUntilItIsFree) {
    // Held in an optional so that the host can be ended in the middle of the test.
    std::optional<desktop::Host> first(options);
    const std::string id = CommonUtils::getIdentifier();
    EXPECT_THAT([&] { start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("in use")));

    first.reset();
    const desktop::Host second(options);
    EXPECT_EQ(id.size(), 32u);
    // The identifier is kept in the data folder: the second host finds the one that the first
    // made.
    EXPECT_EQ(CommonUtils::getIdentifier(), id);
}

TEST_F(DesktopHost, NamesADataFolderThatCannotBeMade) {
    // A file stands where the parent of the data folder would have to be made.
    files::write(folder.path() + "new", "not a folder", files::Durability::Kill);
    EXPECT_THAT([&] { start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot use the data folder")));
    EXPECT_EQ(files::read(folder.path() + "new"), "not a folder");

    options.dataFolder = "";
    EXPECT_THAT([&] { start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("no folder is named")));
}

TEST_F(DesktopHost, RefusesAnAssetFolderWithoutWhatTheGameNeedsToStart) {
    options.assetFolder = folder.path() + "assets";
    EXPECT_THAT([&] { start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("there is no asset folder")));
    files::createDirectory(options.assetFolder);
    EXPECT_THAT([&] { start(); }, ThrowsMessage<std::runtime_error>(HasSubstr(
                                      "lacks what the game needs to start: cabcAtrribute.plist, the list of its data "
                                      "files, is not there")));

    // The sample's files but one table, and a text table that lies in its language's folder only.
    const std::filesystem::path sample = desktop::Options().assetFolder;
    // Links, so that taking a table away below removes the link and not the sample's file. A
    // relative target would be looked up from the link's own folder, so the sample's path has to
    // be absolute.
    for (const auto& entry : std::filesystem::directory_iterator(sample))
        std::filesystem::create_symlink(entry.path(), options.assetFolder / entry.path().filename());
    std::filesystem::remove(options.assetFolder + "/monsterBuff.plist");
    std::filesystem::create_directories(options.assetFolder + "/assets/ResourcesDE");
    // This text table is still found in its language's folder, so only monsterBuff.plist counts as
    // lacking.
    std::filesystem::rename(options.assetFolder + "/LocalString_de.plist",
                            options.assetFolder + "/assets/ResourcesDE/LocalString_de.plist");
    EXPECT_THAT([&] { start(); }, ThrowsMessage<std::runtime_error>(
                                      AllOf(HasSubstr("lacks 1 of the "),
                                            HasSubstr("data files that the game needs to start: monsterBuff.plist"),
                                            Not(HasSubstr("LocalString")))));

    std::filesystem::create_symlink(sample / "monsterBuff.plist", options.assetFolder + "/monsterBuff.plist");
    EXPECT_NO_THROW(start());

    // A table that is there but cannot serve the game is refused as a missing one is, by its name.
    const std::string table = options.assetFolder + "/tolmEvent.plist";
    // Empty, cut short in the middle, and no property list at all.
    for (const char* bytes : {"", "<plist><dict><key>1</key>", "not a table"}) {
        // The link has to go first, so that the bytes cannot end up in the sample's own table.
        std::filesystem::remove(table);
        files::write(table, bytes, files::Durability::Kill);
        EXPECT_THAT([&] { start(); },
                    ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr("data files that the game needs to start that cannot be read: tolmEvent.plist"),
                              Not(HasSubstr("monsterBuff")))))
            << '"' << bytes << '"';
    }
}

TEST_F(DesktopHost, AStartFinishesAWholeReplacementThatAKillCutShortAndRemovesWhatIsLeftOfTheOthers) {
    const std::string data = options.dataFolder + "/", settings = data + "preferences.json";
    const std::string cloud = desktop::StandInCloud::folderFor(options.dataFolder) + "/";
    const std::string download = data + DataController::DB_TEMP_NAME;
    {
        Driver first(options);
        first.launch();
        ASSERT_TRUE(first.until("MainScene"));
        // The game's hold on the database ends before its file is read as bytes, so that the copy
        // is a whole one.
        DBUtil::releaseFiles();
        files::write(download, files::read(DataController::databasePath()).value_or(""));
        // Killed while the download was being checked, which leaves its journal hot.
        const ProcessEnd checking = inAnotherProcess([] {
            sql::Transaction check(DataController::DB_TEMP_NAME);
            (void)DBUtil::excSql("update table_root_table set _gems = _gems + 1");
            // SIGKILL runs no destructors: the transaction is neither committed nor rolled back,
            // and its journal stays on the disk. It takes another process, since the signal would
            // end the test as well.
            std::raise(SIGKILL);
            return 0;
        });
        ASSERT_TRUE(checking.killed());
    }
    ASSERT_TRUE(std::filesystem::exists(download + "-journal"));
    // The settings' replacement killed before its draft took the file's place.
    std::string whole = files::read(settings).value_or("");
    // One more entry before the closing brace keeps the text whole JSON and marks it, so the
    // second start shows whether it took the draft or kept the old settings.
    whole.insert(whole.rfind('}'), ", \"leftover\": \"finished\"");
    files::write(files::draftOf(settings), whole);
    // The stand-in cloud killed while it wrote a draft of the files that it had named, and the list of a change.
    const std::string cutShort[] = {cloud + "files/someone.gameSave.draft.new", cloud + "standin_change.txt.new"};
    // These two are cut off in the middle, so there is nothing in them to finish and they can only
    // be removed.
    for (const std::string& path : cutShort) {
        files::createDirectory(std::filesystem::path(path).parent_path());
        files::write(path, "{\"cut");
    }
    // The list gives, one to a line, the files whose drafts may be lying about, with paths from
    // the cloud folder. "files/someone.gameSave" is what ties the first of the cut drafts to the
    // cloud.
    files::write(cloud + "standin_drafts.txt", "files/someone.gameSave\naccounts.json\n");

    Driver second(options);
    second.launch();
    ASSERT_TRUE(second.until("MainScene"));
    EXPECT_EQ(preferences::getString("leftover"), "finished");
    // The finished draft, the cut ones, the list itself and the unchecked download with its
    // journal are all gone.
    for (const std::string& path : {files::draftOf(settings), cutShort[0], cutShort[1], cloud + "standin_drafts.txt",
                                    download, download + "-journal"})
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
    EXPECT_TRUE(std::filesystem::exists(DataController::databasePath()));
}

// The data folder and the cloud folder may be folders of the user's, with drafts of his own in them.
TEST_F(DesktopHost, AStartLeavesEveryFileThatTheGameDidNotWriteWhereverItLies) {
    const std::string data = options.dataFolder + "/";
    options.cloudFolder = folder.path() + "home";
    const std::string cloud = options.cloudFolder + "/";
    // The names end in .draft or .new as the game's own drafts may, and some lie in a folder
    // called "files" as the cloud's do. A cleanup that went by endings or folders alone would take
    // them.
    const std::string mine[] = {data + "projects/report/thesis.draft",
                                data + "projects/report/thesis.new",
                                data + "letter.draft",
                                data + "purchases/receipt.new",
                                data + "files/guest.gameSave.draft",
                                cloud + "photos/trip.draft",
                                cloud + "todo.new",
                                cloud + "files/notes.txt.new"};
    for (const std::string& path : mine) {
        files::createDirectory(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(files::write(path, "the user's own"));
    }
    // The first start makes the folders the game's own and the second finds them so; neither may
    // touch these files.
    for (int twice = 0; twice < 2; ++twice) start();
    for (const std::string& path : mine) EXPECT_EQ(files::read(path), "the user's own") << path;
}

/// Every file and folder below a folder, a file with its bytes.
std::map<std::string, std::string> contentsOf(const std::string& folder) {
    std::map<std::string, std::string> contents;
    // With an error code a folder that is not there gives an empty map instead of an exception.
    std::error_code error;
    // Links to folders are noted but not entered. The refusal test relies on this, since one of
    // its links leads to the root folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
        contents[entry.path().string()] = entry.is_regular_file() ? files::read(entry.path()).value_or("") : "/";
    return contents;
}

TEST_F(DesktopHost, RefusesACloudFolderThatCannotBeTheCloudsOwnWithItsLineAndReasonAndTouchesNothingInIt) {
    // A first start makes the data folder, so that the cases below compare with one that is there
    // and in use as such.
    start();
    const std::string data = options.dataFolder;
    const std::string users = folder.path() + "documents", notAFolder = folder.path() + "notes.txt";
    files::createDirectory(users);
    // Valid JSON, but an object of the user's where the cloud keeps a list of accounts.
    files::write(users + "/accounts.json", R"({"bank": "my own"})");
    files::write(users + "/accounts.json.new", "my own draft");
    files::write(data + "/accounts.json.new", "a draft of the user's in the data folder");
    files::write(notAFolder, "my own");
    std::filesystem::create_directory_symlink(data, folder.path() + "to-data");
    std::filesystem::create_directory_symlink("/", folder.path() + "to-root");
    // The data folder comes back with a slash at its end, through a link, as a relative path and
    // with dots in it, so comparing the texts of the paths would not be enough to know it.
    const std::pair<std::string, const char*> cases[] = {
        {data, "it is the data folder"},
        {data + "/", "it is the data folder"},
        {folder.path() + "to-data", "it is the data folder"},
        {std::filesystem::relative(data).string(), "it is the data folder"},
        {data + "/../saves/.", "it is the data folder"},
        {"/", "it is the root folder"},
        {folder.path() + "to-root", "it is the root folder"},
        {users, "its accounts.json is not a list of the stand-in cloud's accounts"},
        {notAFolder, "it is not a folder"},
    };
    options.settingsFile = folder.path() + "settings";
    for (const auto& [cloud, reason] : cases) {
        files::write(options.settingsFile, "storeLink = https://example.org\ncloudFolder = " + cloud + "\n");
        // Taken after the settings file is written, so that whatever differs afterwards was done
        // by the start.
        const auto before = contentsOf(folder.path());
        EXPECT_THAT([&] { start(); }, ThrowsMessage<std::runtime_error>(HasSubstr(
                                          options.settingsFile + ", line 2: cloudFolder cannot be used: " + reason)))
            << cloud;
        EXPECT_EQ(contentsOf(folder.path()), before) << cloud;
        EXPECT_FALSE(std::filesystem::exists("/accounts.json")) << cloud;
    }

    // Named by the caller, or beside the data folder, it is refused the same way.
    options.settingsFile.clear();
    bridge::reset();
    // With no settings file the options name the folder, and the message gives the folder's path
    // where it gave a file and a line before.
    options.cloudFolder = data;
    EXPECT_THAT([&] { start(); }, ThrowsMessage<std::runtime_error>(
                                      HasSubstr("cannot use the cloud folder '" + data + "': it is the data folder")));
    // With no name at all, the cloud takes the folder that folderFor places beside the data
    // folder.
    options.cloudFolder.clear();
    const std::string beside = desktop::StandInCloud::folderFor(data);
    files::createDirectory(beside);
    // An empty file is not a list of accounts either.
    files::write(beside + "/accounts.json", "");
    EXPECT_THAT([&] { start(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot use the cloud folder '" + beside +
                                                            "' beside the data folder: its accounts.json is not")));
}

TEST_F(DesktopHost, TakesACloudFolderThatIsEmptyNotThereYetTheUsersOrInTheDataFolderAndLeavesHisFilesInIt) {
    const std::string users = folder.path() + "documents/";
    // The first of them bears the name of the cloud's own list with .new added, and still has to
    // stay as it is.
    const std::string mine[] = {users + "accounts.json.new", users + "notes.txt", users + "files/trip.jpg"};
    for (const std::string& path : mine) {
        files::createDirectory(std::filesystem::path(path).parent_path());
        files::write(path, "my own");
    }
    files::createDirectory(folder.path() + "empty");
    for (const std::string& cloud :
         {folder.path() + "empty", folder.path() + "not/there/yet", users, options.dataFolder + "/cloud"}) {
        options.cloudFolder = cloud;
        const std::string accounts = cloud + "/accounts.json";
        std::vector<std::string> ids;
        // The second start is on a folder that the cloud made its own in the first, and keeps the account made there.
        for (int start = 0; start < 2; ++start) {
            Driver driver(options);
            driver.launch();
            // The account is stored while the game runs, so its file has to be waited for.
            ASSERT_TRUE(driver.until([&] { return std::filesystem::exists(accounts); })) << cloud;
            ASSERT_TRUE(driver.until("MainScene"));
            const std::vector<Json> stored = Json::parse(files::read(accounts).value_or("")).elements();
            // Still one after the second start: the account is found again and not made anew.
            ASSERT_EQ(stored.size(), 1u) << cloud;
            ids.push_back(stored.front()["objectId"].asString().value_or(""));
        }
        // The same object id in both starts shows that it is the same account.
        EXPECT_EQ(ids.front(), ids.back()) << cloud;
        EXPECT_FALSE(ids.front().empty()) << cloud;
    }
    for (const std::string& path : mine) EXPECT_EQ(files::read(path), "my own") << path;
}

TEST_F(DesktopHost, ARefusedStartLeavesTheDataFolderAsItWas) {
    const std::string settings = folder.path() + "settings";
    // Each case is a function that changes a copy of the options. It runs just before its start,
    // because several write files first, two of them the same settings file with different lines.
    const std::pair<const char*, std::function<void(desktop::Options&)>> refusals[] = {
        {"a settings line that names no setting",
         [&](desktop::Options& refused) {
             files::write(settings, "noSuchSetting = 1\n");
             refused.settingsFile = settings;
         }},
        {"a settings file that is not there",
         [&](desktop::Options& refused) { refused.settingsFile = folder.path() + "none"; }},
        {"a cloud folder that the settings name and cannot be used",
         [&](desktop::Options& refused) {
             files::write(settings, "cloudFolder = /\n");
             refused.settingsFile = settings;
         }},
        {"an asset folder that is not there",
         [&](desktop::Options& refused) { refused.assetFolder = folder.path() + "no-assets"; }},
        {"an asset folder without the list of its data files",
         [&](desktop::Options& refused) {
             refused.assetFolder = folder.path() + "empty-assets";
             files::createDirectory(refused.assetFolder);
         }},
    };
    for (const auto& [refusal, refuse] : refusals) {
        SCOPED_TRACE(refusal);
        desktop::Options refused = options;
        refuse(refused);
        EXPECT_THROW(desktop::Host{refused}, std::runtime_error);
        // "new" is the parent of the data folder, so not even that may be left behind.
        EXPECT_FALSE(std::filesystem::exists(folder.path() + "new")) << "the data folder was made";

        // One that is there keeps only what it held.
        refused.dataFolder = folder.path() + "there";
        files::createDirectory(refused.dataFolder);
        EXPECT_THROW(desktop::Host{refused}, std::runtime_error);
        // Not even a lock file may appear: everything that can be refused here has to be checked
        // before the data folder is touched.
        EXPECT_TRUE(std::filesystem::is_empty(refused.dataFolder)) << "something was made in the data folder";
    }
}

/// A small disk of its own, mounted for the test and taken away after it.
class SmallDisk {
public:
    explicit SmallDisk(std::string at) : at_(std::move(at)) {
        std::filesystem::create_directories(at_);
        // A failed mount is noted and not thrown, so that the test can skip itself where mounting
        // is not allowed.
        mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=1m") == 0;
    }
    // A copy would unmount the same disk a second time.
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk() {
        // Detaching works even while a file on the disk is still open. The disk is a local of the
        // test and so goes before the fixture's folder, in which it is mounted, is removed.
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }

    bool mounted() const { return mounted_; }
    const std::string& path() const { return at_; }

    /// Fills the disk but for `room` bytes.
    void leave(std::uintmax_t room) const {
        // The old filling goes first, or the space it holds would not count as free below.
        std::filesystem::remove(fill());
        const std::uintmax_t free = std::filesystem::space(at_).available;
        const int file = ::open(fill().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(file, 0);
        // posix_fallocate takes up real blocks, where a file that is merely made longer could stay
        // sparse. With no more free than `room` there is nothing to fill, and the unsigned
        // difference would wrap around.
        if (free > room) EXPECT_EQ(::posix_fallocate(file, 0, static_cast<off_t>(free - room)), 0);
        ::close(file);
    }
    std::string fill() const { return at_ + "/fill"; }

    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(at_)) found.push_back(entry.path().filename());
        // A directory is listed in no particular order, so the names are sorted to be compared.
        std::ranges::sort(found);
        return found;
    }

private:
    std::string at_;
    bool mounted_ = false;
};

TEST_F(DesktopHost, RefusesANewSaveOnADiskWithoutRoomForItInOneLineAndMakesNothing) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small disk takes root";
    const SmallDisk disk(folder.path() + "disk");
    if (!disk.mounted()) GTEST_SKIP() << "a small disk cannot be mounted here: " << std::strerror(errno);
    options.dataFolder = disk.path() + "/new/saves";
    // Once with nothing free, and once with 128 KiB, where a start can write something but not a
    // whole save.
    for (const std::uintmax_t room : {std::uintmax_t{0}, std::uintmax_t{128 * 1024}}) {
        SCOPED_TRACE(room);
        disk.leave(room);
        std::string message;
        try {
            start();
        } catch (const std::runtime_error& error) {
            message = error.what();
        }
        // Compared as a whole, so that nothing may be added to the one line.
        EXPECT_EQ(message,
                  "cannot make a new save in the data folder " + options.dataFolder + ": No space left on device");
        // The filling alone is left: neither "new" nor "saves" was made and then forgotten.
        EXPECT_THAT(disk.names(), ElementsAre("fill"));
    }
    // An empty save, as such a start once left behind, is no save either, and stays as it was.
    const std::string emptySave = options.dataFolder + "/" + DataController::DB_NAME;
    std::filesystem::create_directories(options.dataFolder);
    files::write(emptySave, "", files::Durability::Kill);
    EXPECT_THROW(start(), std::runtime_error);
    // The save is not taken for one because its file exists, nor is it removed or written to.
    EXPECT_EQ(std::filesystem::file_size(emptySave), 0u);
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder + "/lock"));
    // Clears the empty save away, so that the next start makes the folders and the save from
    // nothing.
    std::filesystem::remove_all(disk.path() + "/new");

    // With room, the save is made; once it is there, a full disk is the game's to tell while it plays.
    std::filesystem::remove(disk.fill());
    {
        Driver first(options);
        first.launch();
        ASSERT_TRUE(first.until("MainScene"));
    }
    ASSERT_TRUE(std::filesystem::exists(options.dataFolder + "/" + DataController::DB_NAME));
    // From here on nothing more fits, yet the start goes through, since the save it would need
    // room for is already there.
    disk.leave(0);
    EXPECT_NO_THROW(start());
}

TEST_F(DesktopHost, RefusesASettingsPathThatIsNoFileWithItsReason) {
    const std::string pipe = folder.path() + "settings-pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Reading the pipe would wait for a writer and reading the device would never end, so both
    // have to be refused by their kind before anything is read.
    const std::pair<std::string, const char*> cases[] = {
        {pipe, "it is a pipe, not a file"},
        {"/dev/zero", "it is a device, not a file"},
        {folder.path(), "it is a folder, not a file"},
        {folder.path() + "none", "No such file or directory"},
    };
    for (const auto& [path, reason] : cases) {
        options.settingsFile = path;
        // In a thread of its own, so that a start that hangs on the pipe fails the test after 30
        // seconds instead of stopping the whole run.
        auto starting = std::async(std::launch::async, [this] { start(); });
        if (starting.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            ADD_FAILURE() << path << " holds up the start";
            // A writer that comes and goes lets a reader that waits on the pipe go on.
            const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            // Needed for the test to end at all: the future of std::async waits for its thread
            // when it is destroyed.
            if (writer >= 0) ::close(writer);
        }
        std::string message;
        try {
            // get throws here what start threw in the other thread.
            starting.get();
        } catch (const std::runtime_error& error) {
            message = error.what();
        }
        EXPECT_THAT(message, HasSubstr("cannot read the settings file " + path + ": " + reason));
    }
}

TEST_F(DesktopHost, ReadsSettingsAndNamesAFaultyLineWithoutShowingIt) {
    options.settingsFile = folder.path() + "settings";
    EXPECT_THAT([&] { start(); }, ThrowsMessage<std::runtime_error>(HasSubstr(options.settingsFile)));
    files::write(options.settingsFile, "storeLink = 1\nsecret\n");
    EXPECT_THAT([&] { start(); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("line 2"), Not(HasSubstr("secret")))));

    // Holds what a text editor may leave in such a file: a byte order mark, a comment, an empty
    // line, blanks around a line and a carriage return. The address has an equals sign of its own,
    // so only the first one in a line parts name and value.
    files::write(options.settingsFile,
                 "\xEF\xBB\xBFpageKey = mine\n# a comment\n\n outsideLoginUrl = http://localhost/?a=b \r\n");
    const desktop::Host host(options);
    EXPECT_EQ(bridge::getSetting("outsideLoginUrl"), "http://localhost/?a=b");
    EXPECT_EQ(bridge::getSetting("pageKey"), "mine");
}

TEST_F(DesktopHost, RefusesASettingThatItDoesNotKnowOrAValueThatTheSettingDoesNotTake) {
    options.settingsFile = folder.path() + "settings";
    const std::pair<const char*, const char*> cases[] = {
        {"onlineMode = banana", "onlineMode takes 0, where the game keeps to itself, or 2"},
        {"purchaseOutcome = maybe", "purchaseOutcome takes succeed, cancel or refuse"},
        {"gameServerPort = 99999999", "gameServerPort takes a port from 1 to 65535"},
        {"gameServerPort = 0", "gameServerPort takes a port"},
        {"startingCoupons = -5", "startingCoupons takes a whole number"},
        {"gameServerMasks = 5a3c96e1 c3a5f00f", "gameServerMasks takes eight hexadecimal words"},
        {"gameServerKey = banana", "gameServerKey takes one hexadecimal word"},
        {"noSuchSetting = 1", "there is no such setting; the settings are timeServiceUrl, "},
    };
    for (const auto& [line, refusal] : cases) {
        files::write(options.settingsFile, std::string("storeLink = https://example.org\n") + line + "\n");
        std::string message;
        try {
            start();
        } catch (const std::runtime_error& error) {
            message = error.what();
        }
        // Everything before this point is the path of the settings file, which could hold the
        // value by chance, so the search for the value begins here.
        const std::size_t told = message.find(", line 2: ");
        ASSERT_NE(told, message.npos) << line << ": " << message;
        EXPECT_THAT(message, HasSubstr(options.settingsFile + ", line 2: " + refusal)) << line;
        // The value starts two characters after the equals sign, past the blank. A new case has to
        // be written with that blank, and with a value that its refusal does not contain: "0"
        // passes because the range told is "1 to 65535".
        const std::string value = std::string(line).substr(std::string_view(line).find('=') + 2);
        EXPECT_THAT(message.substr(told), Not(HasSubstr(value))) << line << ": the value is not shown";
    }
    // Accepted values, among them the highest port of the range.
    files::write(options.settingsFile, "onlineMode = 0\npurchaseOutcome = cancel\ngameServerPort = 65535\n");
    const desktop::Host host(options);
    EXPECT_EQ(bridge::getSetting("gameServerPort"), "65535");
}

TEST_F(DesktopHost, SuppliesThePageKeyUnlessTheSettingsNameOne) {
    // Without a host there is no page key; the 15 characters below come from the host itself.
    EXPECT_EQ(DBUtil::pageKey(), "");
    {
        const desktop::Host host(options);
        EXPECT_EQ(DBUtil::pageKey().size(), 15u);
    }
    options.settingsFile = folder.path() + "settings";
    files::write(options.settingsFile, "pageKey = mine\n");
    // The key that the settings name wins over the host's own. The host before it has ended with
    // its block, which leaves the data folder free for this one.
    const desktop::Host host(options);
    EXPECT_EQ(DBUtil::pageKey(), "mine");
}

TEST_F(DesktopHost, PrintsOnlyErrorsUnlessVerbose) {
    for (const bool verbose : {true, false}) {
        options.verbose = verbose;
        const desktop::Host host(options);
        // Capturing begins after the host is made, so that whatever the start prints is not
        // counted.
        testing::internal::CaptureStderr();
        logInfo("chatter");
        logError("trouble");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), verbose ? "chatter\nerror: trouble\n" : "error: trouble\n");
    }
}

TEST_F(DesktopHost, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    // The second argument takes the place of the system's browser, and the addresses that get
    // through are only noted.
    const desktop::Host host(options, [&](const std::string& address) { opened.push_back(address); });
    // A file address, something that would pass for a command's option, nothing at all and an
    // address with a blank in it are dropped without a call.
    for (const char* address : {"file:///etc/passwd", "--help", "", "http://a b", "https://example.org/?q=1"})
        CommonUtils::openUrl(address);
    EXPECT_THAT(opened, ElementsAre("https://example.org/?q=1"));
}

TEST(DesktopOptions, LanguagesGoByTagOrCode) {
    // A number has to be the whole text and at most 19: "19" is a code, "20" and "1x" are none.
    const std::pair<const char*, std::optional<int>> cases[] = {{"en", 0},  {"zh-hant", 2}, {"ja", 10}, {"19", 19},
                                                                {"20", {}}, {"1x", {}},     {"", {}}};
    for (const auto& [text, code] : cases) EXPECT_EQ(desktop::parseLanguage(text), code) << text;
}

/// Plays a list of window events and notes what reaches the game.
class Rehearsal : public Application {
public:
    explicit Rehearsal(std::vector<SDL_Event> events) : events_(std::move(events)) {}

    bool applicationDidFinishLaunching() override {
        Scene* scene = Scene::create();
        TouchListener* touches = scene->addTouchListener(true);
        touches->moved = [this](const Touch&) { ++moves; };
        touches->ended = [this](const Touch& touch) { lifted = touch.location; };
        touches->cancelled = [this](const Touch&) { trace += "cancelled "; };
        scene->addKeyListener([this](Key key) { trace += key == Key::Back ? "back " : "key "; });
        // Pushed from within the running scene and all at once, so that the window finds the whole
        // list in one go. The two motions therefore fall into the same frame.
        scene->scheduleOnce(0, [this] {
            for (SDL_Event& event : events_) SDL_PushEvent(&event);
        });
        Director::getInstance()->replaceScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { trace += "background "; }
    void applicationWillEnterForeground() override { trace += "foreground "; }

    std::string trace;
    Vec2 lifted;
    int moves = 0;

private:
    std::vector<SDL_Event> events_;
};

TEST(DesktopWindow, TurnsTheMouseKeysAndClosingIntoThePhonesEvents) {
    // SDL_Event is a union, so each helper fills in the one member that fits its type.
    const auto mouse = [](Uint32 type, int x, int y) {
        return SDL_Event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
    };
    const auto change = [](Uint8 kind) { return SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = kind}}; };
    const auto motion = [](int x, int y) { return SDL_Event{.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; };
    // In order: a drag with two moves, a click at x = 50 in the left bar, Escape, then a press
    // that is still held when the window is minimized. The second restore comes when the game is
    // already in the foreground and must not be told again. Closing the window sends the game to
    // the background, as leaving it on a phone does.
    Rehearsal game({mouse(SDL_MOUSEBUTTONDOWN, 300, 100), motion(310, 100), motion(320, 100),
                    mouse(SDL_MOUSEBUTTONUP, 320, 100), mouse(SDL_MOUSEBUTTONDOWN, 50, 100),
                    mouse(SDL_MOUSEBUTTONUP, 50, 100),
                    SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}},
                    mouse(SDL_MOUSEBUTTONDOWN, 300, 100), change(SDL_WINDOWEVENT_MINIMIZED),
                    change(SDL_WINDOWEVENT_RESTORED), change(SDL_WINDOWEVENT_RESTORED), SDL_Event{.type = SDL_QUIT}});

    ASSERT_TRUE(gl::ensureContext());  // so that the window too opens without a display
    desktop::Window window("test");
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 720, 568);
    EXPECT_EQ(window.run(game), 0);
    // The height of 568 shows the game at half size and 320 wide, which leaves (720 - 320) / 2 =
    // 200 on either side. The button goes up at 320, 100, so x is (320 - 200) * 2 = 240. With y
    // counted from the bottom it is (568 - 100) * 2 = 936.
    EXPECT_EQ(game.lifted, Vec2(240, 936)) << "half size, between bars 200 wide that take no touch";
    EXPECT_EQ(game.moves, 1) << "the moves of one frame arrive as one";
    // The click in the bar leaves no trace, and the held press is cancelled before the game goes
    // to the background.
    EXPECT_EQ(game.trace, "back cancelled background foreground background ");
    // The scene's listeners point to `game`, a local of this test, so the Director is shut down
    // while it still exists.
    Director::getInstance()->shutDown();
}

TEST_F(DesktopHost, AsksForOnlineModeTwoAndTheTitleLogsInToALeaderboardServerOfItsOwn) {
    options.settingsFile = folder.path() + "settings";
    files::write(options.settingsFile, "onlineMode = 2\n");
    Driver driver(options);
    // The host fills in these settings while the driver is constructed, so they are there before
    // the game is launched.
    EXPECT_EQ(bridge::getSetting("gameServerHost"), "127.0.0.1");
    EXPECT_NE(bridge::getSetting("gameServerPort"), "");

    driver.launch();
    ASSERT_TRUE(driver.until("MainScene"));
    EXPECT_EQ(GameController::getInstance()->onlineMode, OnlineMode::GameServer);
    // The login runs on after the title is shown, so it is waited for.
    EXPECT_TRUE(settle([] { return NetworkManager::getInstance()->isLoggedIn(); }));
}

// A veteran of level 132 and two million gold, whose profile the server has never had: the board sends it before it
// asks for its first tab, so that he stands among the rivals on every board from the first one shown.
TEST_F(DesktopHost, ItsLeaderboardServerRanksAVeteransProfileAmongItsRivalsFromTheFirstBoard) {
    options.settingsFile = folder.path() + "settings";
    files::write(options.settingsFile, "onlineMode = 2\n");
    Driver driver(options);
    driver.launch();
    ASSERT_TRUE(startAsVeteran(driver));
    const std::string me = DataController::getKTPlayUserNickName();
    ASSERT_TRUE(openOnlineBoard(driver, "leaderboard"));
    ASSERT_TRUE(driver.until("Ysolde"));
    // Asked at once and without waiting: as soon as a rival is shown, he has to be on the same
    // board.
    ASSERT_TRUE(driver.sees(me)) << driver.tree();
    // World coordinates grow upwards, so a greater value stands higher on the board. The name has
    // to be on the screen, since the node that was found is used straight away.
    const auto height = [&driver](const std::string& name) { return driver.find(name)->getWorldBoundingBox().minY(); };
    EXPECT_GT(height(me), height("Ysolde")) << "his 132 above level 48, the highest of the rivals";
    EXPECT_GT(height("Ysolde"), height("Corvin")) << "level 48 above level 41";
    // The town's welcome lies over the board and takes the taps, so the gold tab is asked as its button asks.
    driver.find<LeaderboardLayer>()->retrieveLeaderboardWithType(LeaderboardType::Gold);
    // The gold board arrives later than the call that asks for it. Both names are looked for
    // before their heights are compared, because between the boards there may be no row to
    // measure.
    EXPECT_TRUE(driver.until([&] { return driver.sees(me) && driver.sees("Corvin") && height(me) > height("Corvin"); }))
        << "his two million above 1,920,000";
}

}  // namespace
