/*
 * Lets testers see cell coordinates and read a cell's record together with the terrain drawn
 * there. Debug mode switches the labels and the tap listener together, while the labels can also
 * be switched alone. A tap is converted to a cell and its rows open in a panel; the two searches
 * write the same rows to the log.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/XqUtils.h"
#include "map/model/CellMath.h"
#include "map/model/MapManager.h"
#include "map/view/CellBatch.h"
#include "map/view/MapLayer.h"
#include "map/view/MapTileTerrain.h"
#include "map/view/TileInfoLayer.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kCoordLayerZOrder = 10000;

// Enums and flags are shown as plain integers, so a triggered tile reads "1". Rows with an empty
// value are headings, and each terrain adds its own five rows at the end.
TileInfoLayer::Rows describeCell(const TileData& tile, const MapLayer::Terrains& terrains) {
    const auto number = [](auto value) { return std::to_string(static_cast<int>(value)); };
    TileInfoLayer::Rows rows{
        {"TileData:", ""},
        {"x", number(tile.x)},
        {"y", number(tile.y)},
        {"type", number(tile.type)},
        {"occupyType", number(tile.occupyType)},
        {"backRoomType", number(tile.backRoomType)},
        {"objectID", number(tile.objectID)},
        {"category", number(tile.category)},
        {"mapObjectIDs", XqUtils::intVecToString(tile.mapObjectID)},
        {"triggerObjectIDs", XqUtils::intVecToString(tile.triggerObjectID)},
        {"relatedCoordinates", XqUtils::vec2VectorToString(tile.relatedCoordinates)},
        {"isTriggered", number(tile.isTriggered)},
        {"IDs", XqUtils::intVecToString(tile.terrainIDs)},
        {"miniIDs", XqUtils::intVecToString(tile.miniTerrainIDs)},
        {"MapTileTerrain:", ""},
    };
    for (const MapTileTerrain* terrain : terrains) {
        rows.insert(rows.end(), {{"mapName", terrain->mapName},
                                 {"category", number(terrain->level)},
                                 {"terrianId", number(terrain->terrainId)},
                                 {"name", terrain->name},
                                 {"terrain has parent", terrain->getParent() ? "true" : "false"}});
    }
    return rows;
}

// Such a sprite is still filed under its cell but hangs in no node, so it is not drawn.
bool isStray(const MapTileTerrain* terrain) { return !terrain->getParent(); }

}  // namespace

void MapLayer::showCoordLayer() {
    // The labels are built on first use. The member keeps them alive afterwards, so hiding only
    // detaches them and showing again is cheap.
    if (!coordLayer_) {
        coordLayer_ = make<CellBatch>(nullptr, tileSize_, 0);
        coordLayer_->setContentSize(getContentSize());
        forEachCell({{}, gridSize_}, [this](int x, int y) {
            place(coordLayer_, systemLabel(XqUtils::vec2String({x, y}), 15),
                  XqUtils::convertCoordinateToPosition({x, y}, tileSize_));
        });
    }
    // The labels may already be up, as debug mode and the setting both come through here, and a
    // node must not be added twice.
    if (!coordLayer_->getParent()) addChild(coordLayer_, kCoordLayerZOrder);
}

void MapLayer::hideCoordLayer() {
    if (coordLayer_) coordLayer_->removeFromParent();
}

void MapLayer::setCoodinateVisible(bool visible) {
    coordinatesShown_ = visible;
    visible ? showCoordLayer() : hideCoordLayer();
}

void MapLayer::setDebugMode(bool on) {
    debugMode_ = on;
    // Clears every listener of this layer, not just the one below. Without it, switching on twice
    // would open two panels for a tap.
    removeAllListeners();
    if (on) addTouchListener(false)->ended = [this](const Touch& touch) { inspectCellAt(touch.location); };
    setCoodinateVisible(on);
}

void MapLayer::inspectCellAt(Vec2 worldPoint) {
    const MapManager* map = MapManager::getInstance();
    // The tap is first brought into the layer's own space, so it finds the right cell however the
    // map is scrolled.
    const TileData* tile = map->getTileDataAtCoord(map->convertPositionToCoord(convertToNodeSpace(worldPoint)));
    // Taps outside the floor or on a cell without terrain do nothing.
    if (!tile || !terrains_.contains(tile->coord())) return;
    present(TileInfoLayer::create())->setTileInfo(describeCell(*tile, getTerrainsAt(tile->coord())));
}

void MapLayer::logCell(Vec2 coord) const {
    const TileData* tile = MapManager::getInstance()->getTileDataAtCoord(coord);
    if (!tile) return;
    for (const auto& [key, value] : describeCell(*tile, getTerrainsAt(coord))) logInfo("{} : {}", key, value);
}

void MapLayer::findExceptionTile() {
    for (const auto& [coord, terrains] : terrains_)
        if (std::ranges::any_of(terrains, isStray)) logCell(coord);
}

void MapLayer::findErrorTileInMap() {
    // Walks the grid instead of the table; a bare cell yields an empty list and passes silently. A
    // cell with two detached sprites is logged twice.
    forEachCell({{}, gridSize_}, [this](int x, int y) {
        for (const MapTileTerrain* terrain : getTerrainsAt({x, y}))
            if (isStray(terrain)) logCell({x, y});
    });
}
