#pragma once

#include "engine/scene/Layer.h"
#include "foundation/GameModes.h"

/// The panel on which a dream run is paid for and started.
class LoginInformLayer : public engine::Layer {
public:
    static LoginInformLayer* create() { return engine::makeWithInit<LoginInformLayer>(); }
    bool init();
    ~LoginInformLayer() override;

    void enterTolm();

private:
    void addText();
    void addMode();
    void addMaxFloor();

    TOLM_DIFFICULTY difficulty_ = TOLM_DIFFICULTY_NORMAL;
};
