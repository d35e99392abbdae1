/*
 * Keeps a grid of fog tiles and paints each one with the frame numbered by the sum of its open
 * corners. The opening methods take floor cells, subtract offset_ to get grid points, and hand
 * each point to updateShadowAtCoord, which changes one corner in up to four tiles. With a vision
 * size of zero a changed tile is repainted at once through the sprite of the same index. With a
 * window the change stays in grid_ until setCenteralCoordinate copies the tiles around a cell onto
 * the window's sprites.
 */
#include "map/view/WarShadowLayer.h"

#include <fmt/format.h>

#include "foundation/XqUtils.h"
#include "map/model/CellMath.h"
#include "map/model/MapManager.h"
#include "map/view/CellBatch.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

/// The four tiles that meet in a point, and the corner of each that the point is.
constexpr struct {
    // Added to a point it gives the tile. Point (3, 3) is the top right corner of tile (3, 3), so
    // the tile to its right, (4, 3), has it as top left; y grows upward.
    Vec2 step;
    int ShadowTileData::*corner;
    int weight;
} kTilesAroundPoint[] = {
    {{0, 0}, &ShadowTileData::topRight, ShadowTileData::kTopRight},
    {{1, 0}, &ShadowTileData::topLeft, ShadowTileData::kTopLeft},
    {{0, 1}, &ShadowTileData::bottomRight, ShadowTileData::kBottomRight},
    {{1, 1}, &ShadowTileData::bottomLeft, ShadowTileData::kBottomLeft},
};

bool liesWithin(Cell cell, Size cells) {
    return cell.x >= 0 && cell.x < cells.width && cell.y >= 0 && cell.y < cells.height;
}

// Rows lie one after another: cell (2, 1) in a grid 5 wide is 1 * 5 + 2 = 7. Both grid_ and
// sprites_ must be filled in this order, and callers check the bounds first.
std::size_t indexIn(Cell cell, Size cells) {
    return static_cast<std::size_t>(cell.y * static_cast<int>(cells.width) + cell.x);
}

}  // namespace

WarShadowLayer* WarShadowLayer::create(const std::string& name, Size size, Size tileSize, Vec2 offset,
                                       Size visionSize) {
    return makeWithInit<WarShadowLayer>(name, size, tileSize, offset, visionSize);
}

// In a picture's number the low two bits of the variant trade places with the high two. Variant 1
// takes picture 0 + 4 * 1 = 4, variant 8 takes picture 2 + 4 * 0 = 2.
bool WarShadowLayer::init(const std::string& name, Size size, Size tileSize, Vec2 offset, Size visionSize) {
    tileSize_ = tileSize;
    offset_ = offset;
    const std::string base = name.substr(0, name.find('.'));
    sheetFile_ = base + ".plist";
    textureFile_ = base + ".pvr.ccz";

    // The sheet has to be in the cache before its frames can be fetched by name below.
    SpriteFrameCache::addSheet(sheetFile_);
    // The sheet numbers its pictures with the top and the bottom corners exchanged.
    for (std::size_t variant = 0; variant < framesByVariant_.size(); ++variant)
        framesByVariant_[variant] =
            SpriteFrameCache::get(fmt::format("{}_{}.png", base, variant / 4 + 4 * (variant % 4)));

    // The vision size goes first, because setSize asks isWindow() whether to lay out a sprite for
    // each tile of the grid.
    setVisionSize(visionSize);
    setSize(size);
    return true;
}

WarShadowLayer::~WarShadowLayer() { SpriteFrameCache::removeSheet(sheetFile_); }

// Replaces the batch and its sprites together, since sprites_ holds plain pointers to the batch's
// children. New sprites start with frame 0, closed fog, whatever grid_ says.
void WarShadowLayer::layOutSprites(Size cells) {
    setContentSize({cells.width * tileSize_.width, cells.height * tileSize_.height});
    discard(batch_);
    batch_ = CellBatch::create(textureFile_, tileSize_);
    sprites_.clear();
    forEachCell({{}, cells}, [this](int x, int y) {
        sprites_.push_back(place(batch_, Sprite::createWithFrame(framesByVariant_[0]),
                                 XqUtils::convertCoordinateToPosition({x, y}, tileSize_)));
    });
    addChild(batch_);
}

// The fresh sprites show closed fog until the next setCenteralCoordinate paints them from the
// grid.
void WarShadowLayer::setVisionSize(Size size) {
    visionSize_ = size;
    layOutSprites(size);
}

void WarShadowLayer::setSize(Size size) {
    size_ = size;
    grid_.clear();
    // Each tile keeps its own place, which reset needs to find the sprite again.
    forEachCell({{}, size}, [this](float x, float y) { grid_.push_back({x, y}); });
    // A window has as many sprites as its vision size asks for, so a new grid size leaves them
    // alone.
    if (isWindow()) return;
    layOutSprites(size);
    batch_->setPosition(offset_.x * tileSize_.width, offset_.y * tileSize_.height);
}

void WarShadowLayer::setShouldExtendShadow(bool extend) {
    shouldExtendShadow = extend;
    if (!extend) return;
    discard(extension_);
    extension_ = Sprite::createWithFrameName("war_shadow_extension.png");
    // For 10 by 8 tiles of 16 with the batch at (32, 16), the centre is (32 + 80, 16 + 64) = (112,
    // 80). The batch must already be in place.
    const Vec2 gridCentre =
        batch_->getPosition() + Vec2{size_.width * tileSize_.width, size_.height * tileSize_.height} / 2;
    place(this, extension_, gridCentre - extension_->getContentSize().centre(), anchor::kBottomLeft);
}

void WarShadowLayer::setCenteralCoordinate(Vec2 cell) {
    if (!isWindow()) return;
    // Puts the cell's point in the middle of the window. For cell (10, 10), a 6 by 6 window and no
    // offset, the first tile is 10 - 3 + 1 = 8, so tiles 8 to 10 lie before the point and 11 to 13
    // after it.
    const Cell first = cell - visionSize_.centre() + Vec2{1, 1} - offset_;
    forEachCell({{}, visionSize_}, [&](int column, int row) {
        if (const ShadowTileData* tile = getDataAtCoord({first.x + column, first.y + row}))
            show(getShadowTileAtCoord({column, row}), *tile);
    });
}

void WarShadowLayer::updateShadowAroundCoord(Vec2 cell, int radius) {
    updateShadowWithCoords(MapManager::calculateVisionCoords(cell, radius));
}

void WarShadowLayer::updateShadowAroundPosition(Vec2 position, int radius) {
    updateShadowAroundCoord(XqUtils::convertPositionToCoord(position, tileSize_), radius);
}

void WarShadowLayer::updateShadowWithCoords(const Coords& cells) {
    // With offset (2, 1) floor cell (5, 4) is point (3, 3). Points at -1 are dropped, so this path
    // leaves the left corners of column 0 and the bottom corners of row 0 closed.
    for (const Vec2 cell : cells)
        if (isCoordCanBeOpen(cell - offset_)) updateShadowAtCoord(cell - offset_, true);
}

void WarShadowLayer::ISeeDeadPeople() {
    forEachCell({{}, size_}, [this](int x, int y) { updateShadowAtCoord({x, y}, true); });
    if (shouldExtendShadow) extension_->setVisible(false);
}

void WarShadowLayer::reset() {
    for (ShadowTileData& tile : grid_) {
        // Naming just x and y sets the four corners back to their default of 0.
        tile = {tile.x, tile.y};
        // The pointer selects the overload that repaints one tile; a conversion to bool would rank
        // lower.
        updateShadowAtCoord({tile.x, tile.y}, &tile);
    }
    if (shouldExtendShadow) extension_->setVisible(true);
}

void WarShadowLayer::updateShadowAtCoord(Vec2 point, bool open) {
    for (const auto& [step, corner, weight] : kTilesAroundPoint) {
        ShadowTileData* tile = getDataAtCoord(point + step);
        const int state = open ? weight : 0;
        // std::exchange stores the new state and returns the old one, so a point opened twice
        // causes no second repaint.
        if (tile && std::exchange(tile->*corner, state) != state) updateShadowAtCoord(point + step, tile);
    }
}

void WarShadowLayer::updateShadowAtCoord(Vec2 point) { updateShadowAtCoord(point, getDataAtCoord(point)); }

void WarShadowLayer::updateShadowAtCoord(Vec2 point, const ShadowTileData* tile) {
    if (tile && !isWindow()) show(getShadowTileAtCoord(point), *tile);
}

void WarShadowLayer::show(Sprite* sprite, const ShadowTileData& tile) const {
    if (!sprite) return;
    // With all four corners open the sum is 15 and the sprite is hidden; a lower sum shows it
    // again and then sets the frame.
    sprite->setVisible(tile.variant() != ShadowTileData::kAllOpen);
    if (sprite->isVisible()) sprite->setFrame(getSpriteFrameByID(tile.variant()));
}

bool WarShadowLayer::isCoordInBound(Vec2 point) const { return liesWithin(point, size_); }

ShadowTileData* WarShadowLayer::getDataAtCoord(Vec2 point) {
    return isCoordInBound(point) ? &grid_[indexIn(point, size_)] : nullptr;
}

Sprite* WarShadowLayer::getShadowTileAtCoord(Vec2 point) const {
    const Size cells = isWindow() ? visionSize_ : size_;
    return liesWithin(point, cells) && !sprites_.empty() ? sprites_[indexIn(point, cells)] : nullptr;
}

SpriteFrame* WarShadowLayer::getSpriteFrameByID(int variant) const {
    if (variant < 0 || variant > ShadowTileData::kAllOpen) return nullptr;
    return framesByVariant_[static_cast<std::size_t>(variant)];
}
