#include "platform/UPManager.h"

#include <fmt/format.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/Answers.h"
#include "foundation/CommonUtils.h"
#include "foundation/DataController.h"
#include "foundation/DateUtils.h"
#include "foundation/NativeEntryPoints.h"
#include "foundation/Setting.h"
#include "foundation/SharedConstants.h"
#include "foundation/SoleInstance.h"
#include "foundation/SoundController.h"
#include "foundation/Sql.h"
#include "foundation/UMengUtil.h"
#include "platform/SceneBound.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/GameServices.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

/// The marks of the videos whose count waits for the save to keep what they gave, as "<video> <save file>"; empty when
/// none does. Videos are numbered on from the last that the save kept.
constexpr Setting<std::string> kTownVideoUnderWay{"KEY_TOWN_VIDEO_UNDER_WAY", "", Flush::Now};
constexpr Setting<std::string> kWheelVideoUnderWay{"KEY_WHEEL_VIDEO_UNDER_WAY", "", Flush::Now};
constexpr Setting<std::string> kPondVideoUnderWay{"KEY_POND_VIDEO_UNDER_WAY", "", Flush::Now};
constexpr Setting<std::string> kExpeditionVideoUnderWay{"KEY_EXPEDITION_VIDEO_UNDER_WAY", "", Flush::Now};
constexpr Setting<std::string> kShopVideoUnderWay{"KEY_SHOP_VIDEO_UNDER_WAY", "", Flush::Now};
constexpr Setting<std::string> kReviveVideoUnderWay{"KEY_REVIVE_VIDEO_UNDER_WAY", "", Flush::Now};

struct DailyCap {
    int cap = 0;
    int (*watched)() = [] { return 0; };
    void (*setWatched)(int) = [](int) {};
    /// For a kind whose view counts with what the save keeps of it (`giveCounted`); null when it counts as its reward
    /// returns.
    const Setting<std::string>* underWay = nullptr;
};

constexpr DailyCap kUncounted{999};

/// By `AdEventType`.
constexpr DailyCap kDailyCaps[] = {
    {20, DataController::getADTownNum, DataController::setADTownNum, &kTownVideoUnderWay},
    {1, DataController::getADTurntableNum, DataController::setADTurntableNum, &kWheelVideoUnderWay},
    {20, DataController::getADShopNum, DataController::setADShopNum, &kShopVideoUnderWay},
    {2, DataController::getADRebirtNum, DataController::setADRebirtNum, &kReviveVideoUnderWay},
    {3, DataController::getADFishNum, DataController::setADFishNum, &kPondVideoUnderWay},
    kUncounted,
    kUncounted,
    {1, DataController::getADPetExploreNum, DataController::setADPetExploreNum, &kExpeditionVideoUnderWay},
    kUncounted,
};

/// The video counted, in one write with the end of its mark.
void countKept(const DailyCap& daily) {
    const SettingsTogether together;
    daily.setWatched(daily.watched() + 1);
    daily.underWay->set("");
}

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

    const SettingsTogether together;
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
    GameController* game = GameController::getInstance();
    // A second video before the first one's end keeps what the player had before the first.
    if (!std::exchange(muted_, true)) {
        m_musicWasOff = !game->getMusicFlag();
        m_soundWasOff = !game->getSoundFlag();
    }
    // Muted in memory alone: the stored switches stay as the player left them, whatever ends the game meanwhile.
    game->musicFlag = game->soundFlag = 0;
    SoundController::StopBGM();
}

void UPManager::openSound() {
    if (!std::exchange(muted_, false)) return;
    GameController* game = GameController::getInstance();
    const bool musicIsPlaying = game->musicFlag > 0;
    game->musicFlag = m_musicWasOff ? 0 : 1;
    game->soundFlag = m_soundWasOff ? 0 : 1;
    if (!m_musicWasOff && !musicIsPlaying) gameServices().playMusicOfPlace();
}

bool UPManager::adIsReady(const std::string& place) { return CommonUtils::adIsReady(place); }
void UPManager::playAds(const std::string& place) { CommonUtils::showRewardedVideo(place); }
void UPManager::loadAds(const std::string& place) { CommonUtils::loadRewardedAd(place); }
void UPManager::loadAdsAll() { CommonUtils::loadAdsAll(); }

sql::Commit UPManager::giveOfferWallDiamonds(int amount) {
    if (amount <= 0) return sql::Commit::NotSaved;
    sql::Transaction given;
    if (!GameController::addDiamond(amount)) given.abandon();
    const sql::Commit kept = given.commit();
    if (kept) UMengUtil::reward(REWARD::OfferWall, amount);
    return kept;
}

UPManager::VideoReward UPManager::giveVideoDiamonds() {
    sql::Transaction diamonds;
    if (!GameController::addDiamond(kVideoDiamonds)) diamonds.abandon();
    const sql::Commit kept = saveCycle::committed(diamonds);
    return kept ? VideoReward::Given : sql::refusedAs<VideoReward>(kept);
}

UPManager::VideoReward UPManager::giveTownVideoDiamonds() {
    return giveCounted(AdEventType::Town, [] { return GameController::addDiamond(kVideoDiamonds); });
}

UPManager::VideoReward UPManager::giveCounted(AdEventType kind, const std::function<bool()>& give) {
    const DailyCap daily = dailyCapOf(kind);
    // What a video gives in town adds to what the save holds: while another program holds the save nothing is given,
    // and the view is not counted, to be watched again. A run asks no door here, and reads the count of videos before
    // the reward's operation, as it always has.
    const bool town = !inDungeon();
    const std::int64_t videoInRun = !town && daily.underWay ? GameController::getVideoKept() + 1 : 0;
    sql::Transaction given;
    if (town && !saveCycle::openedOrTold(given)) {
        getInstance()->forgoView();
        return VideoReward::Unreadable;
    }
    if (!daily.underWay) {
        // Counted, if its kind is, as the reward returns, and only when the save kept what it gave.
        if (!give()) given.abandon();
        const sql::Commit kept = saveCycle::committed(given);
        if (kept) return VideoReward::Given;
        getInstance()->forgoView();
        return sql::refusedAs<VideoReward>(kept);
    }
    // Counted here, with what it gave, and not as the reward returns.
    getInstance()->forgoView();
    // The count is kept in the settings and the reward in the save, two files: the mark, written first, names the
    // video whose count waits, and the save keeps that name with the reward, which tells a start whether it held.
    const std::int64_t video = town ? GameController::getVideoKept() + 1 : videoInRun;
    daily.underWay->set(fmt::format("{} {}", video, DataController::DB_NAME));
    if (!give() || !GameController::setVideoKept(video)) given.abandon();
    if (const sql::Commit kept = saveCycle::committed(given); !kept) {
        daily.underWay->set("");
        return sql::refusedAs<VideoReward>(kept);
    }
    countKept(daily);
    return VideoReward::Given;
}

void UPManager::finishVideosAtStart() {
    for (const DailyCap& daily : kDailyCaps) {
        if (!daily.underWay) continue;
        std::istringstream mark(daily.underWay->get());
        std::int64_t video = 0;
        std::string save;
        // A mark of another account's save waits for that save to be opened.
        if (!(mark >> video) || !std::getline(mark >> std::ws, save) || save != DataController::DB_NAME) continue;
        if (GameController::getVideoKept() >= video) {
            countKept(daily);
        } else {
            daily.underWay->set("");
        }
    }
}
