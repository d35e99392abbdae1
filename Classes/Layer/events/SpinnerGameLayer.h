#pragma once

#include <optional>

#include "Layer/events/EventGameLayer.h"
#include "managers/events/PrizeWheel.h"

/// The prize wheel. A fling has the rules draw the prize, and the wheel is then made to stop on it, where the rules
/// give it. Angles are degrees, clockwise.
class SpinnerGameLayer : public EventGameLayer {
public:
    static SpinnerGameLayer* create() { return engine::makeWithInit<SpinnerGameLayer>(); }
    SpinnerGameLayer();
    bool init();

    void onKeyReleased(engine::Key key) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// Has the rules draw a sector.
    int getResult();

private:
    struct Drag {
        float startRotation = 0;
        /// How far round the centre the finger had come at its last move.
        std::optional<float> previousStep = {};
        int direction = 0;
        /// The size of the last move.
        float speed = 0;
    };

    void createView();
    void spin();
    void updateRotationSound();
    void getReward();

    PrizeWheel rules_;
    Drag drag_;
    bool spinning_ = false;
    float lastTickAngle_ = 0;

    engine::Node* housing_ = nullptr;
    engine::Node* wheel_ = nullptr;
    engine::Node* disc_ = nullptr;
};
