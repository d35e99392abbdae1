#include "desktop/Host.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "desktop/StandInKits.h"
#include "desktop/StandInPurchases.h"
#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"

using namespace engine;

namespace desktop {
namespace {

/// What holds unless the settings file says otherwise. Saves written with one page key cannot be read with another.
constexpr std::pair<const char*, const char*> kDefaultSettings[] = {
    {"pageKey", "t7k2m9q4x1v8b5n"},
    {"startingCoupons", "1000"},
    {"storeLink", "https://tolm.example/store"},
    // The game server's head masks and first connection key; the server must be given the same.
    {"gameServerMasks", "5a3c96e1 c3a5f00f 6e1b2d47 9d4e7a12 27f1c0b8 b46c3e95 e08d5a63 1f72b9c4"},
    {"gameServerKey", "7d31a4c9"},
};

/// Players whom the loopback leaderboard server holds from its start, so that its boards are not empty before the
/// player's own profile has gone up. Their ids lie below those that the server gives at log-in.
struct Rival {
    const char* nickName;
    std::uint8_t level;
    std::uint32_t equipmentPoint;
    std::uint16_t achievementPoint;
    std::uint32_t wealth;
    std::uint32_t maxDreamScore;
    /// Floors of the first difficulty, and 200 for each of the second.
    std::uint16_t dreamFloorCode;
};
constexpr Rival kRivals[] = {
    {"Ysolde", 48, 9120, 410, 284000, 61200, 200 + 34}, {"Corvin", 41, 7480, 355, 1920000, 48800, 200 + 12},
    {"Hallam", 35, 6030, 290, 96500, 37400, 88},        {"Wren", 29, 4410, 240, 412000, 25100, 61},
    {"Ottilie", 22, 2870, 160, 38800, 14900, 37},       {"Bastien", 14, 1350, 85, 12400, 6200, 18},
};
constexpr std::uint32_t kFirstRivalId = 101;

void seatRivals(GameServerPeer& server) {
    std::uint32_t id = kFirstRivalId;
    for (const Rival& rival : kRivals) {
        Orvane::Tolm::Msg::PlayerDetail detail;
        detail.playerId = id;
        detail.nickName = rival.nickName;
        detail.characterLevel = rival.level;
        detail.equipmentPoint = rival.equipmentPoint;
        detail.achievementPoint = rival.achievementPoint;
        detail.wealth = detail.maxWealth = rival.wealth;
        detail.dreamScore = detail.maxDreamScore = rival.maxDreamScore;
        detail.dreamFloorCode = rival.dreamFloorCode;
        detail.deepestFloorCode = rival.level * 2;
        detail.totalGameFloor = rival.level * 5;
        // Faces from the same parts as the built-in heroes'.
        const auto part = static_cast<std::uint16_t>(1 + (id - kFirstRivalId) % 10);
        detail.modelEye = 1000 + part;
        detail.modelHelm = 3000 - part;
        detail.modelMouth = 2000 + part;
        detail.helmetVisible = 1;
        server.storePlayer(detail);
        ++id;
    }
}

std::string trimmed(const std::string& text) {
    constexpr char kBlanks[] = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// A faulty line is named by its number alone, since it may hold a key.
void readSettings(const std::string& path) {
    std::ifstream file(path);
    if (!file || std::filesystem::is_directory(path))
        throw std::runtime_error(fmt::format("cannot read the settings file {}", path));
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        // Some editors start a text file with a byte-order mark, which would otherwise become part of the first name.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        line = trimmed(line);
        if (line.empty() || line.starts_with('#')) continue;
        const std::size_t equals = line.find('=');
        if (equals == 0 || equals == line.npos)
            throw std::runtime_error(fmt::format("{}, line {}: expected 'name = value'", path, number));
        bridge::setSetting(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
    }
}

}  // namespace

Host::FolderLock::FolderLock(const std::string& folder) {
    if (folder.empty()) throw std::runtime_error("cannot use the data folder '': no folder is named");
    files::createDirectory(folder);
    file_ = ::open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file_ < 0)
        throw std::runtime_error(fmt::format("cannot use the data folder '{}': {}", folder, std::strerror(errno)));
    if (::flock(file_, LOCK_EX | LOCK_NB) == 0) return;
    ::close(file_);
    throw std::runtime_error(fmt::format("the data folder {} is in use by another running game", folder));
}

Host::FolderLock::~FolderLock() { ::close(file_); }

Host::Host(const Options& options, LinkOpener openLink) : dataLock_(options.dataFolder) {
    setVerboseLog(options.verbose);
    if (!std::filesystem::is_directory(options.assetFolder))
        throw std::runtime_error(fmt::format("there is no asset folder {}", options.assetFolder));
    files::setAssetRoot(options.assetFolder);
    files::setWritablePath(options.dataFolder);
    preferences::reload();

    bridge::setLanguage(options.language);
    for (const auto& [name, value] : kDefaultSettings) bridge::setSetting(name, value);
    if (!options.settingsFile.empty()) readSettings(options.settingsFile);
    defineDeviceAnswers(std::move(openLink));
    defineGuestAccount();
    definePublisherKit();
    defineInstantVideos();
    definePretendPurchases();
    defineAnalyticsLog();
    defineInstantShares();
    services_.emplace();
    cloud_.emplace(options.cloudFolder.empty() ? StandInCloud::folderFor(options.dataFolder) : options.cloudFolder);
    if (bridge::getSetting("onlineMode") == "2" && bridge::getSetting("gameServerHost").empty()) {
        // Its boards are full: each one's tail is its last player, so that a profile which beats a rival somewhere
        // goes up and is ranked among them, as on a real server.
        using namespace Orvane::Tolm;
        std::map<std::uint8_t, std::uint32_t> tails;
        for (const std::uint8_t board : {kHeroLevelBoard, kEquipmentBoard, kAchievementBoard, kGoldBoard,
                                         kDreamScoreBoard, kDreamFloorBoard, kDreamNightmareFloorBoard})
            tails[board] = 0;
        // Nothing here reads what the game sends it, so none of it is kept.
        gameServer_.emplace(GameServerPeer::Options{.tailScores = std::move(tails),
                                                    .tailsFromBoards = true,
                                                    .gameMasterPassword = bridge::getSetting("gameMasterPassword"),
                                                    .keepReceived = false});
        gameServer_->pointSettings();
        seatRivals(*gameServer_);
    }
}

Host::~Host() { bridge::reset(); }

void Host::awaitStandIns() {
    if (cloud_) cloud_->awaitDigests();
}

}  // namespace desktop
