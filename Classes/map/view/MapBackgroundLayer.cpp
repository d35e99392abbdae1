/*
 * Tiles the backdrop of a map with a grid of animated blocks and hides those off screen.
 * setMapNumber builds the grid, updateMapBlocksVisibleStatus sets visibility from the hero's cell,
 * and scrollBy reveals what a movement will pass over before starting it.
 */
#include "map/view/MapBackgroundLayer.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "map/model/MapManager.h"
#include "map/view/MapLayer.h"
#include "roles/FloorView.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Size kBlockSize{820, 1520};
constexpr int kColumns = 5;
constexpr int kRows = 3;

}  // namespace

MapBackgroudBlock* MapBackgroudBlock::create() { return make<MapBackgroudBlock>(); }

void MapBackgroudBlock::setMapNumber(int mapNumber) {
    discard(skeleton_);
    skeleton_ = Skeleton::create(fmt::format("fx_map_background{}.json", mapNumber), "fx_map_background.atlas");
    placeCentred(this, skeleton_)->setAnimation(0, "animation", true);
}

void MapBackgroudBlock::setContentSize(Size size) {
    FloorFigure::setContentSize(size);
    // Centres the skeleton again, as a size set after setMapNumber would otherwise leave it at the
    // old centre.
    if (skeleton_) skeleton_->setPosition(size.centre());
}

MapBackgroundLayer* MapBackgroundLayer::create(int mapNumber) { return makeWithInit<MapBackgroundLayer>(mapNumber); }

bool MapBackgroundLayer::init(int mapNumber) {
    setMapNumber(mapNumber);
    return true;
}

void MapBackgroundLayer::setMapNumber(int mapNumber) {
    // The same number again keeps the present blocks and their running animations.
    if (std::exchange(mapNumber_, mapNumber) == mapNumber) return;
    setContentSize({kBlockSize.width * kColumns, kBlockSize.height * kRows});
    removeAllChildren();
    blocks_.clear();

    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            MapBackgroudBlock* block = MapBackgroudBlock::create();
            block->setContentSize(kBlockSize);
            block->setMapNumber(mapNumber);
            blocks_.push_back(place(this, block, {column * kBlockSize.width, row * kBlockSize.height}));
        }
    }
}

void MapBackgroundLayer::updateMapBlocksVisibleStatus() {
    const MapLayer* view = floorView().mapLayer();
    if (!view) return;
    const MapManager* map = MapManager::getInstance();
    const Rect screen{map->convertCoordToPosition(map->heroCoord) - windowCentre(), windowSize()};
    // Block positions count from this layer's corner, while the screen rectangle is in map
    // coordinates; this shift lines the two up through their centres.
    const Vec2 toView =
        getPosition() - view->getBoundingBox().centre() - getContentSize().centre() + view->getContentSize().centre();

    for (MapBackgroudBlock* block : blocks_)
        block->setVisible(screen.intersects({block->getPosition() + toView, kBlockSize}));
}

void MapBackgroundLayer::scrollBy(float seconds, Vec2 shift) {
    for (MapBackgroudBlock* block : blocks_) {
        const Rect start = block->getWorldBoundingBox();
        // Covers start, end and all between: a block from x 900 to 1720 moved by -400 spans 500 to
        // 1720, so a window 720 wide shows it although it starts outside. Blocks that scroll out
        // stay visible until the next update.
        const Rect way = start.united({start.origin + shift, start.size});
        if (way.intersects({{}, windowSize()})) block->setVisible(true);
    }
    runAction(act::moveBy(seconds, shift));
}

void MapBackgroundLayer::showAllBlocks() {
    for (MapBackgroudBlock* block : blocks_) block->setVisible(true);
}
