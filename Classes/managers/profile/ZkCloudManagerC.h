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

/// The cloud account and the save file kept in it.
class ZkCloudManagerC {
public:
    using Progress = std::function<void(int)>;
    using Players = std::vector<engine::RefPtr<GamePlayer>>;

    static ZkCloudManagerC* getInstance();

    static std::string getChannelAccount();
    static void checkChannelAccountStatus(const std::string& account,
                                          std::function<void(ChannelAccountStatus)> onStatus);
    void savePlayerDataInCloud(std::function<void(SavePlayerDataResultType)> onResult, Progress onProgress,
                               const std::string& account);
    void getPlayerDataInCloud(std::function<void(GetPlayerDataResultType, const std::string&)> onResult,
                              Progress onProgress, const std::string& account);

    /// The cloud players of these user names.
    void loadPlayers(const std::vector<std::string>& usernames, std::function<void(const Players&)> onDone);

    /// What waits for `loadPlayers`; emptied by a screen that no longer wants the answer.
    std::function<void(const Players&)> playersCallback;
    /// Null until the cloud has answered a log-in.
    engine::RefPtr<GamePlayer> currentPlayer;
};
