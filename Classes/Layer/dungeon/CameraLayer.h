#pragma once

#include <functional>

#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "roles/FloorView.h"

/// Shakes and pans the floor, and draws the letterbox bars. Targets are map positions: the offsets of the map layer
/// that centre a cell.
class CameraLayer : public engine::Layer {
public:
    static constexpr int kEndless = FloorView::kEndless;

    static CameraLayer* create();
    /// Null outside the dungeon.
    static CameraLayer* getInstance() { return instance_; }
    CameraLayer();
    ~CameraLayer() override;

    void shakeCameraEffect(int cycles, float amplitude, const engine::Action& followUp = {});
    void stopCameraEffect();

    /// Introduces the boss between the bars, then comes back and releases the hero.
    void moveCameraToBoss(engine::Vec2 target, float duration, float delay);
    void moveCameraToHero(engine::Vec2 target, float duration, float delay);
    /// Looks at what an event has made, then comes back and releases the hero.
    void moveCameraToEventTarget(engine::Vec2 target, float duration, float delay);
    void moveCameraToEventHero(engine::Vec2 target, float duration, float delay);

    void showUpBottomBlackBar();
    void dismissUpBottomBlackBar();

private:
    void moveCamera(engine::Vec2 target, float duration, float delay, std::function<void()> onArrival);
    engine::Node* addBar(float bottom, float height);

    static inline CameraLayer* instance_ = nullptr;
    engine::Node* topBar_ = nullptr;
    engine::Node* bottomBar_ = nullptr;
};
