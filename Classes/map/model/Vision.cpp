/*
 * Keeps what the hero sees and which fog has been lifted, and notices when the stairs come into
 * sight. A step through setHeroCoord() works out the cells in sight, opens the fog in the floor's
 * data and then lets the view follow and trigger the cell. Opened cells stay in mapData, while
 * visionCoords is replaced with each step. The exit checks build on this: detectExitVisible() has
 * to set exitSeen before detectWasExit() does anything.
 */
#include <algorithm>
#include <cmath>

#include "map/model/AStarFindPath.h"
#include "map/model/CellMath.h"
#include "map/model/MapManager.h"
#include "map/model/MapView.h"

using namespace engine;

namespace {

constexpr int kDarknessRadius = 2;
constexpr float kExitSightRange = 4;

bool isInDarkness(const TileData* tile) {
    // A missing cell counts as lit. An area owner is passed over because it has no effect of its
    // own.
    return tile && std::ranges::any_of(tile->triggerObjectDatas, [](const auto& trap) {
               return trap->effect_type == TrapEffect::Darkness && !trap->isAreaOwner;
           });
}

}  // namespace

void MapManager::setHeroCoord(Vec2 coord) {
    if (coord == heroCoord || !mapData) return;
    heroCoord = coord;

    const int radius = isInDarkness(getTileDataAtCoord(coord)) ? kDarknessRadius : visionRadius_;
    // Sight reaches one ring further than the fog that is opened: in darkness the radii are 3 and
    // 2.
    visionCoords = calculateVisionCoords(coord, radius + 1);
    fogOpeningCoords = calculateVisionCoords(coord, radius);
    openShadowAtCoord(coord, radius, fogOpeningCoords);

    MapView& view = mapView();
    // The vision and fog data are up to date by now even if the floor is not on screen; only
    // following and triggering are left out.
    if (!view.onScreen()) return;
    if (!isInTavern()) view.followHero(coord);
    view.triggerAt(heroCoord);
    if (!isInTavern() && getLevelType(currentFloor()) != LevelType::Boss) view.showWhatIsInSight();
}

Coords MapManager::calculateVisionCoords(Vec2 centre, int radius) {
    const Cell middle = centre;
    Coords coords;
    for (int dy = -radius; dy <= radius; ++dy) {
        // Gives a square with cut corners. For radius 3 the half widths are 3, 3, 2 and 1 at dy 0
        // to 3, so the rows hold 7, 7, 5 and 3 cells. Radius 0 gives the centre alone.
        const int halfWidth = (std::min(2 * radius + 1, 3 * radius - 2 * std::abs(dy)) - 1) / 2;
        for (int dx = -halfWidth; dx <= halfWidth; ++dx) coords.emplace_back(middle.x + dx, middle.y + dy);
    }
    return coords;
}

bool MapManager::isInVisionCoords(Vec2 coord) const { return holds(visionCoords, coord); }

// Asks whether the fog was ever opened here, not whether the hero sees the cell now; that is
// isInVisionCoords(). A place without a cell is never in vision.
bool MapManager::isCoordInVision(Vec2 coord) const {
    const TileData* tile = getTileDataAtCoord(coord);
    return tile && mapData->openedCoords.get(tile->x, tile->y);
}

/// False when that circle has been opened before.
bool MapManager::recordShadow(Vec2 centre, int radius) {
    // Centres are kept by radius, so a cell first opened in darkness with radius 2 is opened again
    // when a wider circle falls on it.
    Coords& centres = mapData->openedShadows[radius];
    if (holds(centres, centre)) return false;
    centres.push_back(centre);
    return true;
}

void MapManager::clearFog(const Coords& coords) {
    MapData& floor = *mapData;
    for (const Cell cell : coords) {
        floor.openedCoords.set(cell.x, cell.y, true);
        // The bounds only grow, so they enclose every cell opened on this floor.
        floor.openedMinX = std::min(floor.openedMinX, cell.x);
        floor.openedMinY = std::min(floor.openedMinY, cell.y);
        floor.openedMaxX = std::max(floor.openedMaxX, cell.x);
        floor.openedMaxY = std::max(floor.openedMaxY, cell.y);
    }
}

void MapManager::openShadowAtCoord(Vec2 centre, int radius, const Coords& coords) {
    if (!recordShadow(centre, radius)) return;
    clearFog(coords);
    // In the tavern the data is still cleared; only the drawing is skipped.
    if (isInTavern()) return;
    mapView().openFog(coords);
}

// Works out the cells from the circle itself, and draws in the tavern too.
void MapManager::openShadowAtCoord(Vec2 centre, int radius) {
    if (!recordShadow(centre, radius)) return;
    recalculateShadowRectForOpenningShadowAtCoord(centre, radius);
    mapView().openFogCircle(centre, radius);
}

void MapManager::recalculateShadowRectForOpenningShadowAtCoord(Vec2 centre, int radius) {
    clearFog(calculateVisionCoords(centre, radius));
}

void MapManager::updateMinimapAtCoord(Vec2 coord) {
    if (TileData* tile = getTileDataAtCoord(coord)) mapView().redrawCell(tile);
}

void MapManager::detectExitVisible() {
    if (exitSeen || !mapData || getGameMode() != TOLM_MODE_NORMAL) return;
    if (levelTypeOf(currentFloor(), TOLM_MODE_NORMAL) != LevelType::Ordinary) return;

    // Looks at 9 by 9 cells: from (10, 10) the corner is (6, 6) and the last cell (14, 14).
    const Vec2 corner = heroCell() - Vec2{kExitSightRange, kExitSightRange};
    const TileDatas nearby = getTileDatas({corner, {2 * kExitSightRange + 1, 2 * kExitSightRange + 1}});
    // A continued floor keeps the stairs that its hero saw, wherever he stands now.
    exitSeen = mapData->exitSeen || std::ranges::any_of(nearby, [this](const TileData* tile) {
                   return tile->type == TileType::Exit && isCoordInVision(tile->coord());
               });
    // Kept with the floor as well, because resetExitData() clears only the manager's own flags.
    mapData->exitSeen = exitSeen;
}

void MapManager::detectWasExit() {
    if (!exitSeen || fastExit || !mapData) return;
    const TileData* stairs = findStairs();
    // Without stairs, or with the hero already on them, there is no path to look for.
    if (!stairs || stairs->coord() == heroCell()) {
        fastExit = true;
    } else if (mapView().hasControls() && !AStarFindPath::isCanReachable(stairs)) {
        fastExit = mapView().findsPath(heroCell(), stairs->coord());
    }
}

void MapManager::resetExitData() { exitSeen = fastExit = false; }
