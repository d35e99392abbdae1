#include "desktop/Host.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "desktop/StandInKits.h"
#include "desktop/StandInPurchases.h"
#include "desktop/StartingAssets.h"
#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "foundation/DataController.h"
#include "foundation/DatabaseFile.h"
#include "net/socket/NetPacking.h"
#include "net/web/WebRequest.h"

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

bool isWholeNumber(const std::string& text, long long least, long long most) {
    long long number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && !text.empty() && number >= least && number <= most;
}

/// What the settings file may name, and what each of them takes; one without a check takes any text.
struct SettingRule {
    std::string_view name;
    const char* takes = nullptr;
    std::function<bool(const std::string&)> understood;
};

const std::vector<SettingRule>& settingRules() {
    static const std::vector<SettingRule> rules = [] {
        const auto oneOf = [](std::initializer_list<std::string_view> values) {
            return [kept = std::vector<std::string_view>(values)](const std::string& value) {
                return std::ranges::find(kept, value) != kept.end();
            };
        };
        std::vector<SettingRule> known;
        for (const web::Service& service : web::kServices) known.push_back({service.setting});
        for (const std::string_view text :
             {"requestSigningString", "pageKey", "textureArchiveKey", "storePageUrl", "publisherBrand",
              "crashReportAppId", "giftCodeSigningString", "phoneBindingSigningString", "publisherLogSigningString",
              "outsideLoginUrl", "gameServerHost", "gameMasterPassword", "cloudFolder", "storeLink"})
            known.push_back({text});
        known.push_back({"startingCoupons", "a whole number from 0 on",
                         [](const std::string& value) { return isWholeNumber(value, 0, INT_MAX); }});
        known.push_back({"purchaseOutcome", "succeed, cancel or refuse", oneOf({"succeed", "cancel", "refuse"})});
        known.push_back(
            {"onlineMode", "0, where the game keeps to itself, or 2, against a leaderboard server", oneOf({"0", "2"})});
        known.push_back({"gameServerPort", "a port from 1 to 65535",
                         [](const std::string& value) { return isWholeNumber(value, 1, UINT16_MAX); }});
        known.push_back({"gameServerMasks", "eight hexadecimal words, apart", [](const std::string& value) {
                             return Orvane::Tolm::ProtocolKeys::masksOf(value).has_value();
                         }});
        known.push_back({"gameServerKey", "one hexadecimal word", [](const std::string& value) {
                             return Orvane::Tolm::ProtocolKeys::keyOf(value).has_value();
                         }});
        return known;
    }();
    return rules;
}

/// Why a line's setting is refused, or nothing. A value is never shown, since it may be a key.
std::optional<std::string> refusalOf(const std::string& name, const std::string& value) {
    const auto& rules = settingRules();
    const auto rule = std::ranges::find(rules, name, &SettingRule::name);
    if (rule == rules.end()) {
        std::string names;
        for (const SettingRule& known : rules) names += (names.empty() ? "" : ", ") + std::string(known.name);
        return fmt::format("there is no such setting; the settings are {}", names);
    }
    if (!rule->understood || rule->understood(value)) return std::nullopt;
    return fmt::format("{} takes {}", name, rule->takes);
}

std::string trimmed(const std::string& text) {
    constexpr char kBlanks[] = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// What a path names when it is no regular file, which could hold up the start or never end.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something else";
}

/// The file's bytes; a pipe, a device or a folder is refused before anything is read, and a pipe without a writer is
/// not waited for.
std::string settingsText(const std::string& path) {
    const auto refused = [&path](std::string_view reason) {
        return std::runtime_error(fmt::format("cannot read the settings file {}: {}", path, reason));
    };
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) throw refused(std::strerror(errno));
    struct stat status {};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        const std::string reason = fmt::format("it is {}, not a file", kindOf(status.st_mode));
        ::close(file);
        throw refused(reason);
    }
    std::string text;
    char chunk[4096];
    ssize_t got = 0;
    while ((got = ::read(file, chunk, sizeof chunk)) > 0) text.append(chunk, static_cast<std::size_t>(got));
    const int readError = got < 0 ? errno : 0;
    ::close(file);
    if (readError != 0) throw refused(std::strerror(readError));
    return text;
}

/// The line that gave each setting its value, the last of them where several did.
using SettingLines = std::map<std::string, int, std::less<>>;

/// A faulty line is named by its number alone, since it may hold a key.
SettingLines readSettings(const std::string& path) {
    SettingLines lines;
    std::istringstream file(settingsText(path));
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        // Some editors start a text file with a byte-order mark, which would otherwise become part of the first name.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        line = trimmed(line);
        if (line.empty() || line.starts_with('#')) continue;
        const std::size_t equals = line.find('=');
        if (equals == 0 || equals == line.npos)
            throw std::runtime_error(fmt::format("{}, line {}: expected 'name = value'", path, number));
        const std::string name = trimmed(line.substr(0, equals)), value = trimmed(line.substr(equals + 1));
        if (const std::optional<std::string> refusal = refusalOf(name, value))
            throw std::runtime_error(fmt::format("{}, line {}: {}", path, number, *refusal));
        bridge::setSetting(name, value);
        lines[name] = number;
    }
    return lines;
}

/// The folder of the stand-in cloud, checked before anything in it is touched: named by the caller, or else by the
/// settings' line, or else beside the data folder. A refusal names where the folder came from, and why.
std::string cloudFolderOf(const Options& options, const SettingLines& lines) {
    std::string folder = options.cloudFolder;
    std::string named = fmt::format("cannot use the cloud folder '{}'", folder);
    if (folder.empty()) {
        folder = StandInCloud::folderFor(options.dataFolder);
        const auto line = lines.find("cloudFolder");
        named = line != lines.end() && !bridge::getSetting("cloudFolder").empty()
                    ? fmt::format("{}, line {}: cloudFolder cannot be used", options.settingsFile, line->second)
                    : fmt::format("cannot use the cloud folder '{}' beside the data folder", folder);
    }
    if (const std::optional<std::string> refusal = StandInCloud::refusalOf(folder, options.dataFolder))
        throw std::runtime_error(fmt::format("{}: {}", named, *refusal));
    return folder;
}

/// The room that a first start takes on its disk: the new save, as large as its tables make it, with a journal as large
/// beside it for its first commits, and the small files around them.
constexpr off_t kNewSaveRoom = 512 * 1024;

/// Why a data folder that holds no save yet cannot take a new one, or nothing. The room is taken for a moment beside
/// where the save would lie, in the deepest folder of its path that is there, and given back; a folder that cannot be
/// made is left for the lock to name.
std::optional<std::string> newSaveRefusalOf(const std::string& dataFolder) {
    std::error_code error;
    std::filesystem::path place = std::filesystem::absolute(dataFolder, error);
    // An empty file, as a start on a full disk once left, holds no save either.
    if (error || database_file::stateOf((place / DataController::DB_NAME).string()) != database_file::FileState::Empty)
        return std::nullopt;
    while (!std::filesystem::exists(place, error) && place.has_relative_path()) place = place.parent_path();
    if (!std::filesystem::is_directory(place, error)) return std::nullopt;

    std::string probe = (place / ".tolm-room-XXXXXX").string();
    const int file = ::mkostemp(probe.data(), O_CLOEXEC);
    if (file < 0) return errno == ENOSPC || errno == EDQUOT ? std::optional(std::strerror(errno)) : std::nullopt;
    const int result = ::posix_fallocate(file, 0, kNewSaveRoom);
    ::close(file);
    ::unlink(probe.c_str());
    // A file system that cannot set room aside is not asked.
    if (result == 0 || result == EOPNOTSUPP || result == EINVAL) return std::nullopt;
    return std::strerror(result);
}

}  // namespace

Host::FolderLock::FolderLock(const std::string& folder) {
    files::createDirectory(folder);
    file_ = ::open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file_ < 0)
        throw std::runtime_error(fmt::format("cannot use the data folder '{}': {}", folder, std::strerror(errno)));
    if (::flock(file_, LOCK_EX | LOCK_NB) == 0) return;
    ::close(file_);
    throw std::runtime_error(fmt::format("the data folder {} is in use by another running game", folder));
}

Host::FolderLock::~FolderLock() { ::close(file_); }

Host::Host(const Options& options, LinkOpener openLink) {
    setVerboseLog(options.verbose);
    // All that the start is given is checked before the data folder is made or locked: a refused start leaves it as
    // it was.
    if (options.dataFolder.empty()) throw std::runtime_error("cannot use the data folder '': no folder is named");
    if (!std::filesystem::is_directory(options.assetFolder))
        throw std::runtime_error(fmt::format("there is no asset folder {}", options.assetFolder));
    files::setAssetRoot(options.assetFolder);
    requireStartingAssets(options.assetFolder);
    bridge::setLanguage(options.language);
    for (const auto& [name, value] : kDefaultSettings) bridge::setSetting(name, value);
    const SettingLines settingLines =
        options.settingsFile.empty() ? SettingLines() : readSettings(options.settingsFile);
    const std::string cloudFolder = cloudFolderOf(options, settingLines);
    if (const std::optional<std::string> refusal = newSaveRefusalOf(options.dataFolder))
        throw std::runtime_error(
            fmt::format("cannot make a new save in the data folder {}: {}", options.dataFolder, *refusal));

    dataLock_.emplace(options.dataFolder);
    files::setWritablePath(options.dataFolder);
    preferences::reload();
    defineDeviceAnswers(std::move(openLink));
    defineGuestAccount();
    definePublisherKit();
    defineInstantVideos();
    definePretendPurchases();
    defineAnalyticsLog();
    defineInstantShares();
    services_.emplace();
    cloud_.emplace(cloudFolder);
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
