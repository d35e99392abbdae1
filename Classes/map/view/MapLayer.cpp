/*
 * Builds the view of one floor and files under each cell's coordinate what was put there. Loading
 * a floor swaps the style's sheets, removes every child, rebuilds the batches and then sends each
 * used tile through the terrain, ornament and decoration steps. Those steps fill the tables that
 * the lookups and the triggers read.
 */
#include "map/view/MapLayer.h"

#include "engine/io/Files.h"
#include "foundation/DataController.h"
#include "map/model/MapManager.h"
#include "map/objects/FloorFigure.h"
#include "map/objects/MapObjectNode.h"
#include "map/view/CellBatch.h"
#include "map/view/MapTileTerrain.h"

using namespace engine;

namespace {

constexpr const char* kRoomSheets[] = {"backroom.plist", "eventBackroom.plist", "pub_map.plist"};
constexpr int kTerrainZOrder = 1;
constexpr int kTopZOrder = 1000;
/// No ornament's picture reaches further from its place than this many cells.
constexpr int kOrnamentReach = 3;

// Searches with find, so that asking about a bare cell gives null and leaves no empty entry in the
// table.
template <class T>
T* filedUnder(const CoordMap<RefPtr<T>>& table, Vec2 coord) {
    const auto found = table.find(coord);
    return found == table.end() ? nullptr : found->second.get();
}

}  // namespace

MapLayer* MapLayer::create(MapData* floor) { return makeWithInit<MapLayer>(floor); }

bool MapLayer::init(MapData* floor) {
    // The frames have to be in the cache first, because updateMap looks pictures up while it
    // builds.
    for (const char* sheet : kRoomSheets) SpriteFrameCache::addSheet(sheet);
    updateMap(floor, true);
    return true;
}

MapLayer::~MapLayer() {
    removeResource();
    for (const char* sheet : kRoomSheets) SpriteFrameCache::removeSheet(sheet);
}

void MapLayer::onEnter() {
    Layer::onEnter();
    for (const AnimatedObject& piece : animatedObjects_) setAnimating(piece.node, piece.node->isVisible());
}

// The list follows from the current name and flags. The same call therefore names the old style's
// sheets before those members change and the new style's afterwards, and nothing before the first
// floor.
std::vector<std::string> MapLayer::styleSheets() const {
    if (mapName_.empty()) return {};
    std::vector sheets{mapName_ + ".plist"};
    if (hasGroundObjects_) sheets.push_back(mapName_ + "_obj_f.plist");
    if (hasWallObjects_) sheets.push_back(mapName_ + "_obj_w.plist");
    return sheets;
}

void MapLayer::removeResource() {
    for (const std::string& sheet : styleSheets()) SpriteFrameCache::removeSheet(sheet);
}

void MapLayer::updateMap(MapData* floor, bool) {
    // Has to come before the name and flags are overwritten, or the old sheets could no longer be
    // named.
    removeResource();
    // Or the pictures of every style passed would pile up until the next loading screen.
    if (floor->name != mapName_) {
        // A sheet and its picture share a stem: "cave_obj_w.plist" is cut at its last dot and
        // becomes "cave_obj_w.pvr.ccz".
        for (const std::string& sheet : styleSheets())
            TextureCache::remove(sheet.substr(0, sheet.rfind('.')) + ".pvr.ccz");
    }
    floor_ = floor;
    mapName_ = floor->name;
    hasGroundObjects_ = floor->useGroundObjectAtlas;
    hasWallObjects_ = floor->useWallObjectAtlas;
    gridSize_ = floor->gridRect().size;
    tileSize_ = floor->tileSize();
    for (const std::string& sheet : styleSheets()) SpriteFrameCache::addSheet(sheet);
    setContentSize({gridSize_.width * tileSize_.width, gridSize_.height * tileSize_.height});

    removeAllChildren();
    // Terrain left in this table would pass for already drawn: updateTerrain would find a cell
    // with equal pictures and add nothing to the new batch.
    terrains_.clear();
    mapObjects_.clear();
    decorations_.clear();
    animatedObjects_.clear();
    buildContainers();

    // Forced, so that cells triggered on an earlier visit get their ornaments too, in their used
    // state.
    updateMap(floor->usedTileDatas, false, 1, true);
    // The coordinate labels went with the other children, so the setting is applied again.
    setCoodinateVisible(DataController::getShowMapCoordinate());
}

void MapLayer::buildContainers() {
    terrainBatch_ = CellBatch::create(mapName_ + ".pvr.ccz", tileSize_);
    terrainBatch_->setFilter(Filter::Nearest);
    addChild(terrainBatch_, kTerrainZOrder);

    wallObjectBatch_ = addObjectBatch(hasWallObjects_, "_obj_w.pvr.ccz");
    groundObjectBatch_ = addObjectBatch(hasGroundObjects_, "_obj_f.pvr.ccz");
    objectsLayer_ = make<CellBatch>(nullptr, tileSize_, kOrnamentReach);
    addChild(objectsLayer_, kGroundZOrder);

    topLayer_ = Layer::create();
    topLayer_->setContentSize(getContentSize());
    addChild(topLayer_, kTopZOrder);
}

// Null when the style has no such sheet or the file is absent. placeMapObject checks for that
// before it adds to the batch.
CellBatch* MapLayer::addObjectBatch(bool used, const char* suffix) {
    if (!used || !files::exists(mapName_ + suffix)) return nullptr;
    CellBatch* batch = CellBatch::create(mapName_ + suffix, tileSize_, kOrnamentReach);
    addChild(batch, kGroundZOrder);
    return batch;
}

void MapLayer::updateMap(const TileDatas& tiles, bool animated, float duration, bool force) {
    for (TileData* tile : tiles) {
        updateTerrain(tile, animated, duration);
        updateMapObject(tile, animated, duration, force);
        updateDecorationObject(tile, animated, duration);
    }
}

void MapLayer::updateMap(TileData* tile, bool) { updateMap(TileDatas{tile}, false, 1, true); }

void MapLayer::triggerAtCoordinate(Vec2 coord, const std::function<void()>&) {
    // The tile is marked only once its ornament has finished; until then it can be set off again.
    // The cell is captured by value, so the callback does not depend on this call's variables.
    const auto markWhenUsedUp = [](Vec2 cell) {
        return [cell](MapObjectNode* object) {
            if (object->isFinished()) MapManager::getInstance()->triggerTile(cell, false);
        };
    };
    if (MapObjectNode* underfoot = getMapObjectAt(coord)) underfoot->trigger(markWhenUsedUp(coord));

    // Stepping on (4, 7) also looks at (4, 8), but an ornament there answers only if it is a wall
    // object.
    const Vec2 above = coord + Vec2{0, 1};
    if (MapObjectNode* hanging = getMapObjectAt(above);
        hanging && hanging->getData()->type == MapObjectData::kWallObject)
        hanging->trigger(markWhenUsedUp(above));
}

MapLayer::Terrains MapLayer::getTerrainsAt(Vec2 coord) const {
    const auto found = terrains_.find(coord);
    return found == terrains_.end() ? Terrains{} : found->second;
}

MapObjectNode* MapLayer::getMapObjectAt(Vec2 coord) const { return filedUnder(mapObjects_, coord); }

Node* MapLayer::getDecorationAt(Vec2 coord) const { return filedUnder(decorations_, coord); }
