#pragma once

#include <string>

#include "Layer/common/BaseLayer.h"
#include "engine/core/Geometry.h"

namespace engine {
class Label;
}

/// Offered when the pond is spent: diamonds or a video refresh it, or the player gives up. In town it also counts
/// down to the day's reset.
class FishTipsLayer : public BaseLayer {
public:
    static FishTipsLayer* create();
    FishTipsLayer();
    ~FishTipsLayer() override;
    bool init();

    void setNPCCoord(engine::Vec2 coord) { _npcCoord = coord; }
    /// Paid refreshes of the town's pond start again on a later day of the device clock.
    void updateRefreshNum();
    void accelerateCallback();
    void abandonCallback();
    void adRotateMenuCallback();
    void updateTimeLabel(float dt);
    std::string transformationTimeString() const;

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onKeyReleased(engine::Key) override {}

    /// "hh:mm:ss", the hours growing past two digits.
    static std::string timeText(int seconds);

private:
    engine::Label* _countdownLabel = nullptr;
    int _secondsLeft = 0;
    engine::Vec2 _npcCoord;
};
