#pragma once

#include <functional>

#include "Layer/common/BaseLayer.h"

enum class ServiceKind;

namespace engine {
class Skeleton;
}

/// The two buttons that float over the dungeon's smithy. Any touch closes it, after one of its handlers.
class NPCMenuLayer : public BaseLayer {
public:
    static NPCMenuLayer* create();
    bool init();

    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch&) override { close(); }
    void onKeyReleased(engine::Key key) override;

    engine::Skeleton* skeleton = nullptr;
    /// Hears the smithy's service chosen: remodelling or strengthening.
    std::function<void(ServiceKind)> choiceHandler;
    std::function<void()> closeHandler;

private:
    void choose(ServiceKind service, const char* clip);
    void close();
};
