/*
 * Shows a floor under fog in a scroll view, either small and centred on the hero or large. A reset
 * can be put off: the floor is then only remembered, and cell and fog changes queue up behind it.
 * Drawing the visible minimap, or asking for one of its layers, paints the floor first and then
 * runs the queue in order. The hero's cell and the back room indicator are not queued, as only
 * their latest value counts.
 */
#include "map/view/MiniMap.h"

#include <algorithm>
#include <cmath>

#include "foundation/XqUtils.h"
#include "map/model/MapData.h"
#include "map/view/MiniMapLayer.h"
#include "map/view/WarShadowLayer.h"
#include "widgets/BetterScrollView.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

/// The fog reaches this many cells beyond each side of the floor.
constexpr float kFogBorder = 5;
constexpr Size kFogWindow{16, 16};

/// Room for the opened cells, and half a view more on either side.
float scrollExtent(int openedCells, float floorCells, float tile, float view) {
    // Four opened cells of 10 in a view of 100 fill only 40, so the extent is 100 + 100 = 200.
    // Fifteen cells give 150 + 100 = 250. The half view on either side lets a cell at the edge be
    // scrolled to the middle.
    const float extent = std::max(std::trunc(openedCells * tile), view) + view;
    const float fogged = (floorCells + 2 * kFogBorder) * tile + view;
    return extent > std::trunc(fogged) ? std::trunc(fogged + view - 2 * kFogBorder * tile) : extent;
}

}  // namespace

MiniMap* MiniMap::create(MapData* floor, Size viewSize, Size tileSize, MiniMapType type) {
    return makeWithInit<MiniMap>(floor, viewSize, tileSize, type);
}

bool MiniMap::init(MapData* floor, Size viewSize, Size tileSize, MiniMapType type) {
    loadSheets({"war_shadow_extension.plist", "ui_minimap.plist", "banner_paper.plist"});
    floor_ = floor;
    // Has to be set before the scroll view and the fog are built, since fogGridSize reads it.
    floorSize_ = floor->gridRect().size;
    tileSize_ = tileSize;
    type_ = type;

    scrollView_ = place(this, BetterScrollView::create(viewSize), {});
    scrollView_->setContentSize({fogGridSize().width * tileSize.width, fogGridSize().height * tileSize.height});
    isLarge() ? buildLargeFrame() : buildSmallFrame();
    tileLayer_ = place(scrollView_, MiniMapLayer::create(floor, tileSize, type), {});
    buildFog();

    updateLevelIndicator();
    // The floor's data remembers what was opened, so a minimap created midway shows the same
    // clearings.
    replayOpenedShadows();
    return true;
}

MiniMap::~MiniMap() { unloadSheets({"war_shadow_extension.plist", "ui_minimap.plist", "banner_paper.plist"}); }

// A floor of 20 by 15 cells has a fog grid of 30 by 25.
Size MiniMap::fogGridSize() const { return {floorSize_.width + 2 * kFogBorder, floorSize_.height + 2 * kFogBorder}; }

Vec2 MiniMap::centreOf(Vec2 cell) const { return XqUtils::convertCoordinateToPosition(cell, tileSize_); }

/// The large minimap's fog scrolls with the cells. The small one's stands still, and is repainted as the hero walks.
void MiniMap::buildFog() {
    // The grid starts five cells left of and below the floor's first cell, which centres the
    // border around the floor.
    shadowLayer_ = WarShadowLayer::create(isLarge() ? "war_shadow_big" : "war_shadow_small", fogGridSize(), tileSize_,
                                          {-kFogBorder, -kFogBorder}, isLarge() ? Size() : kFogWindow);
    ScrollView* holder = scrollView_;
    if (isLarge()) {
        shadowLayer_->setShouldExtendShadow(true);
    } else {
        // The frame's window is open below the map, so rock that the fog has left would show the floor behind the
        // corner; under the map it is as dark as the fog.
        const Size view = scrollView_->getViewSize();
        Sprite* rock = place(this, Sprite::createWithFrame(shadowLayer_->getSpriteFrameByID(0)),
                             scrollView_->getPosition(), anchor::kBottomLeft, -1);
        rock->setScale(view.width / widthOf(rock), view.height / heightOf(rock));
        // A second scroll view of the same size and place holds the small map's fog. It takes no
        // touches, so the cells can scroll beneath it while it stays put.
        holder = place(this, ScrollView::create(view), scrollView_->getPosition());
        holder->setBounceable(false);
        holder->setTouchEnabled(false);
        holder->setContentSize(shadowLayer_->getContentSize());
    }
    place(holder, shadowLayer_, -tileSize_.centre());
}

void MiniMap::update(MapData* floor, bool reset) {
    if (reset && defers()) {
        // The new floor is painted whole, so nothing that waited for the old one matters any more.
        floorToShow_ = floor;
        waiting_.clear();
        return;
    }
    // A floor still waiting is painted first, so that its queued changes are not left to run on
    // this one.
    settle();
    showFloor(floor, reset);
}

void MiniMap::showFloor(MapData* floor, bool reset) {
    floor_ = floor;
    tileLayer_->updateMap(floor);
    // The old size is kept for the comparison, while fogGridSize already works with the new one.
    // Fog of the same size is only closed again; otherwise it is resized. Without a reset the
    // opened fog stays.
    const Size oldSize = std::exchange(floorSize_, floor->gridRect().size);
    if (reset) oldSize == floorSize_ ? shadowLayer_->reset() : shadowLayer_->setSize(fogGridSize());

    const Size cells = tileLayer_->getContentSize(), view = scrollView_->getViewSize();
    scrollView_->setContentSize(view.width > cells.width || view.height > cells.height ? view : cells);
    updateLevelIndicator();
    replayOpenedShadows();
}

void MiniMap::settle() {
    if (!floorToShow_) return;
    // The pending floor is cleared before showFloor runs. Otherwise the replay of the opened fog
    // would find it still set and queue itself instead of painting.
    showFloor(std::exchange(floorToShow_, nullptr), true);
    tileLayer_->setHeroCoord(heroCoord_);
    // An unset value means that nobody asked during the wait, so the indicator is left alone.
    if (const std::optional<bool> shown = std::exchange(backRoomShown_, std::nullopt))
        tileLayer_->setEnableBackRoomEntranceIndicator(*shown);
    // The queue is emptied before it runs, and with no floor pending each change now paints
    // directly.
    for (const std::function<void()>& change : std::exchange(waiting_, {})) change();
}

void MiniMap::visit(Renderer& renderer, const Affine& parentToWorld) {
    // Settling before the children are drawn puts the new floor into the very first frame. A
    // hidden minimap goes on waiting.
    if (isVisible()) settle();
    Node::visit(renderer, parentToWorld);
}

void MiniMap::update(TileData* tile) {
    // The queue holds the tile's pointer, not a copy, so the record must live until the floor is
    // painted. The cell is drawn as the record stands then.
    if (floorToShow_) return later([this, tile] { tileLayer_->brush(tile); });
    tileLayer_->brush(tile);
}

void MiniMap::update(const TileDatas& tiles) {
    if (floorToShow_) return later([this, tiles] { tileLayer_->brushTileDatas(tiles); });
    tileLayer_->brushTileDatas(tiles);
}

void MiniMap::setHeroCoord(Vec2 coord) {
    // Stored even while a floor waits, since settle and the large map's scrolling read it later.
    heroCoord_ = coord;
    if (floorToShow_) return;  // the hero's marker is put on the floor when it is painted
    tileLayer_->setHeroCoord(coord);
    if (isLarge()) return;
    // Brings the hero's cell to the middle: in a view 100 wide, a cell centred at 340 gives an
    // offset of 50 - 340 = -290.
    scrollView_->setContentOffset(scrollView_->getViewSize().centre() - centreOf(coord));
    shadowLayer_->setCenteralCoordinate(coord);
}

void MiniMap::replayOpenedShadows() {
    for (const auto& [radius, centres] : floor_->openedShadows)
        for (const Vec2 centre : centres) openShadowAtCoord(centre, radius);
}

void MiniMap::openShadowAtCoord(Vec2 centre, int radius) {
    if (floorToShow_) return later([this, centre, radius] { openShadowAtCoord(centre, radius); });
    shadowLayer_->updateShadowAroundCoord(centre, radius);
    adjustScrollWhileOpeningShadow();
}

void MiniMap::openShadowWithCoords(const Coords& coords) {
    // The list is captured by value, because the caller's own may be gone when the queue runs.
    if (floorToShow_) return later([this, coords] { openShadowWithCoords(coords); });
    shadowLayer_->updateShadowWithCoords(coords);
    adjustScrollWhileOpeningShadow();
}

void MiniMap::ISeeDeadPeople() {
    if (floorToShow_) return later([this] { ISeeDeadPeople(); });
    shadowLayer_->ISeeDeadPeople();
}

// Cells and fog must move together, and the fog keeps the half-tile offset that buildFog gave it.
void MiniMap::moveLayersTo(Vec2 origin) {
    tileLayer_->setPosition(origin);
    shadowLayer_->setPosition(origin - tileSize_.centre());
}

void MiniMap::adjustScrollWhileOpeningShadow() {
    // The small map is centred by setHeroCoord instead, and at other scales the layers stay where
    // they are.
    if (!isLarge() || scaleLevel_ != MiniMapScaleLevel::FullSize) return;
    const MapData& floor = *floor_;
    const Size view = scrollView_->getViewSize();
    // Both bounds are included, hence the 1: columns 3 to 6 are four cells.
    const Size content{
        scrollExtent(floor.openedMaxX + 1 - floor.openedMinX, floorSize_.width, tileSize_.width, view.width),
        scrollExtent(floor.openedMaxY + 1 - floor.openedMinY, floorSize_.height, tileSize_.height, view.height)};
    scrollView_->setContentSize(content);

    const Vec2 middleCell{(floor.openedMinX + floor.openedMaxX) / 2, (floor.openedMinY + floor.openedMaxY) / 2};
    // Puts the middle of the opened area at the middle of the content: with an extent of 200 and
    // that cell centred at 45, the origin is 55.
    const Vec2 origin = content.centre() - centreOf(middleCell);
    moveLayersTo(origin);
    // Then scrolls to the hero. In a view of 100 with origin 55 and the hero at 35, the offset is
    // 50 - 55 - 35 = -40, which shows him at 50.
    scrollView_->setContentOffset(view.centre() - origin - centreOf(heroCoord_));
}

void MiniMap::setEnableBackRoomEntranceIndicator(bool enabled) {
    if (floorToShow_) {
        backRoomShown_ = enabled;
        return;
    }
    tileLayer_->setEnableBackRoomEntranceIndicator(enabled);
}

Node* MiniMap::getTileAtCoord(Vec2 coord) {
    // Without this the caller would get a tile of the floor that is about to be replaced.
    settle();
    return tileLayer_->getTileAtCoord(coord);
}

void MiniMap::addMarker(Node* marker) {
    settle();
    tileLayer_->addChild(marker);
}

MiniMapLayer* MiniMap::getTileLayer() {
    settle();
    return tileLayer_;
}

WarShadowLayer* MiniMap::getShadowLayer() {
    // Whoever uses the layer directly bypasses the queue, so the pending floor has to be painted
    // before it is handed out.
    settle();
    return shadowLayer_;
}
