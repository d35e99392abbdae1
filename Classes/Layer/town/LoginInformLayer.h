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
    /// Shrinks away; a second tap or key while it shrinks does nothing more.
    void close();

    TOLM_DIFFICULTY difficulty_ = TOLM_DIFFICULTY_NORMAL;
    bool closing_ = false;
};
