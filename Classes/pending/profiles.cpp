/*
 * Answers the cloud save, account, leaderboard and sharing calls without any service behind them.
 * The cloud manager's requests finish at once through their callbacks, with a failure or an empty
 * result, so a waiting screen can go on. Sharing tells the player that it is not available.
 */
#include "foundation/Notices.h"
#include "managers/profile/CloudStorageManager.h"
#include "managers/profile/KTPlayManager.h"
#include "managers/profile/ShareUtil.h"
#include "managers/profile/ZkCloudManagerC.h"

void CloudStorageManager::setUp() {}
// The callback is not called here, unlike those of the cloud manager below.
void CloudStorageManager::saveCurrentPlayer(std::function<void()>) {}
void CloudStorageManager::cancelGettingTopPlayers() {}
void CloudStorageManager::logOutLeanCloud() {}

ZkCloudManagerC* ZkCloudManagerC::getInstance() {
    static ZkCloudManagerC instance;
    return &instance;
}

std::string ZkCloudManagerC::getChannelAccount() { return {}; }
// Any account is reported usable, even the empty one that getChannelAccount() returns.
void ZkCloudManagerC::checkChannelAccountStatus(const std::string&,
                                                std::function<void(ChannelAccountStatus)> onStatus) {
    if (onStatus) onStatus(ChannelAccountStatus::Usable);
}
// Fails before returning and reports no progress, so the caller must not count on a saved copy.
void ZkCloudManagerC::savePlayerDataInCloud(std::function<void(SavePlayerDataResultType)> onResult, Progress,
                                            const std::string&) {
    if (onResult) onResult(SavePlayerDataResultType::Failed);
}
// The data string is empty on this failure; check the result before parsing it.
void ZkCloudManagerC::getPlayerDataInCloud(std::function<void(GetPlayerDataResultType, const std::string&)> onResult,
                                           Progress, const std::string&) {
    if (onResult) onResult(GetPlayerDataResultType::Failed, {});
}
// An empty set of players is a normal answer here, since this callback has no failure value.
void ZkCloudManagerC::loadPlayers(const std::vector<std::string>&, std::function<void(const Players&)> onDone) {
    if (onDone) onDone({});
}

KTPlayManager* KTPlayManager::getInstance() {
    static KTPlayManager instance;
    return &instance;
}

void KTPlayManager::resetLeaderboardsCallback() {}

void ShareUtil::shareType(SHARE_TYPE, ShareLayerType) { tellNotAvailable(); }
void ShareUtil::contentActive() {}
void ShareUtil::contentPassive() {}
