#pragma once

#include <string>

#include "engine/scene/Layer.h"

/// The full-screen show of a skin that a pet has just been given; a tap takes it away after its first second.
class PetGetSkinLayer : public engine::Layer {
public:
    static PetGetSkinLayer* create(int petId, const std::string& skinId);
    ~PetGetSkinLayer() override;

private:
    void init(int petId, const std::string& skinId);

    bool closable_ = false;
};
