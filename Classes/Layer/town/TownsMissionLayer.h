#pragma once

#include "Layer/town/TownsBaseLayer.h"

/// The notice board and the daily spin wheel.
class TownsMissionLayer : public TownsBaseLayer {
public:
    static TownsMissionLayer* create() { return engine::makeWithInit<TownsMissionLayer>(); }
    TownsMissionLayer();
    bool init();

private:
    void onTapped(engine::Vec2 point) override;
    void triggerBoundBox(const std::string& box) override;
};
