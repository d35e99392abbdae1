#include "managers/fishing/FishManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/input/Events.h"
#include "foundation/DataController.h"
#include "net/web/ActivityManager.h"

using namespace engine;

namespace {

/// The activity that brings festival fish, weights and doubled awards.
constexpr auto kFishingActivityType = ACTIVITY_FISHING;

}  // namespace

FishManager* FishManager::getInstance() {
    static FishManager instance;
    return &instance;
}

FishManager::FishManager()
    : fishpondTable(Table::load("fishpond.plist")),
      prizePoolTable(Table::load("fishpondPrizePool.plist")),
      goldPrizeTable(Table::load("goldPrize.plist")) {}

int fishingRemainFor(int storedCount) { return FishManager::kDailyCatches - std::max(storedCount, 0); }

int countAfterCatch(int storedCount) {
    return storedCount > FishManager::kDailyCatches - 2 ? FishManager::kDailyCatches : storedCount + 1;
}

void FishManager::updateFishingNumber() {
    const long long now = DataController::getNetworkTime();
    if (DataController::isAfterOneDayCross12PM(DataController::getLastFishingUpdate(), now)) {
        DataController::setFishingNum(0);
        DataController::setLastFishingUpdate(now);
    }
    fishingRemain = fishingRemainFor(DataController::getFishingNum());
}

void FishManager::chargingFishing() {
    if (fishingRemain > 0) DataController::setFishingNum(countAfterCatch(DataController::getFishingNum()));
}

const char* fishStateEvent(FishManager::FishType type) {
    switch (type) {
        case FishManager::FISH_NONE: return "FISH_NONE_EVENT_LAYER";
        case FishManager::FISH_SWING_ROD: return "FISH_SWING_ROD_EVENT_LAYER";
        case FishManager::FISH_BEGIN: return "FISH_BEGIN_EVENT_LAYER";
        case FishManager::FISH_WAIT: return "FISH_WAIT_EVENT_LAYER";
        case FishManager::FISH_FISHING: return "FISH_FISHING_EVENT_LAYER";
        case FishManager::FISH_SLIP: return "FISH_SLIP_EVENT_LAYER";
        case FishManager::FISH_BROKEN: return "FISH_BROKEN_EVENT_LAYER";
        case FishManager::FISH_CANNOT: return "FISH_CANNOT_EVENT_LAYER";
        case FishManager::FISH_VICTORY: break;
    }
    return nullptr;
}

const ActivityData* fishingActivity() {
    return ActivityManager::getInstance()->getActivityByType(kFishingActivityType);
}

float FishManager::getTimeInterval() {
    float seconds = 0.3f;
    if (pendingMoves.empty() && movementSequence.size() >= 2) {
        std::vector<float> shuffled = movementSequence;
        random::shuffle(shuffled);
        pendingMoves.assign(shuffled.begin(), shuffled.end());
    } else if (pendingMoves.empty()) {
        pendingMoves.assign(movementSequence.begin(), movementSequence.end());
        // Fewer than two values: this step takes the fixed time and the next one the value.
        if (slowMoves > 0) --slowMoves;
        return seconds;
    }
    seconds = pendingMoves.front() * interval / 1000;
    pendingMoves.pop_front();
    if (slowMoves > 0) --slowMoves;
    return seconds;
}
