#include "managers/run/GameLogic.h"

#include <utility>

#include "map/model/MapManager.h"
#include "state/GameController.h"

namespace {

GameLogic* instance = nullptr;

}  // namespace

GameLogic* GameLogic::getInstance() {
    if (!instance) instance = new GameLogic;
    return instance;
}

void GameLogic::destroyGameLogic() { delete std::exchange(instance, nullptr); }

GameLogic::GameLogic() = default;

GameLogic::~GameLogic() { MapManager::getInstance()->removeListener(this); }

int GameLogic::getNextLevel(int floor) {
    if (GameController::getInstance()->getChooseTolmMode() == TOLM_MODE_ENDLESS)
        return floor % kLastEndlessFloor == 0 ? kBossFloorBase + floor / kLastEndlessFloor : floor + 1;

    const auto merchantAfter = [](int level) { return kMerchantFloorBase + 1 + level / kFloorsPerMerchant; };
    if (isBossFloor(floor)) return merchantAfter((floor - kBossFloorBase) * kFloorsPerBoss);
    if (isMetchantFloor(floor)) return (floor - kMerchantFloorBase - 1) * kFloorsPerMerchant + 1;
    if (floor % kFloorsPerBoss == 0) return kBossFloorBase + floor / kFloorsPerBoss;
    return floor % kFloorsPerMerchant == 0 ? merchantAfter(floor) : floor + 1;
}
