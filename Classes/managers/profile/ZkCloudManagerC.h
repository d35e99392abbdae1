#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

class GamePlayer;

enum class SavePlayerDataResultType { Saved = 1, Failed = 2 };

/// The service may also send values of its own.
enum class GetPlayerDataResultType {
    ServiceError = 0,
    Downloaded = 1,
    Failed = 2,
    TransferFailed = 3,
    NoFile = 4,
    NoPlayer = 5,
};

enum class ChannelAccountStatus { Usable = 1, OtherAccountAttached = 2, AccountHasOtherPlayer = 3 };

/// The cloud account, the player record kept in it and the save file kept with that record. The platform part
/// talks to the service; every answer comes back later, on the engine thread.
class ZkCloudManagerC {
public:
    using Progress = std::function<void(int)>;
    using Players = std::vector<engine::RefPtr<GamePlayer>>;

    static ZkCloudManagerC* getInstance();

    // The account (CloudAccount.cpp)

    void signUp(const std::string& username, const std::string& password, std::function<void(bool)> onDone);
    void logIn(const std::string& username, const std::string& password, std::function<void(bool)> onDone);
    void logIn(const std::string& attachedUserId, std::function<void(bool)> onDone);  ///< The game never calls it.
    void didFinishLoggingIn(const std::string& answer, const std::function<void(bool)>& onDone);
    /// Null when no cloud player owns the channel account, or the look-up failed.
    void loadPlayer(const std::string& attachedUserId, std::function<void(GamePlayer*)> onDone);
    /// Empty at once when not logged in.
    void loadPlayers(const std::vector<std::string>& usernames, std::function<void(const Players&)> onDone);
    void saveCurrentPlayer();
    void saveChannelAccount(const std::string& accountId);
    void setCurrentPlayer(GamePlayer* player);
    void clearPlayerCaches();  ///< The game never calls it.
    /// Also forgets that the account was logged in, so that nothing more goes out for it.
    void logOut();

    static std::string getGameUserId();  ///< The game never calls it.
    static std::string getChannelAccount();
    /// The account id without its last "_" part; empty when it has none.
    static std::string parseAccountId(const std::string& accountId);  ///< The game never calls it.

    // The save file (CloudSaveFiles.cpp)

    static void checkChannelAccountStatus(const std::string& channelAccountId,
                                          std::function<void(ChannelAccountStatus)> onStatus);
    /// A failure comes with what the service said of it, when it said anything.
    void savePlayerDataInCloud(std::function<void(SavePlayerDataResultType, const std::string&)> onResult,
                               Progress onProgress, const std::string& account);
    /// A download that is not whole or does not open with the page key is removed and reported as failed.
    void getPlayerDataInCloud(std::function<void(GetPlayerDataResultType, const std::string&)> onResult,
                              Progress onProgress, const std::string& account);
    void deletePlayerDataInCloud(std::function<void(bool)> onDone);  ///< The game never calls it.

    /// What waits for `loadPlayers`; emptied by a screen that no longer wants the answer.
    std::function<void(const Players&)> playersCallback;
    /// Null until the cloud has answered a log-in.
    engine::RefPtr<GamePlayer> currentPlayer;
    bool loggedIn = false;
};
