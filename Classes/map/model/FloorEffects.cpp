/*
 * Applies effects to the floor being played: opening fog, disarming traps and turning monsters
 * into elites. The reveals choose cells from `mapData` and open a circle around each; those for
 * stairs, objects, smells and unreachable cells then end in finishReveal, so one call repaints the
 * minimap and plays the sound once, however many circles it opened. The treasure and trap effects
 * report to the map view instead. ISeeDeadPeople alone checks `mapData` first; elsewhere the code
 * that reads it needs a floor to be loaded.
 */
#include <algorithm>
#include <cmath>

#include "foundation/SoundController.h"
#include "map/model/CellMath.h"
#include "map/model/FloorRun.h"
#include "map/model/MapManager.h"
#include "map/model/MapView.h"
#include "map/model/RandomOrder.h"

using namespace engine;

namespace {

constexpr int kTreasureSightRadius = 2;
constexpr int kDisarmRadius = 3;
constexpr int kEliteTransformation = 1;

/// Whether the cell lost a trap.
bool removeRemovableTraps(TileData& tile) {
    // The ids must go first: they are read from the trap objects, which the next statement
    // destroys.
    for (const auto& trap : tile.triggerObjectDatas)
        if (trap->removable) eraseFirst(tile.triggerObjectID, trap->id);
    return std::erase_if(tile.triggerObjectDatas, [](const auto& trap) { return trap->removable; }) > 0;
}

}  // namespace

/// The most valuable chest that is still closed and has not been pointed out yet.
TileData* MapManager::chooseHiddenTreasure() const {
    // A chest counts as pointed out only when a circle of some radius is centred exactly on it;
    // lying inside a neighbour's circle does not rule it out.
    const auto isHidden = [this](const TileData& chest) {
        return !chest.isTriggered && std::ranges::none_of(mapData->openedShadows, [&](const auto& circles) {
            return holds(circles.second, chest.coord());
        });
    };
    // Walks the kinds from the highest key down and tries the chests of one kind in random order,
    // so a lower kind is reached only when no higher one has a hidden chest.
    for (auto kind = mapData->treasureCoords.rbegin(); kind != mapData->treasureCoords.rend(); ++kind)
        if (TileData* chest = RandomOrder(tilesAt(kind->second)).find(isHidden)) return chest;
    return nullptr;
}

// Succeeds even when no chest is left: no fog opens then, and the view is given `kNoCoord`.
bool MapManager::locateTreasure() {
    const TileData* chest = chooseHiddenTreasure();
    const Vec2 target = chest ? chest->coord() : kNoCoord;
    if (chest) openShadowAtCoord(target, kTreasureSightRadius);
    // The circle is the run's: the run's next commit writes it with the floor.
    mapView().pointOutTreasure(target);
    return true;
}

bool MapManager::disarmTrap() {
    Coords disarmed;
    for (TileData* tile : tilesAt(calculateVisionCoords(heroCoord, kDisarmRadius)))
        if (removeRemovableTraps(*tile)) disarmed.push_back(tile->coord());
    mapView().showTrapsDisarmed(disarmed);
    return true;
}

// Tests a square, not a round distance: both axes may differ by up to `kVisionRadius`. Circles
// stored under another radius are ignored.
bool MapManager::isNearOpenedCircle(Vec2 coord) const {
    const auto circles = mapData->openedShadows.find(kVisionRadius);
    return circles != mapData->openedShadows.end() && std::ranges::any_of(circles->second, [coord](Vec2 centre) {
               return std::abs(centre.x - coord.x) <= kVisionRadius && std::abs(centre.y - coord.y) <= kVisionRadius;
           });
}

/// The small minimap only repaints its fog when its window is placed.
void MapManager::finishReveal() {
    mapView().placeMiniMapWindow(heroCoord);
    SoundController::PlaySoundWithType(kRevealSound);
}

void MapManager::openEntranceShadow() {
    if (const TileData* stairs = findStairs()) openShadowAtCoord(stairs->coord(), kVisionRadius);
    finishReveal();
}

// Cells near an opened circle are passed over without using up `count`. With a count of 2, the
// first opening leaves 1 and the second leaves 0, which ends the loop. The test follows the
// opening, so a count of 0 still opens one.
void MapManager::openAnyOneTreasure(int count, int objectID) {
    for (const TileData* tile : mapData->usedTileDatas) {
        if (tile->objectID != objectID || isNearOpenedCircle(tile->coord())) continue;
        openShadowAtCoord(tile->coord(), kVisionRadius);
        if (--count <= 0) break;
    }
    finishReveal();
}

// Without the buff it returns before finishReveal, so there is neither a repaint nor a sound.
void MapManager::sensitiveSmellBuff() {
    if (!floorRun().smellsHiddenPlaces()) return;
    for (const TileData* tile : mapData->usedTileDatas) {
        const bool smells = tile->objectID == NpcId::kGoldenTouch || tile->objectID == NpcId::kEnchantment ||
                            tile->backRoomType == BackRoomType::Entrance;
        if (smells && !isNearOpenedCircle(tile->coord())) openShadowAtCoord(tile->coord(), kVisionRadius);
    }
    mapView().showBackRoomEntrance();
    finishReveal();
}

void MapManager::ISeeDeadPeople() {
    if (!mapData) return;
    for (const TileData* tile : mapData->usedTileDatas)
        if (!tile->isReachableTile()) openShadowAtCoord(tile->coord(), kVisionRadius);
    finishReveal();
}

void MapManager::tileMonsterTransformation(int kind) {
    if (kind != kEliteTransformation) return;
    // A copy of the pointer list, so the filtering leaves the floor's own list whole while the
    // cells stay shared.
    TileDatas monsterTiles = mapData->usedTileDatas;
    std::erase_if(monsterTiles, [](const TileData* tile) { return tile->occupyType != OccupyType::Monster; });

    FloorRun& run = floorRun();
    for (const TileData* tile : monsterTiles) {
        const int monsterID = tile->objectID;  // removing the monster empties its cell
        run.coverCell(tile->coord());
        run.removeMonsterAt(tile->coord());
        makeEliteMonster(tile->coord(), monsterID);
        updateMinimapAtCoord(tile->coord());
    }
    // The new elites are shown in one call after the loop, at once and without a fade.
    if (!monsterTiles.empty()) run.showOccupants(monsterTiles, false, 0);
}

void MapManager::makeEliteMonster(Vec2 coord, int objectID) {
    TileData* tile = getTileDataAtCoord(coord);
    if (!tile) return;
    tile->occupy(OccupyType::Monster, objectID);
    tile->rare = chosenDifficulty();
    tile->isElite = true;
    makeMonsterEvents(tile, objectID);
}
