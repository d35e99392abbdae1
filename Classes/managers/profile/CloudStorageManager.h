#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/SoleInstance.h"

class GamePlayer;

/// Publishes the player's profile and keeps the top players at hand, from the game's own server or the cloud
/// account, as the game's online mode chooses.
class CloudStorageManager : public Singleton<CloudStorageManager> {
public:
    using Players = std::vector<engine::RefPtr<GamePlayer>>;
    using PlayersCallback = std::function<void(const Players&)>;

    // The cloud account (ProfileSync.cpp)

    /// Loads the cached top players and logs in to the cloud account anew.
    void setUp();
    /// Signs up, then logs in; the game user id is both name and password. Only the log-in's result is passed on.
    void logInLeanCloud(std::function<void(bool)> onDone = {});
    void logOutLeanCloud();

    // The own profile (CloudStorageManager.cpp; its upload in ProfileSync.cpp)

    /// The player's identity on both back ends; made from the device and stored in the game database on first use.
    std::string getGameUserId();
    /// Fills the player's own profile from the local game state.
    void prepareLocalDataForPlayer(GamePlayer* player);
    /// `onSaved` runs only when the game's own server answers.
    void saveCurrentPlayer(std::function<void()> onSaved = {});

    // The gates, and the top players fetched (ProfileSync.cpp)

    /// Each gate answers true when its gap has passed, and then claims the slot at once.
    bool checkIfNeccessaryToSaveCurrentPlayer();
    bool checkIfNeccessaryToRetrieveTopPlayers();  ///< The game never calls it.

    void retrieveTopPlayers();  ///< The game never calls it.
    /// The consumer gets the cached list at once when there is one, and every later result until it is cancelled
    /// or replaced.
    void getTopPlayers(PlayersCallback onPlayers);  ///< The game never calls it.
    void updateTopPlayersDataIfNeeded();            ///< The game never calls it.
    void cancelGettingTopPlayers();
    void clearPlayerCaches();                        ///< The game never calls it.
    bool checkPlayerDataLegality() { return true; }  ///< The game never calls it.
    const Players& getCachedTopPlayers() { return cachedTopPlayers(); }

    void setSaveCurrentPlayerTime(std::int64_t seconds);   ///< The game never calls it.
    void setRetrieveTopPlayersTime(std::int64_t seconds);  ///< The game never calls it.
    void setRetrieveTopPlayersTimeAsCurrent();             ///< The game never calls it.

    // The top players kept on disk and in the settings (TopPlayerCache.cpp)

    Players loadTopPlayersDataFromDB();            ///< The game never calls it.
    void saveTopPlayersDataToDB(Players players);  ///< The game never calls it.
    /// The game never calls it.
    void saveTopPlayerGameUserIdsAndNickNames(const std::vector<std::string>& ids,
                                              const std::vector<std::string>& nickNames);
    void clearTopPlayerGameUserIdsAndNickNames();  ///< The game never calls it.

private:
    // The answers of the server and of the cloud (ProfileSync.cpp)

    void askCommunityKit();
    void takeServerPlayers(const Players& players);
    void takeCloudPlayers(Players players, const std::vector<std::string>& ids,
                          const std::vector<std::string>& nickNames);
    void refreshWhenDue();
    void keepAndHandOut(Players players);
    /// The top players, read from their file at the first need of them, so that the start does not wait on keying it.
    Players& cachedTopPlayers();

    Players topPlayers;
    bool topPlayersRead = false;
    PlayersCallback topPlayersCallback;
};
