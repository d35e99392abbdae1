#include <algorithm>
#include <cmath>

#include "managers/run/FloorView.h"
#include "managers/run/GameLogic.h"
#include "map/model/AStarFindPath.h"
#include "map/model/CellMath.h"
#include "map/model/MapManager.h"
#include "map/objects/FloorFigure.h"
#include "map/objects/TriggerObjectNode.h"
#include "map/view/MapBackgroundLayer.h"
#include "map/view/MapLayer.h"
#include "map/view/MiniMap.h"

using namespace engine;

namespace {

constexpr int kDarknessRadius = 2;
constexpr float kExitSightRange = 4;

bool isInDarkness(const TileData* tile) {
    return tile && std::ranges::any_of(tile->triggerObjectDatas, [](const auto& trap) {
               return trap->effect_type == TrapEffect::Darkness && !trap->isAreaOwner;
           });
}

}  // namespace

void MapManager::setHeroCoord(Vec2 coord) {
    if (coord == heroCoord || !mapData) return;
    heroCoord = coord;

    const int radius = isInDarkness(getTileDataAtCoord(coord)) ? kDarknessRadius : visionRadius_;
    visionCoords = calculateVisionCoords(coord, radius + 1);
    fogOpeningCoords = calculateVisionCoords(coord, radius);
    openShadowAtCoord(coord, radius, fogOpeningCoords);

    FloorView& screen = floorView();
    if (!screen.onScreen()) return;
    if (!isInTavern()) {
        for (MiniMap* miniMap : screen.miniMaps()) miniMap->setHeroCoord(coord);
        screen.refreshExit();
    }
    if (MapLayer* view = screen.mapLayer()) view->triggerAtCoordinate(heroCoord);
    if (!isInTavern() && getLevelType(currentFloor()) != LevelType::Boss) showObjectsInVision();
}

void MapManager::showObjectsInVision() {
    const GameLogic* run = GameLogic::getInstance();
    for (const auto& [coord, element] : run->getElements())
        if (auto* node = dynamic_cast<Node*>(element.get()))
            node->setVisible(node->getParent() && isInVisionCoords(coord));

    if (const MapLayer* view = floorView().mapLayer()) {
        for (const auto& [coord, node] : view->getAnimatedObjects()) {
            const bool seen = isInVisionCoords(coord);
            node->setVisible(seen);
            setAnimating(node, seen);
        }
    }
    if (MapBackgroundLayer* background = floorView().backgroundLayer()) background->updateMapBlocksVisibleStatus();

    for (const auto& [coord, traps] : run->getTraps())
        for (TriggerObjectNode* trap : traps) trap->setVisible(isInVisionCoords(coord));
}

Coords MapManager::calculateVisionCoords(Vec2 centre, int radius) {
    const Cell middle = centre;
    Coords coords;
    for (int dy = -radius; dy <= radius; ++dy) {
        const int halfWidth = (std::min(2 * radius + 1, 3 * radius - 2 * std::abs(dy)) - 1) / 2;
        for (int dx = -halfWidth; dx <= halfWidth; ++dx) coords.emplace_back(middle.x + dx, middle.y + dy);
    }
    return coords;
}

bool MapManager::isInVisionCoords(Vec2 coord) const { return holds(visionCoords, coord); }

bool MapManager::isCoordInVision(Vec2 coord) const {
    const TileData* tile = getTileDataAtCoord(coord);
    return tile && mapData->openedCoords.get(tile->x, tile->y);
}

/// False when that circle has been opened before.
bool MapManager::recordShadow(Vec2 centre, int radius) {
    Coords& centres = mapData->openedShadows[radius];
    if (holds(centres, centre)) return false;
    centres.push_back(centre);
    return true;
}

void MapManager::clearFog(const Coords& coords) {
    MapData& floor = *mapData;
    for (const Cell cell : coords) {
        floor.openedCoords.set(cell.x, cell.y, true);
        floor.openedMinX = std::min(floor.openedMinX, cell.x);
        floor.openedMinY = std::min(floor.openedMinY, cell.y);
        floor.openedMaxX = std::max(floor.openedMaxX, cell.x);
        floor.openedMaxY = std::max(floor.openedMaxY, cell.y);
    }
}

void MapManager::openShadowAtCoord(Vec2 centre, int radius, const Coords& coords) {
    if (!recordShadow(centre, radius)) return;
    clearFog(coords);
    if (isInTavern()) return;
    for (MiniMap* miniMap : floorView().miniMaps()) miniMap->openShadowWithCoords(coords);
}

void MapManager::openShadowAtCoord(Vec2 centre, int radius) {
    if (!recordShadow(centre, radius)) return;
    recalculateShadowRectForOpenningShadowAtCoord(centre, radius);
    for (MiniMap* miniMap : floorView().miniMaps()) miniMap->openShadowAtCoord(centre, radius);
}

void MapManager::recalculateShadowRectForOpenningShadowAtCoord(Vec2 centre, int radius) {
    clearFog(calculateVisionCoords(centre, radius));
}

void MapManager::updateMinimapAtCoord(Vec2 coord) {
    if (TileData* tile = getTileDataAtCoord(coord))
        for (MiniMap* miniMap : floorView().miniMaps()) miniMap->update(tile);
}

void MapManager::detectExitVisible() {
    if (exitSeen || !mapData || getGameMode() != TOLM_MODE_NORMAL) return;
    if (levelTypeOf(currentFloor(), TOLM_MODE_NORMAL) != LevelType::Ordinary) return;

    const Vec2 corner = heroCell() - Vec2{kExitSightRange, kExitSightRange};
    const TileDatas nearby = getTileDatas({corner, {2 * kExitSightRange + 1, 2 * kExitSightRange + 1}});
    exitSeen = std::ranges::any_of(nearby, [this](const TileData* tile) {
        return tile->type == TileType::Exit && isCoordInVision(tile->coord());
    });
}

void MapManager::detectWasExit() {
    if (!exitSeen || fastExit || !mapData) return;
    const TileData* stairs = findStairs();
    if (!stairs || stairs->coord() == heroCell()) {
        fastExit = true;
    } else if (floorView().hasControls() && !AStarFindPath::isCanReachable(stairs)) {
        fastExit = !floorView().findPath(heroCell(), stairs->coord()).empty();
    }
}

void MapManager::resetExitData() { exitSeen = fastExit = false; }
