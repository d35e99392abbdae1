/*
 * Runs the cloud save as a chain in which each answer starts the next step. An upload goes from
 * login through the account check to offerUpload() and ends in saveToiCloudCallback(). A download
 * goes from login to offerDownload(), asks for the server's time, passes download() and ends in
 * loadFromiCloudCallback(), which examines the file before offering it. The player may close the
 * tab while an answer is out, so lambdas that touch it are handed out wrapped in whileAlive().
 */
#include "Layer/bag/BagSettingLayer.h"
#include "Layer/common/TipsLayer.h"
#include "engine/core/Clock.h"
#include "foundation/CommonTexts.h"
#include "foundation/CommonUtils.h"
#include "foundation/DataController.h"
#include "foundation/MyUtil.h"
#include "foundation/Screens.h"
#include "foundation/TimeUnits.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/profile/ZkCloudManagerC.h"
#include "platform/AndroidAccountManager.h"
#include "roles/hero/HeroManager.h"
#include "state/GameController.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// The two progress texts are strings because createProgress() takes the id as text, while
// localText() takes a number.
constexpr const char* kUploadingText = "700005";
constexpr const char* kDownloadingText = "700006";
constexpr int kUploadedText = 700010;
constexpr int kRestartText = 700012;
constexpr int kDownloadedLatelyText = 700014;
constexpr int kDownloadQuestion = 700025;
constexpr int kOtherAccountQuestion = 700055;
constexpr int kSaveTooNewText = 700057;
constexpr int kReplaceQuestion = 700062;
constexpr int kOtherAccountAttachedText = 700088;
constexpr int kUploadQuestion = 700093;
constexpr int kAccountTakenText = 700095;
constexpr int kNotASaveText = 700108;
constexpr int kSavedLatelyText = 1200015;

/// Uploads and downloads share one pause of five minutes; the player is told while it lasts.
bool isPauseOver() {
    // Whole minutes left: 1 or more blocks, less lets the player through. A successful upload
    // starts the pause in saveToiCloudCallback().
    const int minutes = DataController::getAfterSave5Minute(DataController::getLastSaveTime(), clock::nowSeconds());
    if (minutes >= 1) TipsLayer::tell(localText(kSavedLatelyText, minutes));
    return minutes < 1;
}

/// Downloads are an hour apart, by the device's clock when the server's cannot be had.
int minutesUntilNextDownload(bool timeIsFresh) {
    if (!timeIsFresh)
        return DataController::getAfterSaveOneHour(DataController::getLastOnHourSaveTime(), clock::nowSeconds());
    // With 50 minutes gone, 600 seconds are left, which gives 10. With 30 seconds left the
    // division gives 0, which is raised to 1 so that the download stays blocked. Through
    // std::abs() a time before the last download counts by its distance: 10 minutes earlier still
    // leaves 50.
    const std::int64_t secondsLeft =
        kHour - std::abs(DataController::getNetworkTime() - GameController::getIcloudDownloadTime());
    return secondsLeft < 0 ? 0 : std::max(1, static_cast<int>(secondsLeft / 60));
}

TipsLayer* showProgress(const char* textId) {
    TipsLayer* box = TipsLayer::createProgress(textId);
    box->show();
    return box;
}

// Used for a file that is no valid save, and as the answer when the player declines the downloaded
// one.
void deleteDownloadAndArchivePoint() {
    iCloudManager::discardDownload();
    GameController::removeTolmArchivePoint();
}

void restart() {
    // Starts the hour that minutesUntilNextDownload() measures by the device's clock. Only the box
    // at the end of applyDownload() leads here, so a declined or failed download does not start
    // it.
    DataController::setLastOnHourSaveTime(clock::nowSeconds());
    screens().startLoading(LOADING_TYPE::StartUp);
    GameController::clearManagerCache();
}

}  // namespace

// The channel account

void BagSettingLayer::whenLoggedIn(void (BagSettingLayer::*step)()) {
    // With an account logged in the step runs at once. Otherwise it waits for the login, and a
    // failed login drops it.
    if (AndroidAccountManager::getInstance()->isAccountLogin()) return (this->*step)();
    logIn([this, step] {
        (this->*step)();
        refreshAccountLabel();
    });
}

void BagSettingLayer::logIn(std::function<void()> then) {
    const auto onAnswer = [this, then = std::move(then)](bool succeeded) {
        // A failed login is told through the upload's callback, even when a download was wanted.
        succeeded ? then() : saveToiCloudCallback(localText(kLoginFailedText).c_str());
    };
    AndroidAccountManager* account = AndroidAccountManager::getInstance();
    account->login(whileAlive(this, onAnswer), account->m_subChannel);
}

void BagSettingLayer::checkAccount() {
    const auto onStatus = [this](ChannelAccountStatus status) {
        // Wrapped on its own, because the player answers the box later than the status arrives,
        // and the tab may be closed in between.
        const auto change = whileAlive(this, [this] { changeAccount(); });
        switch (status) {
            case ChannelAccountStatus::Usable: offerUpload(); break;
            case ChannelAccountStatus::OtherAccountAttached:
                TipsLayer::tell(localText(kOtherAccountAttachedText), change);
                break;
            case ChannelAccountStatus::AccountHasOtherPlayer:
                TipsLayer::tell(localText(kAccountTakenText), change);
                break;
        }
    };
    ZkCloudManagerC::checkChannelAccountStatus(ZkCloudManagerC::getChannelAccount(), whileAlive(this, onStatus));
}

// Signs out before logging in again, then checks the new account. Unlike checkAccount(), a status
// other than Usable ends the flow here instead of offering another change, so the two cannot go
// round in circles.
void BagSettingLayer::changeAccount() {
    const auto onStatus = [this](ChannelAccountStatus status) {
        status == ChannelAccountStatus::Usable ? offerUpload() : saveToiCloudCallback("");
        refreshAccountLabel();
    };
    AndroidAccountManager::getInstance()->signOut();
    logIn([this, onStatus] {
        ZkCloudManagerC::checkChannelAccountStatus(ZkCloudManagerC::getChannelAccount(), whileAlive(this, onStatus));
    });
}

// Uploading

void BagSettingLayer::offerUpload() {
    if (!isPauseOver()) return;
    // The save file itself is sent, so the equipment and the version must be written before
    // saveToiCloud(). If either is not kept, the upload ends before a progress box appears. The
    // version is what a later download compares with the game's own.
    const auto upload = [this] {
        // What was put on or taken off during this visit of the bag is not in the file yet.
        if (!EquipmentManager::getInstance()->commitEquipData(TOLM_MODE_NORMAL)) return;
        if (!saveCycle::keptOrTold([] { return GameController::setVersion(CommonUtils::getMyVersion()); })) return;
        uploadBox_ = showProgress(kUploadingText);
        iCloudManager::saveToiCloud(this);
    };
    TipsLayer::ask(localText(kUploadQuestion), whileAlive(this, upload));
}

// Null means success, a text is shown to the player, and an empty text only closes the box. The
// pause starts on success alone, so a failed upload can be tried again at once.
void BagSettingLayer::saveToiCloudCallback(const char* failure) {
    discard(uploadBox_);
    if (!failure) {
        TipsLayer::tell(localText(kUploadedText));
        DataController::setLastSaveTime(clock::nowSeconds());
    } else if (*failure != '\0') {
        TipsLayer::tell(failure);
    }
}

// Downloading

void BagSettingLayer::offerDownload() {
    if (!isPauseOver()) return;
    const auto askTime = [this] {
        downloadBox_ = showProgress(kDownloadingText);
        // Set before the request, since the answer carries only a success flag and is routed by
        // this purpose.
        timePurpose_ = TimePurpose::Download;
        GameController::getInstance()->httpRequestTimeServer(this);
    };
    TipsLayer::ask(localText(kDownloadQuestion), whileAlive(this, askTime));
}

void BagSettingLayer::httpRequestTimeServerCallback(bool success) {
    // A download goes on without the server's time, by the device's clock. A reset does not: it
    // needs that time to tell one day from the next.
    if (timePurpose_ == TimePurpose::Download) return download(success);
    if (timePurpose_ != TimePurpose::Reset) return;
    discard(resetBox_);
    if (success)
        handleReset(true);
    else
        TipsLayer::tell(localText(kNoServerTimeText));
}

void BagSettingLayer::download(bool timeIsFresh) {
    if (const int minutes = minutesUntilNextDownload(timeIsFresh); minutes >= 1)
        loadFromiCloudCallback(localText(kDownloadedLatelyText, minutes).c_str());
    else
        iCloudManager::loadFromiCloud(this);
}

// Works on the temporary file; the save in use is untouched until applyDownload(). The file is
// verified first, because the version, account, level and diamonds are then read out of it.
void BagSettingLayer::loadFromiCloudCallback(const char* failure) {
    const std::string& file = DataController::DB_TEMP_NAME;
    discard(downloadBox_);
    if (failure) {
        TipsLayer::tell(failure);
    } else if (!GameController::verifyDBFileCorrectness(file)) {
        deleteDownloadAndArchivePoint();
        TipsLayer::tell(localText(kNotASaveText));
    } else if (!MyUtil::checkToLoadIcloudData(GameController::getVersion(file), CommonUtils::getMyVersion())) {
        TipsLayer::tell(localText(kSaveTooNewText));
    } else {
        const bool sameAccount =
            GameController::getAccountID(file) == GameController::getAccountID(DataController::DB_NAME);
        const std::string question = sameAccount
                                         ? localText(kReplaceQuestion, HeroManager::getInstance()->getHeroLevel(file),
                                                     GameController::getDiamond(file))
                                         : localText(kOtherAccountQuestion);
        TipsLayer::ask(question, whileAlive(this, [this, sameAccount] { applyDownload(sameAccount); }),
                       deleteDownloadAndArchivePoint);
    }
}

void BagSettingLayer::applyDownload(bool sameAccount) {
    // When the save could not be replaced, the game simply runs on. Otherwise the restart waits
    // for the player's answer to the box.
    if (iCloudManager::applyDownload(sameAccount) == iCloudManager::Applied::NotSaved) {
        TipsLayer::tell(localText(kDownloadFailedText));
        return;
    }
    TipsLayer::tell(localText(kRestartText), restart);
}
