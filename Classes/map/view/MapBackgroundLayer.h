#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "map/objects/FloorFigure.h"

/// One repeat of the backdrop's pattern.
class MapBackgroudBlock : public FloorFigure {
public:
    static MapBackgroudBlock* create();

    void setMapNumber(int mapNumber);
    void setContentSize(engine::Size size) override;
};

/// The animated backdrop under the floor view.
class MapBackgroundLayer : public engine::Layer {
public:
    static MapBackgroundLayer* create(int mapNumber);
    virtual bool init(int mapNumber);

    void setMapNumber(int mapNumber);
    /// Runs only the blocks that the window shows around the hero.
    void updateMapBlocksVisibleStatus();
    /// Also shows the blocks that pass the window on the way. The backdrop lags behind the floor, so after a long jump
    /// these are not the ones that lay under the hero's new cell.
    void scrollBy(float seconds, engine::Vec2 shift);
    /// For a new floor, on which the old choice means nothing. A boss floor never makes a new one.
    void showAllBlocks();

    /// Row by row from the bottom.
    const std::vector<MapBackgroudBlock*>& getBlocks() const { return blocks_; }

private:
    int mapNumber_ = 0;
    std::vector<MapBackgroudBlock*> blocks_;
};
