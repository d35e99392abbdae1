#pragma once

#include "Layer/town/TownsBaseLayer.h"

class PopUpMenu;

/// The crack, where the day's town events happen. Sartos leads to the daily dungeon and Amanda to the pets.
class TownsInfiniteTolmLayer : public TownsBaseLayer {
public:
    static TownsInfiniteTolmLayer* create() { return engine::makeWithInit<TownsInfiniteTolmLayer>(); }
    TownsInfiniteTolmLayer();
    bool init();

    void updateTask();
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    bool dismissView() override;

private:
    void onTapped(engine::Vec2 point) override;
    bool chooseFromMenus(engine::Vec2 point);
    void talkToSartos();
    void talkToAmanda();
    void openTownEvent();

    int sartosTask_ = 0;
    int amandaTask_ = 0;
    engine::WeakRef<PopUpMenu> dailyButton_;
    engine::WeakRef<PopUpMenu> petButton_;
    /// Whether the pet menu was drawn with its expeditions, as the save told when it was drawn.
    bool petExploreShown_ = false;
};
