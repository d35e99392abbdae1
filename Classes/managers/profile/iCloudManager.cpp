#include "managers/profile/iCloudManager.h"

#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Json.h"
#include "foundation/MyUtil.h"
#include "foundation/Text.h"
#include "managers/profile/CloudStorageManager.h"
#include "managers/profile/KTPlayManager.h"
#include "managers/profile/ZkCloudManagerC.h"
#include "managers/run/CouponSpending.h"
#include "net/NetworkManager.h"
#include "state/GameController.h"
#include "state/OwedGoodsRecord.h"

namespace {

constexpr int kUploadFailedText = 700091;
constexpr int kNoCloudSaveText = 700024;
constexpr int kServiceErrorText = 700104;

void ignoreProgress(int) {}

/// The service's own words on a failure follow the game's, so that the player learns why.
std::string uploadFailure(SavePlayerDataResultType result, const std::string& why) {
    if (result != SavePlayerDataResultType::Failed) return "OtherCause";
    return why.empty() ? localText(kUploadFailedText) : localText(kUploadFailedText) + "\n" + why;
}

std::string downloadFailure(GetPlayerDataResultType result, const std::string& serviceAnswer) {
    using enum GetPlayerDataResultType;
    if (result == Failed || result == TransferFailed) return localText(kDownloadFailedText);
    if (result == NoFile || result == NoPlayer) return localText(kNoCloudSaveText);

    const Json error = Json::parse(serviceAnswer);
    return localText(kServiceErrorText, toInt(error["errorCode"].asString().value_or("0")),
                     error["errorMessage"].asString().value_or(""));
}

}  // namespace

void iCloudManager::saveToiCloud(iCloudListener* listener) {
    const auto report = [listener, alive = std::weak_ptr(listener->lifetime_)](SavePlayerDataResultType result,
                                                                               const std::string& why) {
        if (alive.expired()) return;
        listener->saveToiCloudCallback(result == SavePlayerDataResultType::Saved ? nullptr
                                                                                 : uploadFailure(result, why).c_str());
    };
    DBUtil::releaseFiles();
    ZkCloudManagerC::getInstance()->savePlayerDataInCloud(report, ignoreProgress, ZkCloudManagerC::getChannelAccount());
}

void iCloudManager::loadFromiCloud(iCloudListener* listener) {
    const auto report = [listener, alive = std::weak_ptr(listener->lifetime_)](GetPlayerDataResultType result,
                                                                               const std::string& serviceAnswer) {
        if (alive.expired()) return;
        const bool downloaded = result == GetPlayerDataResultType::Downloaded;
        listener->loadFromiCloudCallback(downloaded ? nullptr : downloadFailure(result, serviceAnswer).c_str());
    };
    DBUtil::releaseFiles();
    ZkCloudManagerC::getInstance()->getPlayerDataInCloud(report, ignoreProgress, ZkCloudManagerC::getChannelAccount());
}

void iCloudManager::discardDownload() {
    DBUtil::releaseFiles();
    const std::string path = DataController::databasePath(DataController::DB_TEMP_NAME);
    // A journal left by a kill would be played back into the next download.
    for (const std::string& file : {path, path + "-journal", engine::files::draftOf(path)}) engine::files::remove(file);
}

iCloudManager::Applied iCloudManager::applyDownload(bool sameAccount) {
    // Opening a file that is gone would make an empty save of it, to be copied over the game's.
    if (!engine::files::exists(DataController::databasePath(DataController::DB_TEMP_NAME))) return Applied::NotSaved;
    // The coupon service keeps a spend for the web player who asked, whom the role login finds by the save's identity:
    // a save of another identity signs in as another player, who would be asked, and charged, once more.
    const bool sameWebPlayer =
        GameController::getPlayerMarkID(DataController::DB_TEMP_NAME) == GameController::DB_getPlayerMarkID();
    const bool unsettledKept =
        !sameAccount || ((!sameWebPlayer || CouponSpending::keepUnsettledIn(DataController::DB_TEMP_NAME)) &&
                         owed::keepAskedIn(DataController::DB_TEMP_NAME));
    // The download's time goes in with the save, in the one replacement of the file.
    const bool timeKept = unsettledKept && GameController::setIcloudDownloadTime(DataController::getNetworkTime(),
                                                                                 DataController::DB_TEMP_NAME);
    if (!timeKept || !MyUtil::copyFile(DataController::DB_TEMP_NAME, DataController::DB_NAME)) {
        discardDownload();
        return Applied::NotSaved;
    }
    setAwaitsRestart(true);
    if (!sameAccount) {
        KTPlayManager::getInstance()->reLogIn();
        CloudStorageManager::getInstance()->setUp();
        if (GameController::getInstance()->onlineMode == OnlineMode::GameServer)
            NetworkManager::getInstance()->disconnect();
    }
    discardDownload();
    GameController::removeTolmArchivePoint();
    DataController::setWebUserID("");
    DataController::setLastSaveTime(engine::clock::nowSeconds());
    return Applied::Applied;
}
