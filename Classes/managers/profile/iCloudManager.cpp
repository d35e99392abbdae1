#include "managers/profile/iCloudManager.h"

#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/Json.h"
#include "foundation/Text.h"
#include "managers/profile/ZkCloudManagerC.h"

namespace {

constexpr int kUploadFailedText = 700091;
constexpr int kNoCloudSaveText = 700024;
constexpr int kServiceErrorText = 700104;

void ignoreProgress(int) {}

std::string uploadFailure(SavePlayerDataResultType result) {
    return result == SavePlayerDataResultType::Failed ? localText(kUploadFailedText) : "OtherCause";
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
    const auto report = [listener, alive = std::weak_ptr(listener->lifetime_)](SavePlayerDataResultType result) {
        if (alive.expired()) return;
        listener->saveToiCloudCallback(result == SavePlayerDataResultType::Saved ? nullptr
                                                                                 : uploadFailure(result).c_str());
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
