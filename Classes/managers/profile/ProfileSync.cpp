/*
 * Keeps the list of top players fresh and uploads the own player, through the game server or the
 * cloud depending on the online mode. A request first hands out the cached list, then asks anew
 * when the hourly gate opens; an empty cache skips the gate. Answers from either back end end in
 * keepAndHandOut, which replaces the list in memory, writes the cache file and calls the waiting
 * consumer. The answers arrive in callbacks, so topPlayersCallback may have been replaced or
 * cancelled in between.
 */
#include <fmt/core.h>

#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/Setting.h"
#include "managers/profile/CloudStorageManager.h"
#include "managers/profile/KTPlayManager.h"
#include "managers/profile/TopPlayerSettings.h"
#include "managers/profile/ZkCloudManagerC.h"
#include "net/GamePlayer.h"
#include "net/NetworkManager.h"
#include "state/GameController.h"

namespace {

/// A gate opens when so many seconds have passed since the time stored under its key.
struct TimeGate {
    Setting<int> last;
    std::int64_t gap;
};
// Ten minutes between uploads of the own player, one hour between retrievals of the list.
constexpr TimeGate kUploadGate{kLastPlayerUpload, 600};
constexpr TimeGate kRetrievalGate{kLastTopPlayersRetrieval, 3600};

/// The community kit asks for this many top players, out of the first 200 of its boards.
constexpr int kCommunityTopPlayers = 4;
constexpr int kCommunityBoardLength = 200;

std::int64_t loggedNow() {
    const std::int64_t now = engine::clock::nowSeconds();
    engine::logInfo("CurrentTime MillSecond {}", now);
    return now;
}

// Asking uses the gate up: a pass stores the present time, so a second call right after it fails.
// With a stored time of 1000 and a gap of 600, 1599 is refused, while 1600 passes and becomes the
// new stored time.
bool passGate(const TimeGate& gate) {
    const std::int64_t now = loggedNow();
    if (now - gate.last.get() < gate.gap) return false;
    gate.last.set(static_cast<int>(now));
    return true;
}

OnlineMode onlineMode() { return GameController::getInstance()->onlineMode; }

bool serverAvailable() {
    return onlineMode() == OnlineMode::GameServer && !NetworkManager::getInstance()->isUnavailable();
}

bool cloudLoggedIn() {
    const ZkCloudManagerC* cloud = ZkCloudManagerC::getInstance();
    return cloud->currentPlayer && cloud->loggedIn;
}

}  // namespace

CloudStorageManager::Players& CloudStorageManager::cachedTopPlayers() {
    // The flag is raised in the same step that tests it, so the file is read at most once.
    // keepAndHandOut and clearPlayerCaches raise it too, which stops an old file from replacing a
    // newer or deliberately emptied list.
    if (!std::exchange(topPlayersRead, true)) topPlayers = loadTopPlayersDataFromDB();
    return topPlayers;
}

void CloudStorageManager::setUp() {
    if (cloudLoggedIn()) ZkCloudManagerC::getInstance()->logOut();
    logInLeanCloud();
}

void CloudStorageManager::logInLeanCloud(std::function<void(bool)> onDone) {
    const std::string id = getGameUserId();
    // The outcome of the sign-up is ignored and the log-in is tried in either case, since the id
    // may already have an account. The id is captured by value because the callbacks can run after
    // this function has returned.
    ZkCloudManagerC::getInstance()->signUp(id, id, [id, onDone](bool) {
        ZkCloudManagerC::getInstance()->logIn(id, id, [onDone](bool ok) {
            if (onDone) onDone(ok);
        });
    });
}

void CloudStorageManager::logOutLeanCloud() {
    if (cloudLoggedIn()) ZkCloudManagerC::getInstance()->logOut();
}

void CloudStorageManager::saveCurrentPlayer(std::function<void()> onSaved) {
    if (serverAvailable()) {
        // The callback runs whatever the status code says, so it means that the attempt ended and
        // not that it succeeded.
        NetworkManager::getInstance()->saveCurrentPlayer([onSaved](NetworkManager::StatusCode) {
            if (onSaved) onSaved();
        });
        return;
    }
    ZkCloudManagerC* cloud = ZkCloudManagerC::getInstance();
    if (!cloud->currentPlayer) return;
    // Asked after the check for a cloud player, because passing the gate stores the time: an
    // attempt without a player does not use up the ten minutes.
    if (!checkIfNeccessaryToSaveCurrentPlayer()) return;
    if (!KTPlayManager::getInstance()->isCurrentPlayerOnLeaderboard()) return;
    prepareLocalDataForPlayer(cloud->currentPlayer);
    cloud->saveCurrentPlayer();
}

bool CloudStorageManager::checkIfNeccessaryToSaveCurrentPlayer() { return passGate(kUploadGate); }
bool CloudStorageManager::checkIfNeccessaryToRetrieveTopPlayers() { return passGate(kRetrievalGate); }

// Restarts the wait from the given second; 0 lets the next check pass at once.
void CloudStorageManager::setSaveCurrentPlayerTime(std::int64_t seconds) {
    kUploadGate.last.set(static_cast<int>(seconds));
}

void CloudStorageManager::setRetrieveTopPlayersTime(std::int64_t seconds) {
    kRetrievalGate.last.set(static_cast<int>(seconds));
}

void CloudStorageManager::setRetrieveTopPlayersTimeAsCurrent() { setRetrieveTopPlayersTime(loggedNow()); }

void CloudStorageManager::retrieveTopPlayers() {
    if (serverAvailable()) {
        NetworkManager::getInstance()->getTopPlayers([this](const Players& players) { takeServerPlayers(players); });
        return;
    }
    if (onlineMode() != OnlineMode::Cloud) return;

    TopPlayerEntries stored = storedTopPlayerEntries();
    if (stored.ids.empty() || stored.nickNames.empty()) return askCommunityKit();
    // A copy is needed: the lambda moves stored away while the call's arguments are being made,
    // and a reference to stored.ids could then name an emptied list.
    const std::vector<std::string> ids = stored.ids;
    ZkCloudManagerC::getInstance()->loadPlayers(ids, [this, stored = std::move(stored)](const Players& players) {
        takeCloudPlayers(players, stored.ids, stored.nickNames);
    });
}

void CloudStorageManager::askCommunityKit() {
    KTPlayManager* kit = KTPlayManager::getInstance();
    const auto afterBoards = [this, kit](bool) {
        std::vector<std::string> ids;
        std::vector<std::string> nickNames;
        for (const auto& entry : kit->getTopXPlayers(kCommunityTopPlayers, false)) {
            ids.push_back(entry->gameUserId);
            nickNames.push_back(entry->nickName);
        }
        // Stored before the empty check, so an answer without players also sets the stored count
        // to 0.
        saveTopPlayerGameUserIdsAndNickNames(ids, nickNames);
        if (ids.empty()) return;
        ZkCloudManagerC::getInstance()->loadPlayers(
            ids, [this, ids, nickNames](const Players& players) { takeCloudPlayers(players, ids, nickNames); });
    };
    kit->getNormalLeaderboards(afterBoards, false, 0, kCommunityBoardLength);
}

void CloudStorageManager::takeServerPlayers(const Players& players) {
    // An empty answer changes nothing: the list in memory, the file and the stored time stay, and
    // the consumer is not called.
    if (players.empty()) return;
    setRetrieveTopPlayersTimeAsCurrent();
    const std::uint32_t ownId = NetworkManager::getInstance()->userId;
    Players others;
    // The own player is left out, so the list handed out can be empty although the answer was not.
    for (const auto& player : players)
        if (player && player->playerId != ownId) others.push_back(player);
    keepAndHandOut(std::move(others));
}

void CloudStorageManager::takeCloudPlayers(Players players, const std::vector<std::string>& ids,
                                           const std::vector<std::string>& nickNames) {
    setRetrieveTopPlayersTimeAsCurrent();
    for (const auto& player : players) {
        if (!player) continue;
        // The cloud's user name is the game user id, so it finds the nickname at the same index.
        // The shorter of the two lists sets the limit, and a player without a match keeps the name
        // the cloud gave.
        for (std::size_t at = 0; at < ids.size() && at < nickNames.size(); ++at)
            if (ids[at] == player->getUsername()) player->setNickName(nickNames[at]);
    }
    keepAndHandOut(std::move(players));
}

void CloudStorageManager::keepAndHandOut(Players players) {
    topPlayers = std::move(players);
    topPlayersRead = true;
    saveTopPlayersDataToDB(topPlayers);
    // A copy, since the consumer may ask again from inside.
    if (const PlayersCallback consumer = topPlayersCallback) consumer(topPlayers);
}

void CloudStorageManager::refreshWhenDue() {
    // The gate comes first, so the caches are not emptied for a retrieval that is not due. In
    // cloud mode the clearing also drops the stored ids, so retrieveTopPlayers then goes to the
    // community kit for new ones.
    if (!checkIfNeccessaryToRetrieveTopPlayers()) return;
    clearPlayerCaches();
    retrieveTopPlayers();
}

// The consumer can be called twice for one request, first with the cached list and again when a
// refresh is answered. It stays registered until it is replaced or cancelled.
void CloudStorageManager::getTopPlayers(PlayersCallback onPlayers) {
    topPlayersCallback = std::move(onPlayers);
    getGameUserId();
    const auto handOutCached = [this] {
        if (const PlayersCallback consumer = topPlayersCallback) consumer(cachedTopPlayers());
    };
    const auto retrieveAnew = [this] {
        clearPlayerCaches();
        retrieveTopPlayers();
    };

    if (serverAvailable()) {
        if (cachedTopPlayers().empty()) return retrieveAnew();
        handOutCached();
        return refreshWhenDue();
    }
    if (onlineMode() != OnlineMode::Cloud) return;
    if (cachedTopPlayers().empty()) {
        if (cloudLoggedIn()) return retrieveAnew();
        // The retrieval follows the log-in whatever its result.
        return logInLeanCloud([retrieveAnew](bool) { retrieveAnew(); });
    }
    handOutCached();
    if (cloudLoggedIn()) return refreshWhenDue();
    logInLeanCloud([this](bool) { refreshWhenDue(); });
}

void CloudStorageManager::updateTopPlayersDataIfNeeded() { refreshWhenDue(); }

// A running retrieval is not stopped; its answer is still cached, just not handed out.
void CloudStorageManager::cancelGettingTopPlayers() { topPlayersCallback = nullptr; }

// With an available game server nothing is cleared, so the old list stays usable until the answer
// replaces it.
void CloudStorageManager::clearPlayerCaches() {
    if (onlineMode() == OnlineMode::GameServer && NetworkManager::getInstance()->isUnavailable()) {
        topPlayers.clear();
        // Marks the emptied list as read; otherwise cachedTopPlayers would load the old players
        // from the file again.
        topPlayersRead = true;
    } else if (onlineMode() == OnlineMode::Cloud) {
        ZkCloudManagerC::getInstance()->clearPlayerCaches();
        topPlayers.clear();
        topPlayersRead = true;
        clearTopPlayerGameUserIdsAndNickNames();
    }
}
