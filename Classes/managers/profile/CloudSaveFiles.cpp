#include "engine/io/Files.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Json.h"
#include "foundation/SchemaMark.h"
#include "foundation/SqlTable.h"
#include "managers/profile/ZkCloudBridge.h"
#include "managers/profile/ZkCloudManagerC.h"
#include "net/GamePlayer.h"

namespace {

constexpr char kSaveKey[] = "gameSave";

JsonObject fileRequest(const std::string& fileName) {
    return JsonObject().add("filePath", DataController::databasePath(fileName)).add("saveKey", kSaveKey);
}

/// A download is taken only when it is whole, opens with the page key and, once whatever is not the game's (a trigger,
/// a view, a table or an index that no feature declares) has been dropped, holds only the game's own schema; otherwise
/// it is removed, so that nothing half written or planted can ever be copied over the save. A table that a feature
/// makes only once it is first used is the game's too, though this device may not have made it yet.
GetPlayerDataResultType checkedDownload(GetPlayerDataResultType result) {
    if (result != GetPlayerDataResultType::Downloaded) return result;
    const std::string path = DataController::databasePath(DataController::DB_TEMP_NAME);
    // The next start upgrades its tables, whatever schema that device may have marked it with.
    if (engine::files::exists(path) && DBUtil::isUsable(path) &&
        DBUtil::keepOnlyGameSchema(path, sql::declaredTables(), sql::declaredIndexes()) &&
        schema_mark::clear(DataController::DB_TEMP_NAME))
        return result;
    DBUtil::releaseFiles();
    engine::files::remove(path);
    return GetPlayerDataResultType::TransferFailed;
}

}  // namespace

void ZkCloudManagerC::savePlayerDataInCloud(std::function<void(SavePlayerDataResultType, const std::string&)> onResult,
                                            Progress onProgress, const std::string& account) {
    if (!loggedIn || !currentPlayer) {
        if (onResult) onResult(SavePlayerDataResultType::Failed, {});
        return;
    }
    JsonObject request = fileRequest(DataController::DB_NAME);
    if (!account.empty()) request.add("attachedUserId", account);
    ZkCloudSaveFile(
        request.dump(),
        [this, onResult, account](const std::string& answer) {
            const Json answered = Json::parse(answer);
            const bool saved = answered["result"].asBool().value_or(false);
            if (saved && !account.empty()) saveChannelAccount(account);
            if (!onResult) return;
            if (saved) return onResult(SavePlayerDataResultType::Saved, {});
            onResult(SavePlayerDataResultType::Failed, answered["errorMessage"].asString().value_or(""));
        },
        std::move(onProgress));
}

void ZkCloudManagerC::getPlayerDataInCloud(std::function<void(GetPlayerDataResultType, const std::string&)> onResult,
                                           Progress onProgress, const std::string& account) {
    const auto report = [onResult](GetPlayerDataResultType result, const std::string& text) {
        if (onResult) onResult(checkedDownload(result), text);
    };
    if (!loggedIn || !currentPlayer) return report(GetPlayerDataResultType::Failed, {});

    const std::string ownName = currentPlayer->getUsername();
    loadPlayer(account, [report, ownName, onProgress](GamePlayer* owner) {
        if (!owner) return report(GetPlayerDataResultType::NoPlayer, {});
        // The look-up is by the attached id, so a player found without one is a broken answer.
        if (owner->getAttachedUserId().empty()) return report(GetPlayerDataResultType::Failed, {});
        JsonObject request = fileRequest(DataController::DB_TEMP_NAME);
        if (owner->getUsername() != ownName) request.add("username", owner->getUsername());
        ZkCloudGetFile(
            request.dump(),
            [report](const std::string& answer) {
                const std::string innerText = Json::parse(answer)["json"].asString().value_or("");
                const Json inner = Json::parse(innerText);
                const std::optional<double> resultType = inner["resultType"].asDouble();
                // An answer that says nothing of the outcome still ends the wait.
                if (!resultType) return report(GetPlayerDataResultType::Failed, {});
                const auto result = static_cast<GetPlayerDataResultType>(static_cast<int>(*resultType));
                const bool explained = inner["errorCode"].asString() || inner["errorMessage"].asString();
                if (result == GetPlayerDataResultType::ServiceError && explained) return report(result, innerText);
                report(result, {});
            },
            onProgress);
    });
}

void ZkCloudManagerC::deletePlayerDataInCloud(std::function<void(bool)> onDone) {
    if (!loggedIn) {
        if (onDone) onDone(false);
        return;
    }
    ZkCloudDeleteFile(fileRequest(DataController::DB_NAME).dump(), [onDone](const std::string& answer) {
        if (onDone) onDone(Json::parse(answer)["result"].asBool().value_or(false));
    });
}

void ZkCloudManagerC::checkChannelAccountStatus(const std::string& channelAccountId,
                                                std::function<void(ChannelAccountStatus)> onStatus) {
    const GamePlayer* current = getInstance()->currentPlayer;
    // Before the first log-in answer there is no cloud player yet; it counts as one without an attached account.
    if (current && !current->getAttachedUserId().empty()) {
        if (onStatus)
            onStatus(current->getAttachedUserId() == channelAccountId ? ChannelAccountStatus::Usable
                                                                      : ChannelAccountStatus::OtherAccountAttached);
        return;
    }
    getInstance()->loadPlayer(channelAccountId, [onStatus](GamePlayer* owner) {
        if (onStatus) onStatus(owner ? ChannelAccountStatus::AccountHasOtherPlayer : ChannelAccountStatus::Usable);
    });
}
