/*
 * Draws single cells, turning a tile record into terrain sprites, an ornament, and an exit sign,
 * light or carpet. Each update step replaces what its table holds for the coordinate, so a cell
 * can be drawn again when its record changes. The terrain step keeps the old pictures if the new
 * ones are equal or cannot be found. Lights are listed a second time among the animated objects
 * and have to leave both places together.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "map/model/MapManager.h"
#include "map/objects/DecorationNode.h"
#include "map/objects/MapObjectNode.h"
#include "map/view/CellBatch.h"
#include "map/view/MapLayer.h"
#include "map/view/MapTileTerrain.h"
#include "roles/RoleTypes.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kTerrainFadeSeconds = 1;
constexpr int kWallLightZOrder = 100;
/// A terrain picture's name gives its level one digit, so a higher category from a table has no picture of its own.
constexpr int kHighestTerrainLevel = 9;

Vec2 centreOf(const TileData& tile) { return MapManager::getInstance()->convertCoordToPosition(tile.coord()); }

void fadeInFromNothing(Node* node, float seconds) {
    node->setOpacity(0);
    node->runAction(act::fadeIn(seconds));
}

bool holdsCarpet(const TileData& tile) {
    return (tile.occupyType == OccupyType::Decoration || tile.occupyType == OccupyType::Carpet) &&
           (tile.objectID == DecorationNode::kEventCarpet || tile.objectID == DecorationNode::kCarpet);
}

}  // namespace

// A fallback lowers the level for the ids after it as well. With ids 3 and 7 at level 4, where 3
// has no picture above level 2, the search for 7 starts at 2. A level of 12 starts at 9.
MapLayer::Terrains MapLayer::createTileTerrains(const std::string& mapName, const std::vector<int>& terrainIds,
                                                int level, Vec2 coord) {
    Terrains terrains;
    for (const int id : terrainIds) {
        level = std::min(level, kHighestTerrainLevel);
        MapTileTerrain* terrain = MapTileTerrain::create(mapName, id, level);
        while (!terrain && level > 1) terrain = MapTileTerrain::create(mapName, id, --level);
        // Here even level 1 has failed. One missing picture gives up the whole list, so a cell is
        // not shown with half of its terrain.
        if (!terrain) {
            reportMissing("frame", MapTileTerrain::frameName(mapName, id, level));
            return {};
        }
        terrain->setCoordinate(coord);
        terrains.emplace_back(terrain);
    }
    return terrains;
}

void MapLayer::updateTerrain(TileData* tile, bool animated, float) {
    Terrains fresh = createTileTerrains(mapName_, tile->terrainIDs, tile->category, tile->coord());
    // Returning before the table is touched keeps the old pictures, and means that a cell gets an
    // entry only when it has terrain to show.
    if (fresh.empty()) return;
    Terrains& shown = terrains_[tile->coord()];
    if (std::ranges::equal(shown, fresh, [](const auto& a, const auto& b) { return a->equal(b); })) return;

    // Only a cell that already shows something fades. The new pictures appear on top while the old
    // ones stay beneath for the same second, so no gap opens between them.
    const bool fades = animated && !shown.empty();
    for (MapTileTerrain* terrain : fresh) {
        terrainBatch_->addChild(terrain);
        if (fades) fadeInFromNothing(terrain, kTerrainFadeSeconds);
    }
    for (MapTileTerrain* old : shown) {
        if (fades) {
            old->runAction(act::sequence({act::delay(kTerrainFadeSeconds), act::removeSelf()}));
        } else {
            old->removeFromParent();
        }
    }
    // The table forgets the old pictures at once, though fading ones stay in the batch until their
    // action removes them.
    shown = std::move(fresh);
}

void MapLayer::updateMapObject(TileData* tile, bool, float, bool force) {
    if (tile->isTriggered && !force) return;
    // Extracting takes the entry out of the table and keeps the ornament at hand for the removal
    // of its drawing. If no new one follows, the cell is left without an entry.
    if (const auto old = mapObjects_.extract(tile->coord())) old.mapped()->getDrawing()->removeFromParent();

    // The last id tells whether there is an ornament, and the first one tells which: {12, 5} draws
    // 12, while {12, 0} draws nothing.
    if (tile->mapObjectID.empty() || tile->mapObjectID.back() == 0) return;
    MapObjectData* definition = MapManager::getInstance()->createNewMapObjectData(tile->mapObjectID.front());
    if (!definition) return;

    MapObjectNode* object = MapObjectNode::create(definition);
    placeMapObject(object, tile->coord());
    // Brings a used ornament into its triggered state. The empty callback keeps this from marking
    // the tile a second time.
    if (tile->isTriggered) object->trigger({});
    mapObjects_[tile->coord()] = object;
}

void MapLayer::placeMapObject(MapObjectNode* object, Vec2 coord) {
    const MapObjectData& definition = *object->getData();
    Node* drawing = object->getDrawing();
    drawing->setPosition(positionOnCells(coord, definition.size, anchor::kCentre) + definition.offset);

    // A drawing with a sprite goes into the batch for its type. The others lie at ground level if
    // they are taller than one cell or flagged as on the ground, and otherwise take their depth
    // from their height on the map.
    if (object->getSprite()) {
        CellBatch* batch = definition.type == MapObjectData::kGroundObject ? groundObjectBatch_
                           : definition.type == MapObjectData::kWallObject ? wallObjectBatch_
                                                                           : nullptr;
        if (batch) batch->addChild(drawing, kGroundZOrder);
    } else if (definition.size.height > 1 || definition.onGround) {
        objectsLayer_->addChild(drawing, kGroundZOrder);
    } else {
        addChild(drawing, depthOnMap(drawing->getPositionY()));
    }
}

void MapLayer::updateDecorationObject(TileData* tile, bool animated, float duration) {
    if (const auto old = decorations_.extract(tile->coord())) {
        // The list holds its own reference, so a light left in it would still be switched on and
        // off by the sight update after leaving the map.
        std::erase_if(animatedObjects_, [&](const AnimatedObject& piece) { return piece.node == old.mapped(); });
        old.mapped()->removeFromParent();
    }
    // A builder returns null when it has nothing to show, and the cell then gets no entry.
    const auto file = [&](Node* decoration, bool fades) {
        if (!decoration) return;
        decorations_[tile->coord()] = decoration;
        if (fades) fadeInFromNothing(decoration, duration);
    };

    if (tile->type == TileType::Exit) {
        file(addExitSign(*tile), animated);
    } else if (tile->occupyType == OccupyType::Light) {
        file(addAnimatedPiece(*tile), animated);
    } else if (tile->type == TileType::Wall && tile->backRoomType == BackRoomType::Entrance) {
        // The glimmer appears at once, even when the update is animated.
        file(addWallLight(*tile), false);
    }
    if (holdsCarpet(*tile)) file(addCarpet(*tile), animated);
}

Node* MapLayer::addExitSign(const TileData& tile) {
    SpriteFrame* sign = SpriteFrameCache::find(tile.backRoomType == BackRoomType::Room
                                                   ? fmt::format("backroom-exit-{}.png", floor_->mapNumber)
                                                   : mapName_ + "-exit.png");
    // Without the frame the cell simply has no sign.
    return sign ? place(this, Sprite::createWithFrame(sign), centreOf(tile), kGroundZOrder) : nullptr;
}

Node* MapLayer::addAnimatedPiece(const TileData& tile) {
    if (tile.type != TileType::Floor && tile.type != TileType::Wall) return nullptr;
    const bool onFloor = tile.type == TileType::Floor;
    // On map 3 a floor light is "map3_obj_f_1" and a wall light "map3_obj_w_1"; the style's name
    // picks the skin.
    Skeleton* piece = loopingSkeleton(fmt::format("map{}_obj_{}_1", floor_->mapNumber, onFloor ? 'f' : 'w'), "idle");
    piece->setSkin(mapName_);
    const Vec2 centre = centreOf(tile);
    // With tiles 100 high, the piece sits 20 below the centre on a floor and 35 below on a wall.
    // The depth still comes from the centre, so the shift does not alter the drawing order.
    place(this, piece, centre - Vec2{0, (onFloor ? 0.2f : 0.35f) * tileSize_.height}, depthOnMap(centre.y));
    animatedObjects_.push_back({tile.coord(), piece});
    return piece;
}

/// The glimmer that gives the way into the secret room away.
Node* MapLayer::addWallLight(const TileData& tile) {
    const TileData* below = MapManager::getInstance()->getTileDataAtCoord(
        MapManager::getOffsetCoordtAtDirection(tile.coord(), Direction::Down, 1));
    // There may be no tile below, at the floor's edge. Above a floor or unset cell the light rises
    // by a quarter tile, 25 for a height of 100.
    const bool raised = below && (below->type == TileType::Floor || below->type == TileType::Unset);
    const Vec2 lift{0, raised ? 0.25f * tileSize_.height : 0};
    return place(topLayer_, loopingSkeleton("fx-walllight", "idle"), centreOf(tile) + lift, kWallLightZOrder);
}

Node* MapLayer::addCarpet(const TileData& tile) {
    DecorationNode* carpet = DecorationNode::create(floor_->mapNumber, tile.objectID, floor_->backRoomCategory, 0);
    return place(this, carpet, centreOf(tile) - Vec2{tileSize_.width / 2, 0}, kGroundZOrder);
}
