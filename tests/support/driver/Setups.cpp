#include "tests/support/driver/Setups.h"

#include "foundation/DataController.h"
#include "managers/events/TolmEventManager.h"
#include "managers/fishing/FishManager.h"
#include "managers/run/GameLogic.h"
#include "map/model/Direction.h"
#include "map/model/MapManager.h"
#include "roles/hero/Hero.h"
#include "state/GameController.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/driver/Steering.h"

using namespace engine;

setups::Failure setups::setDiamonds(int amount) {
    if (amount < 0) return "expected a count of diamonds, 0 or more";
    GameController::addDiamond(amount - GameController::getDiamond(DataController::DB_NAME));
    return {};
}

setups::Failure setups::setTownCatches(int count) {
    if (count < 0 || count > FishManager::kDailyCatches) return "expected a count of catches, 0 to the day's limit";
    FishManager::storeCatches(count, DataController::getNetworkTime());
    return {};
}

setups::Failure setups::meetEvent(Driver& driver, int eventId) {
    if (!steering::isHeroFree()) return "no hero waits for orders in the dungeon";
    if (!TolmEventManager::getInstance()->eventTable[eventId]) return "no floor event has that ID";
    MapManager& map = *MapManager::getInstance();
    const Vec2 standing = GameLogic::getInstance()->getHero()->getVec();
    for (const Direction side : kDirections) {
        const TileData* tile = map.getTileDataAtCoord(neighbourCell(standing, side));
        if (!tile || !tile->isFreeFloor() || !tile->triggerObjectID.empty()) continue;
        map.makeEventMonsterTransmitEventObject(tile->coord(), eventId);
        driver.step();
        steering::step(driver, side);
        return {};
    }
    return "no free cell beside the hero";
}
