#include "platform/UPManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "foundation/CommonUtils.h"
#include "foundation/DataController.h"
#include "foundation/DateUtils.h"
#include "foundation/NativeEntryPoints.h"
#include "foundation/SharedConstants.h"
#include "foundation/SoleInstance.h"
#include "foundation/SoundController.h"
#include "foundation/Sql.h"
#include "foundation/UMengUtil.h"
#include "platform/SceneBound.h"
#include "state/GameController.h"

using namespace engine;

namespace {

struct DailyCap {
    int cap = 0;
    int (*watched)() = [] { return 0; };
    void (*setWatched)(int) = [](int) {};
};

constexpr DailyCap kUncounted{999};

/// By `AdEventType`.
constexpr DailyCap kDailyCaps[] = {
    {20, DataController::getADTownNum, DataController::setADTownNum},
    {1, DataController::getADTurntableNum, DataController::setADTurntableNum},
    {20, DataController::getADShopNum, DataController::setADShopNum},
    {2, DataController::getADRebirtNum, DataController::setADRebirtNum},
    {3, DataController::getADFishNum, DataController::setADFishNum},
    kUncounted,
    kUncounted,
    {1, DataController::getADPetExploreNum, DataController::setADPetExploreNum},
    kUncounted,
};

DailyCap dailyCapOf(AdEventType kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < std::size(kDailyCaps) ? kDailyCaps[index] : DailyCap();
}

}  // namespace

UPManager* UPManager::getInstance() {
    return soleInstance<UPManager>([](void* at) { new (at) UPManager; });
}

UPManager::UPManager() {
    updateNum();
    // A skipped video reports nothing; coming back to the foreground is the only sign that it is over.
    events::listen(kAppDidEnterForeground, [this] { openSound(); });
}

void UPManager::updateNum() {
    const long long now = DateUtils::wholeSeconds();
    logInfo("CurrentTime MillSecond {}", now);
    if (!DataController::isAfterOneDayCross12PM(DataController::getLastADUpdate(), now)) return;

    for (const DailyCap& daily : kDailyCaps) daily.setWatched(0);
    DataController::setLastADUpdate(now);
}

bool UPManager::isReady(AdEventType kind) const {
    const DailyCap daily = dailyCapOf(kind);
    const int watched = daily.watched();
    logInfo("num ==== {}  playNum ======= {} ", daily.cap, watched);
    return watched < daily.cap;
}

void UPManager::checkADReady(AdEventType kind, const std::string& place, std::function<void()> reward) {
    if (!isReady(kind)) return;
    const bool placeIsReady = adIsReady(place);
    if (!placeIsReady && !CommonUtils::adIronSourceIsReady()) return;

    m_adEventType = kind;
    m_rewardCallback = whileSceneRuns(std::move(reward));
    closeSound();
    placeIsReady ? playAds(place) : CommonUtils::showIronSourceRewardedVideo();
}

void UPManager::DidGive() {
    const std::function<void()> reward = std::exchange(m_rewardCallback, nullptr);
    if (!reward) return;
    viewForgone_ = false;
    reward();
    if (!std::exchange(viewForgone_, false)) ADCount();
}

void Java_com_orvane_game_util_CommonUtil_DidGive() {
    UPManager::getInstance()->DidGive();
    UPManager::getInstance()->openSound();
}

void UPManager::ADCount() {
    const DailyCap daily = dailyCapOf(m_adEventType);
    daily.setWatched(daily.watched() + 1);
}

void UPManager::closeSound() {
    muted_ = true;
    GameController* game = GameController::getInstance();
    game->musicFlag = game->soundFlag = 0;
    SoundController::StopBGM();
}

void UPManager::openSound() {
    if (!std::exchange(muted_, false)) return;
    GameController* game = GameController::getInstance();
    const bool musicIsPlaying = game->musicFlag > 0;
    game->musicFlag = game->soundFlag = GameController::kNotLoaded;
    if (game->getMusicFlag() && !musicIsPlaying) game->setMusicFlag(true);
}

bool UPManager::adIsReady(const std::string& place) { return CommonUtils::adIsReady(place); }
void UPManager::playAds(const std::string& place) { CommonUtils::showRewardedVideo(place); }
void UPManager::loadAds(const std::string& place) { CommonUtils::loadRewardedAd(place); }
void UPManager::loadAdsAll() { CommonUtils::loadAdsAll(); }

bool UPManager::giveOfferWallDiamonds(int amount) {
    if (amount <= 0) return false;
    sql::Transaction kept;
    GameController::addDiamond(amount);
    if (!kept.commit()) return false;
    UMengUtil::reward(REWARD::OfferWall, amount);
    return true;
}

int UPManager::giveVideoDiamonds() {
    GameController::addDiamond(kVideoDiamonds);
    return kVideoDiamonds;
}
