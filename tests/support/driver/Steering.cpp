/*
 * Finds the hero's way over the map's cells and moves him by touches sent through the driver.
 * `firstStep` names a direction, and `step` carries it out with a tap on the next cell or a push
 * of the joystick, whichever the controls use. `step` reads the controls and the hero without
 * testing for them, so the dungeon has to be up, as `isHeroFree` can tell.
 */
#include "tests/support/driver/Steering.h"

#include <deque>

#include "Layer/dungeon/DungeonParts.h"
#include "Layer/dungeon/Rocker.h"
#include "managers/run/GameLogic.h"
#include "map/model/Direction.h"
#include "map/model/MapManager.h"
#include "map/view/MapLayer.h"
#include "roles/hero/Hero.h"
#include "tests/support/driver/Driver.h"

using namespace engine;

namespace {

void pushRocker(Driver& driver, Direction direction) {
    // A touch far from the joystick calls it there.
    const Rocker* rocker = driver.find<Rocker>();
    if (!rocker || rocker->getPosition() == Vec2{}) {
        driver.tap(Vec2{320, 300});
        rocker = driver.find<Rocker>();
    }
    // The neighbour of the origin cell serves as the direction, stretched to 80 units from the
    // joystick's centre.
    if (rocker) driver.hold(rocker->getPosition() + neighbourCell({}, direction) * 80, 0.1f);
}

}  // namespace

bool steering::isHeroFree() {
    const Hero* hero = dungeon::controls() ? GameLogic::getInstance()->getHero() : nullptr;
    return hero && hero->getHeroStatus() == HERO_STATUS::Free && dungeon::controls()->isOpen();
}

Vec2 steering::pointOf(Vec2 cell) {
    return dungeon::mapLayer()->convertToWorldSpace(MapManager::getInstance()->convertCoordToPosition(cell));
}

// The search spreads from the goal back to the hero, so the cell that first touches his is the one
// to step on: if he lies to its left, he goes right. The goal itself is not tested, so it may be
// impassable or shunned. `None` means that no way was found.
Direction steering::firstStep(Vec2 from, Vec2 goal, const std::function<bool(const TileData&)>& shunned) {
    const auto isPassable = [&](const TileData* tile) {
        return tile && tile->isReachableTile() && tile->occupyType != OccupyType::ReturnPortal &&
               !(shunned && shunned(*tile));
    };
    CoordMap<bool> seen{{goal, true}};
    for (std::deque<Vec2> open{goal}; !open.empty(); open.pop_front()) {
        for (const Direction side : kDirections) {
            const Vec2 cell = neighbourCell(open.front(), side);
            if (cell == from) return opposite(side);
            // `emplace` succeeds once for a cell, which keeps it from being queued again.
            if (isPassable(MapManager::getInstance()->getTileDataAtCoord(cell)) && seen.emplace(cell, true).second)
                open.push_back(cell);
        }
    }
    return Direction::None;
}

void steering::step(Driver& driver, Direction direction) {
    if (dungeon::controls()->getOperationType() == OperationType::Click)
        driver.tap(pointOf(neighbourCell(GameLogic::getInstance()->getHero()->getVec(), direction)));
    else
        pushRocker(driver, direction);
    driver.wait(GameUiLayer::stepInterval() + 0.1f);
}
