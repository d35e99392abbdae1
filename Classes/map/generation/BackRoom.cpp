/*
 * Places a hidden room behind a wall of the floor and later opens it. `makeBackRoom` looks for a
 * wall with enough unused space behind it and stores only the rectangle, entrance, door and
 * direction in `mapData`. `showBackRoom` then works once per map data: it stamps the layout onto
 * the stored rectangle, clears the passage and sends the changed tiles to the views. The layout is
 * fetched anew at that point, so it has to match the size for which the space was reserved.
 */
#include "foundation/SoundController.h"
#include "map/model/CellMath.h"
#include "map/model/Direction.h"
#include "map/model/Legend.h"
#include "map/model/MapManager.h"
#include "map/model/MapView.h"
#include "map/model/RandomOrder.h"

using namespace engine;

namespace {

// Given to both update events, so that the room's tiles and the objects on them share one
// duration.
constexpr float kRevealSeconds = 1;

// Covers only the characters that stamp a cell; `layOutBackRoomCell` handles 0, 'x', 'I' and 'O'
// in its switch, and adds to what is stamped for 'c', 'd' and 'e'.
constexpr Glyph kRoomLegend[] = {
    {'.'},
    {'c'},  // the next dialogue of an event room
    {'d'},  // in front of the furniture that holds the floor's main story page
    {'W', OccupyType::Light, 0, TileType::Wall},
    {'L', OccupyType::Light},
    {'D', OccupyType::Decoration},
    {'a', OccupyType::Decoration},
    {'H', OccupyType::DecorationPart},
    {'P', OccupyType::Carpet},
    {'f', OccupyType::Carpet},
    {'T', OccupyType::Chest},
    {'e', OccupyType::DecorationTrigger},
    {'b', OccupyType::BossIntro},
};

/// The characters that the run has to create something for.
constexpr std::string_view kObjectCharacters = "DaTeb";

}  // namespace

FloorLayout MapManager::getBackRoomStringConfig(int difficulty, int mapNumber) const {
    return floor_layouts::backRoom(getGameMode(), difficulty, mapNumber);
}

// The argument plays no part in the choice of layout.
FloorLayout MapManager::getEventBackRoomStringConfig(int) { return floor_layouts::eventBackRoom(); }

FloorLayout MapManager::backRoomLayout(const MapConfig& config) const {
    return config.isEventBackRoom ? getEventBackRoomStringConfig(config.eventBackRoomAndCarpet)
                                  : getBackRoomStringConfig(loadedDifficulty_, mapData->mapNumber);
}

/// The side on which a room could lie: a straight piece of wall with open floor before it and rock behind it.
Direction MapManager::backRoomSideOf(const TileData& wall) const {
    const Vec2 at = wall.coord();
    // Anything already placed on the wall or triggered by it rules it out, since the entrance will
    // later be cleared to bare floor.
    const bool isPlainWall = wall.type == TileType::Wall && wall.occupyType == OccupyType::None &&
                             wall.mapObjectID.empty() && wall.triggerObjectID.empty();
    if (!isPlainWall || getAroundTypeCount(at, {3, 3}, TileType::Exit) > 0) return Direction::None;

    for (const Direction side : kDirections) {
        const Vec2 behind = neighbourCell({}, side);
        // Swapping the coordinates turns the step by a right angle: for a step behind of (0, 1),
        // `along` is (1, 0), so the cells at (1, 0) and (-1, 0) from the wall must both be walls
        // and the cell at (0, -1) must be reachable floor.
        const Vec2 along{behind.y, behind.x};
        const TileData* before = getTileDataAtCoord(at - behind);
        if (before && before->isReachableTile() && getTileTypeAtCoord(at + behind) == TileType::Unset &&
            getTypeCountWithOffsets(at, {along, -along}, TileType::Wall) == 2)
            return side;
    }
    return Direction::None;
}

void MapManager::makeBackRoom(BackRoomStyle style) {
    backRoomStyle = style;
    // The other styles are only remembered; no space is reserved for them here.
    if (style != BackRoomStyle::Layout) return;
    const FloorLayout layout = backRoomLayout(config_);
    // Integer division picks the middle cell, or the one before the middle for an even size:
    // column 3 for a width of 7 and also for a width of 8.
    const int middleColumn = (layout.width() - 1) / 2;
    const int middleRow = (layout.height() - 1) / 2;
    const auto roomBehind = [&](const TileData& wall) {
        return findUnusedRect(wall.coord(), backRoomSideOf(wall), {layout.width(), layout.height()},
                              {middleColumn, middleRow, middleColumn, middleRow});
    };
    TileData* entrance = usedCells().find([&](const TileData& wall) { return roomBehind(wall) != Rect{}; });
    // Without a fitting wall the stored rectangle is left alone; an empty one later tells
    // `updateMapDataForBackRoom` that there is nothing to open.
    if (!entrance) return;

    const Direction side = backRoomSideOf(*entrance);
    mapData->backRoomRect = roomBehind(*entrance);
    mapData->backRoomEntrance = entrance->coord();
    // The door lies one step behind the entrance and the checking cell one step before it: if
    // behind is (0, 1), an entrance at (4, 6) gives (4, 7) and (4, 5).
    mapData->backRoomDoor = getOffsetCoordtAtDirection(entrance->coord(), side, 1);
    mapData->backRoomAdjustChecking = getOffsetCoordtAtDirection(entrance->coord(), side, -1);
    mapData->backRoomEntranceDirection = side;
    entrance->backRoomType = BackRoomType::Entrance;
}

bool MapManager::showBackRoom() {
    // Sets the flag and reads its former value in one step, so a second call changes nothing and
    // answers false.
    if (std::exchange(mapData->backRoomHasShown, true)) return false;
    updateMapDataForBackRoom(true);
    mapView().shakeCamera(5, 5);
    SoundController::PlaySoundWithType(kRevealSound);
    return true;
}

void MapManager::updateMapDataForBackRoom(bool) {
    if (mapData->backRoomRect != Rect{}) updateMapDataForPreDesignedBackRoom();
}

void MapManager::updateMapDataForPreDesignedBackRoom() {
    const MapConfig& config = configs_[currentFloor()];
    const FloorLayout layout = backRoomLayout(config);
    const Rect room = mapData->backRoomRect;
    // A view that shrinks as cells take ids from its front; the ids in the config stay as they
    // are.
    std::span<const int> dialogues = config.eventChainDialogueIDs;

    TileDatas objects;
    mapData->backRoomTileDatas.clear();
    for (TileData* tile : getTileDatas(room)) {
        // The entrance keeps the mark that `makeBackRoom` gave it.
        if (tile->coord() != mapData->backRoomEntrance) tile->backRoomType = BackRoomType::Room;
        if (layOutBackRoomCell(*tile, layout, config, dialogues)) objects.push_back(tile);
        // Cells that the layout leaves as rock do not count as part of the room.
        if (tile->type != TileType::Unset) mapData->backRoomTileDatas.push_back(tile);
    }

    // A copy, so that the passage and its surroundings are redrawn without joining the room's own
    // tiles. The passage is opened after the layout is stamped, otherwise a wall of the layout
    // could close it again.
    TileDatas changed = mapData->backRoomTileDatas;
    for (TileData* tile : updateMapDataForBackRoomEntrance()) appendOnce(changed, tile);
    parseTerrainOfTileDatas(changed, 1);
    // The area grows by one cell on each side before it is cut to the map: a room of 7 by 5 at
    // (10, 4) refreshes 9 by 7 from (9, 3).
    refreshMiniTerrain(adjusteRectInBound({room.origin - Vec2{1, 1}, {room.size.width + 2, room.size.height + 2}}));
    for (TileData* tile : changed) mapData->use(tile);

    sendMapDataUpdateEvent(kMapUpdate, changed, true, kRevealSeconds);
    sendMapDataUpdateEvent(kTileOccupyUpdate, objects, true, kRevealSeconds);
    announce(kAtlasMapUpdate, changed);
}

/// Whether the run has to create something on the cell. An event spot takes the first of `dialogues`.
bool MapManager::layOutBackRoomCell(TileData& tile, const FloorLayout& layout, const MapConfig& config,
                                    std::span<const int>& dialogues) {
    const Vec2 origin = mapData->backRoomRect.origin;
    // The layout counts from the room's corner: with the origin at (10, 4), the tile at (12, 7)
    // reads column 2, row 3.
    const Cell local = tile.coord() - origin;
    const char character = layout.at(local.x, local.y);
    const FloorLayout::Cell* link = layout.linkedCell(local.x, local.y);
    TileData* furniture = link ? getTileDataAtCoord(origin + Vec2{link->x, link->y}) : nullptr;

    stamp(kRoomLegend, character, tile);
    // Written after the stamp so that the layout's own id wins; 0 stands for no id and leaves the
    // tile's as it is.
    if (const int objectID = layout.idAt(local.x, local.y)) tile.objectID = objectID;
    switch (character) {
        case 0: tile.type = TileType::Unset; break;
        case 'x':
            // Only rock becomes wall; a cell that has a type by now keeps it.
            if (tile.type == TileType::Unset) tile.type = TileType::Wall;
            break;
        case 'I': mapData->setEntrance(tile); break;
        case 'O': mapData->setExit(tile); break;
        case 'e':
            if (furniture) tile.relatedCoordinates.push_back(furniture->coord());
            break;
        case 'c':
            // With two ids left and three such cells, the first two cells take one each and the
            // third stays without an event.
            if (dialogues.empty()) return false;
            tile.occupy(OccupyType::EventDialogue, dialogues.front());
            dialogues = dialogues.subspan(1);
            return true;
        case 'd':
            if (config.mainDramaID.empty()) return false;
            // The story trigger is set only in normal mode and only if the drama could be made,
            // while the cell is reported as an object in either case.
            if (getGameMode() == TOLM_MODE_NORMAL && makeDrama(&tile, config.mainDramaID.back(), true)) {
                tile.occupyType = OccupyType::StoryTrigger;
                if (furniture) tile.link(*furniture);
            }
            return true;
        default: break;
    }
    return kObjectCharacters.find(character) != std::string_view::npos;
}

TileDatas MapManager::updateMapDataForBackRoomEntrance() {
    TileDatas changed = tilesAt({mapData->backRoomDoor, mapData->backRoomEntrance});
    for (TileData* passage : changed) {
        // Both cells become bare floor whatever the layout or the old wall put there, so that the
        // way into the room is open.
        passage->type = TileType::Floor;
        passage->occupyType = OccupyType::None;
        passage->triggerObjectDatas.clear();
    }
    // These neighbours can repeat the door, which is why the caller merges the list with
    // `appendOnce`.
    for (TileData* tile : getTileDatasAroundCoord(mapData->backRoomEntrance)) changed.push_back(tile);
    return changed;
}
