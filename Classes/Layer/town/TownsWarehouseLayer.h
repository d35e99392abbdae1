#pragma once

#include "Layer/town/TownsBaseLayer.h"

/// The warehouse, the wardrobe, the tavern's door and the notice sign.
class TownsWarehouseLayer : public TownsBaseLayer {
public:
    static TownsWarehouseLayer* create() { return engine::makeWithInit<TownsWarehouseLayer>(); }
    TownsWarehouseLayer();
    bool init();

private:
    void onTapped(engine::Vec2 point) override;
    void triggerBoundBox(const std::string& box) override;
    void showSigns();
    void openWarehouse();
    void enterTavern();
};
