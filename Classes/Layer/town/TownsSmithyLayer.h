#pragma once

#include "Layer/town/TownsBaseLayer.h"

class PopUpMenu;

/// The smith with his four services, and Merlin with his tasks and the monster cards.
class TownsSmithyLayer : public TownsBaseLayer {
public:
    static TownsSmithyLayer* create() { return engine::makeWithInit<TownsSmithyLayer>(); }
    TownsSmithyLayer();
    bool init();

    void updateTask();
    bool onTouchBegan(const engine::Touch& touch) override;
    bool dismissView() override;

private:
    void onTapped(engine::Vec2 point) override;
    void triggerBoundBox(const std::string& box) override;
    void showMenu();
    void talkToMerlin();

    int merlinTask_ = 0;
    engine::WeakRef<PopUpMenu> menu_;
};
