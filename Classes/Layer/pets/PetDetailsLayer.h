#pragma once

#include "engine/core/Table.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}
class Pet;

/// What one pet is, owned or not: its look, level, equipment score, description and skills. A tap outside closes it.
class PetDetailsLayer : public engine::Layer {
public:
    static PetDetailsLayer* create(int petId);
    ~PetDetailsLayer() override;
    bool init(int petId);

private:
    void buildInfo(const Pet& pet, const engine::Table& definition);
    void buildDescription(engine::Node* panel, const engine::Table& definition);
    void buildSkills(const Pet& pet, const engine::Table& definition);

    engine::Sprite* background_ = nullptr;
    engine::Vec2 touchStart;
    bool closeOnRelease = false;
};
