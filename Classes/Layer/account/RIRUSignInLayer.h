#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

/// Points to the daily sign-in that one distribution channel runs in its own application, with its rewards, a way
/// there and the gift-code screen. It grants nothing itself; a tap outside the banner closes it.
class RIRUSignInLayer : public engine::Layer {
public:
    static RIRUSignInLayer* create();
    static engine::Scene* createScene();  ///< The game never calls it.
    bool init();

    void connectKTExchange();
    void JNI_Intent();
};
