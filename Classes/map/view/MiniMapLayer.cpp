/*
 * Paints a floor as two batches of sprites, ground below and icons above, with the hero's mark and
 * the rarity squares over both. updateMap rebuilds the batches and paints the floor's used tiles;
 * after that, brush replaces the pictures of single cells. The coordinate maps remember which
 * sprite stands on which cell, while the sprites themselves hang in the batches, so maps and
 * batches must be renewed together.
 */
#include "map/view/MiniMapLayer.h"

#include <set>

#include "engine/render/DrawNode.h"
#include "foundation/XqUtils.h"
#include "map/model/MapManager.h"
#include "map/view/CellBatch.h"
#include "map/view/MapTileTerrain.h"
#include "map/view/MiniMapIcons.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

enum ZOrder { kTerrain = -2, kIcons = -1, kHero = 5, kRarity = 10 };

constexpr float kSmallHeroMarkerTiles = 1.5f;
constexpr int kOrangeRarity = 2;

// Width and height scale separately, so the picture may be distorted to fill the size. A node
// without width keeps its scale, which avoids a division by zero.
void stretchTo(Node* node, Size size) {
    if (widthOf(node) > 0) node->setScale(size.width / widthOf(node), size.height / heightOf(node));
}

// Only walls and walkable cells have ground, and just the first terrain id is drawn; the emptiness
// test must precede front().
std::string terrainFrameOf(const TileData& tile) {
    const bool hasGround = tile.type == TileType::Wall || tile.isWalkable();
    if (!hasGround || tile.miniTerrainIDs.empty()) return {};
    return MapTileTerrain::frameName("map-small", tile.miniTerrainIDs.front(), 1);
}

}  // namespace

HeroIndicator* HeroIndicator::create() { return makeWithInit<HeroIndicator>(); }

bool HeroIndicator::init() {
    Sprite* mark = Sprite::createWithFrameName("ui_icon_minimap_hero.png");
    setContentSize(mark->getContentSize());
    placeCentred(this, mark, 5);
    return true;
}

MiniMapLayer* MiniMapLayer::create(MapData* floor, Size tileSize, MiniMapType type) {
    return makeWithInit<MiniMapLayer>(floor, tileSize, type);
}

bool MiniMapLayer::init(MapData* floor, Size tileSize, MiniMapType type) {
    tileSize_ = tileSize;
    type_ = type;
    // The sheets come first because the hero's mark and the cell pictures are created by frame
    // name. The destructor unloads the same two.
    loadSheets({"ui_minimap.plist", "map-small.plist"});
    raritySquares_ = place(this, DrawNode::create(), {}, kRarity);
    heroMarker_ = place(this, HeroIndicator::create(), {}, anchor::kCentre, kHero);
    // On the small minimap a 10 by 10 tile gives a mark of 15 by 15; the large one keeps the
    // picture's own size.
    if (type == MiniMapType::Small) stretchTo(heroMarker_, tileSize * kSmallHeroMarkerTiles);
    updateMap(floor);
    return true;
}

MiniMapLayer::~MiniMapLayer() { unloadSheets({"ui_minimap.plist", "map-small.plist"}); }

void MiniMapLayer::updateMap(MapData* floor) {
    floor_ = floor;
    setContentSize({floor->width * tileSize_.width, floor->height * tileSize_.height});
    // The maps hold plain pointers to sprites in the old batches, so they are emptied before those
    // batches go. The back room marker is a child of the icon batch and is discarded ahead of it.
    terrains_.clear();
    icons_.clear();
    discard(backRoomMarker_);
    discard(terrainBatch_);
    discard(iconBatch_);
    terrainBatch_ = place(this, CellBatch::create("map-small.pvr.ccz", tileSize_), {}, kTerrain);
    iconBatch_ = place(this, CellBatch::create("ui_minimap.pvr.ccz", tileSize_, 1), {}, kIcons);
    raritySquares_->clear();

    brushTileDatas(floor->usedTileDatas);
    updateBackRoomEntranceIndicator();
}

// If a coordinate occurs twice in the list, the first tile is painted and later ones are skipped.
void MiniMapLayer::brushTileDatas(const TileDatas& tiles) {
    std::set<Vec2, CoordOrder> done;
    for (const TileData* tile : tiles)
        if (done.insert(tile->coord()).second) brush(tile);
}

void MiniMapLayer::brush(const TileData* tile) {
    if (tile->type == TileType::Unset) return;
    // Ground always fills its tile, but icons are stretched to the tile only on the small minimap.
    repaint(terrains_, terrainBatch_, terrainFrameOf(*tile), tile->coord(), true);
    repaint(icons_, iconBatch_, miniMapIconOf(*tile), tile->coord(), type_ == MiniMapType::Small);
    if (showRareMonster) markRarity(*tile);
}

void MiniMapLayer::repaint(Sprites& painted, CellBatch* batch, const std::string& frame, Vec2 coord, bool fillsTile) {
    // The old picture goes before the new frame is looked at, so an empty frame simply clears the
    // cell.
    if (const auto old = painted.extract(coord)) old.mapped()->removeFromParent();
    if (!frame.empty()) painted[coord] = addPicture(batch, frame, coord, fillsTile);
}

Sprite* MiniMapLayer::addPicture(CellBatch* batch, const std::string& frame, Vec2 coord, bool fillsTile) {
    Sprite* picture = Sprite::createWithFrameName(frame);
    if (fillsTile) stretchTo(picture, tileSize_);
    return place(batch, picture, XqUtils::convertCoordinateToPosition(coord, tileSize_));
}

void MiniMapLayer::markRarity(const TileData& tile) {
    if (tile.rare < 1 || (tile.occupyType != OccupyType::Monster && tile.occupyType != OccupyType::EventMonster))
        return;
    // With 10 by 10 tiles, cell (3, 2) gets a square from (31, 21) to (41, 31). Rarity 2 is
    // orange, any other from 1 up yellow.
    const Vec2 corner{tile.x * tileSize_.width + 1, tile.y * tileSize_.height + 1};
    raritySquares_->drawSolidRect(corner, corner + Vec2{tileSize_.width, tileSize_.height},
                                  tile.rare == kOrangeRarity ? colors::kOrange : colors::kYellow);
}

void MiniMapLayer::setHeroCoord(Vec2 coord) {
    heroMarker_->setPosition(XqUtils::convertCoordinateToPosition(coord, tileSize_));
}

// The back room marker is not kept in icons_, so it is never returned here.
Sprite* MiniMapLayer::getTileAtCoord(Vec2 coord) const {
    const auto found = icons_.find(coord);
    return found == icons_.end() ? nullptr : found->second;
}

void MiniMapLayer::setEnableBackRoomEntranceIndicator(bool enabled) {
    // The choice is remembered, so updateMap can apply it again to the next floor.
    showsBackRoom_ = enabled;
    updateBackRoomEntranceIndicator();
}

void MiniMapLayer::updateBackRoomEntranceIndicator() {
    if (!showsBackRoom_) {
        if (backRoomMarker_) backRoomMarker_->setVisible(false);
        return;
    }
    const TileData* entrance = MapManager::getInstance()->getTileDataAtCoord(floor_->backRoomEntrance);
    if (!entrance || entrance->backRoomType != BackRoomType::Entrance) return;
    // Replacing the earlier marker keeps repeated calls from stacking several in the batch.
    discard(backRoomMarker_);
    backRoomMarker_ =
        addPicture(iconBatch_, "ui_icon_minimap_backroom.png", entrance->coord(), type_ == MiniMapType::Small);
}
