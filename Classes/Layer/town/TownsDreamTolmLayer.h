#pragma once

#include "Layer/town/TownsGateLayer.h"

/// Stands in the dungeon gate's place while the dream mode is chosen.
class TownsDreamTolmLayer : public TownsGateLayer {
public:
    static TownsDreamTolmLayer* create() { return engine::makeWithInit<TownsDreamTolmLayer>(); }
    TownsDreamTolmLayer();
    bool init();

    /// Opens the entry panel.
    void enterTolm();

private:
    void onTapped(engine::Vec2 point) override;
};
