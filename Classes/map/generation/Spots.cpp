#include "map/model/FloorRun.h"
#include "map/model/MapManager.h"
#include "map/model/RandomOrder.h"

using namespace engine;

RandomOrder MapManager::usedCells() const { return RandomOrder(mapData->usedTileDatas); }

bool MapManager::makeEntrance() {
    TileData* entrance = usedCells().find(
        [this](const TileData& tile) { return tile.isFreeFloor() && getAdjacentReachableCount(tile.coord()) > 0; });
    if (entrance) mapData->setEntrance(*entrance);
    return entrance != nullptr;
}

/// Stepping on the stairs ends the floor, so they must not stand in the way to anything.
bool MapManager::makeExit() {
    TileData* stairs = usedCells().find([this](const TileData& tile) {
        return tile.isFreeFloor() && !isBesideBackRoom(tile.coord()) && !isCoordBlockingPath(tile.coord());
    });
    if (stairs) mapData->setExit(*stairs);
    return stairs != nullptr;
}

/// Dead ends first; the pages that are left get one random cell each, and may miss.
void MapManager::makeDramas() {
    dramaTileDatas.clear();
    std::vector<int> pages = config_.subDramaID;
    for (TileData* end : tilesAt(pathEnds))
        if (!pages.empty() && end->isFreeFloor()) makeDrama(end, takeAny(pages), false);

    for (; !pages.empty(); pages.pop_back()) {
        TileData* tile = getRandomTileData(mapData->usedTileDatas);
        if (tile && tile->isWalkable() && tile->occupyType == OccupyType::None) makeDrama(tile, pages.back(), false);
    }
}

bool MapManager::makeDrama(TileData* tile, int dramaID, bool keepOccupant) {
    if (!floorRun().pageToFind(dramaID)) return false;
    tile->occupy(keepOccupant ? tile->occupyType : OccupyType::StoryPage, dramaID);
    dramaTileDatas.push_back(tile);
    return true;
}

/// A service stands in a niche cut into the wall, where it blocks no way.
void MapManager::makeServiceSpot(OccupyType occupant, int objectID) {
    TileData* niche = usedCells().find([this](const TileData& tile) {
        return tile.type == TileType::Wall && getAdjacentReachableCount(tile.coord()) > 0;
    });
    if (!niche) return;
    niche->type = TileType::Floor;
    niche->occupy(occupant, objectID);
}

void MapManager::makeEventDialogue() {
    for (const int eventID : config_.eventDialogueIDs) makeServiceSpot(OccupyType::EventDialogue, eventID);
}
