#pragma once

#include "engine/scene/Layer.h"

/// The animated backdrop under the floor view.
class MapBackgroundLayer : public engine::Layer {
public:
    static MapBackgroundLayer* create(int mapNumber);
    virtual bool init(int mapNumber);

    void setMapNumber(int mapNumber);
    /// Runs only the blocks that the window shows around the hero.
    void updateMapBlocksVisibleStatus();
};
