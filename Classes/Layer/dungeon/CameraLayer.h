#pragma once

#include "engine/scene/Layer.h"

/// Shakes and pans the floor, and draws the letterbox bars.
class CameraLayer : public engine::Layer {
public:
    static constexpr int kEndless = -1;

    static CameraLayer* create();
    /// Null outside the dungeon.
    static CameraLayer* getInstance() { return instance_; }

    void shakeCameraEffect(int cycles, float amplitude, const engine::Action& followUp = {});
    void stopCameraEffect();
    void moveCameraToBoss(engine::Vec2 target, float duration, float delay);
    void moveCameraToHero(engine::Vec2 target, float duration, float delay);
    void moveCameraToEventTarget(engine::Vec2 target, float duration, float delay);
    void moveCameraToEventHero(engine::Vec2 target, float duration, float delay);
    void showUpBottomBlackBar();
    void dismissUpBottomBlackBar();

private:
    static inline CameraLayer* instance_ = nullptr;
};
