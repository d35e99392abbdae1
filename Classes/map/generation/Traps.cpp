/*
 * Lays traps in two passes. makeTriggerObjects only notes trap ids on cells, under matching
 * monsters or on random floor; prepareUsefulTileData then attaches the trap objects, spreads the
 * large ones over their square and records the cells that set them off. The second pass also
 * collects chest coordinates and makes the events of monsters, so it needs the finished contents
 * of the floor.
 */
#include <algorithm>

#include "map/model/CellMath.h"
#include "map/model/MapManager.h"
#include "map/model/RandomOrder.h"

using namespace engine;

namespace {

/// The cells within half a size of the centre; an even size counts as the odd one below it.
Rect areaAround(const TileData& centre, Size size) {
    // Sizes 5 and 6 both reach 2 cells each way and cover 5; size 4 reaches 1 and covers 3.
    const int reachX = (static_cast<int>(size.width) - 1) / 2;
    const int reachY = (static_cast<int>(size.height) - 1) / 2;
    return {centre.x - reachX, centre.y - reachY, 2 * reachX + 1, 2 * reachY + 1};
}

auto findTrapOfType(TileData& tile, TriggerObjectType type) {
    return std::ranges::find_if(tile.triggerObjectDatas, [type](const auto& trap) { return trap->type == type; });
}

}  // namespace

void MapManager::makeTriggerObjects() {
    for (const OccupyConfig& kind : config_.trapElements) {
        const TriggerObjectData* trap = getTriggerObjectDataWithID(kind.id);
        if (!trap) continue;
        const auto lay = [&](TileData& tile) { tile.triggerObjectID.push_back(kind.id); };

        // A trap with a relation belongs to monsters with that object id. It goes under each of
        // them that has no trap yet, and the configured minimum and maximum play no part.
        if (trap->relation != 0) {
            for (TileData* monster : monsterTileDatas)
                if (monster->objectID == trap->relation && monster->triggerObjectID.empty()) lay(*monster);
            continue;
        }
        const auto isSuitable = [trap](const TileData& tile) {
            // One trap id to a cell. A spreading trap needs just a reachable centre, while a
            // single-cell trap needs the floor itself to be free.
            return tile.triggerObjectID.empty() && (trap->bound > 1 ? tile.isReachableTile() : tile.isFreeFloor());
        };
        usedCells().pick(XqUtils::getRandomInt(kind.min, kind.max), isSuitable, lay);
    }
}

void MapManager::prepareUsefulTileData() {
    for (TileData* tile : mapData->usedTileDatas) {
        if (tile->occupyType == OccupyType::Chest) mapData->treasureCoords[tile->objectID].push_back(tile->coord());
        if (tile->occupyType == OccupyType::Monster) makeMonsterEvents(tile, tile->objectID);
        for (const int trapID : tile->triggerObjectID) {
            TriggerObjectData* trap = getTriggerObjectDataWithID(trapID);
            if (!trap) continue;
            // A bound above 1 is the side of the square to cover; otherwise the trap stays on its
            // own cell.
            trap->bound > 1 ? spreadTrap(tile, trap) : attachTrap(tile, trap);
        }
    }
}

void MapManager::attachTrap(TileData* tile, TriggerObjectData* trap) {
    makeTrapEvents(tile, trap->triggerRange);
    tile->triggerObjectDatas.emplace_back(trap);
}

/// A ground trap does not spread over the cell of another ground trap.
bool MapManager::canSpreadOnto(const TileData& tile, const TriggerObjectData& trap) {
    // Secret rooms are left out, so a trap near one does not reach inside.
    if (!tile.isReachableTile() || tile.backRoomType != BackRoomType::None) return false;
    return !trap.onGround || std::ranges::none_of(tile.triggerObjectID, [&](int id) {
        const TriggerObjectData* other = getTriggerObjectDataWithID(id);
        return other && other != &trap && other->onGround;
    });
}

/// Covers the trap's square. Around a monster the cells get copies, since the original only marks the owner.
void MapManager::spreadTrap(TileData* centre, TriggerObjectData* trap) {
    const bool hasOwner = trap->relation != 0;
    Coords area;
    for (TileData* tile : getTileDatas(areaAround(*centre, {trap->bound, trap->bound}))) {
        if (!canSpreadOnto(*tile, *trap)) continue;
        // Noted before the check for an existing trap, so the owner's area includes cells that
        // another trap of this type already covers.
        area.push_back(tile->coord());
        const auto sameType = findTrapOfType(*tile, trap->type);
        const bool isCovered = sameType != tile->triggerObjectDatas.end();
        if (hasOwner && tile == centre) {
            // The centre may already hold a trap of this type from a neighbouring monster's
            // square. It gives way, because the owner's cell must carry the original.
            if (isCovered) tile->triggerObjectDatas.erase(sameType);
            trap->isAreaOwner = true;
            tile->triggerObjectDatas.emplace_back(trap);
        } else if (!isCovered) {
            // Without an owner the covered cells are all given the same trap object. Attaching
            // also makes trap events around each of these cells, which the owner's own cell does
            // not get.
            attachTrap(tile, hasOwner ? TriggerObjectData::create(trap) : trap);
        }
    }
    if (hasOwner) addTriggerObjectAreaCoords(centre->coord(), area);
}

void MapManager::makeTrapEvents(TileData* trap, Size range) {
    // A range of one cell has no surroundings to react to, so no entry is stored.
    if (range.width <= 1 && range.height <= 1) return;
    Coords area;
    forEachCell(areaAround(*trap, range), [&](int x, int y) {
        TileData* tile = mapData->tileAt(x, y);
        if (tile == trap) return;
        // Walls and cells off the grid are listed as well; only walkable cells are joined to the
        // trap. A range of 3 by 1 lists the cells to the left and right.
        area.emplace_back(x, y);
        if (tile && tile->isWalkable()) tile->joinArea(*trap, OccupyType::TrapArea);
    });
    mapData->trapEventCoords[trap->coord()] = std::move(area);
}
