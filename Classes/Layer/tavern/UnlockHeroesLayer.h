#pragma once

#include "Layer/common/BaseLayer.h"

class RaceData;

/// Presents a race that has just been recruited, and closes on a tap once it has.
class UnlockHeroesLayer : public BaseLayer {
public:
    static UnlockHeroesLayer* create(RaceData* race);
    ~UnlockHeroesLayer() override;
    bool init(RaceData* race);

    void showView();

private:
    void reveal(engine::Vec2 at);
    void finish();

    RaceData* race_ = nullptr;
    bool closable_ = false;
    bool locked_ = false;
};
