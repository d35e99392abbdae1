#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "roles/hero/HeroTypes.h"

/// Lets the player pick the cell that an item or skill acts on. Leaving the scene takes its grid off the floor.
class ItemSkillUsageLayer : public engine::Layer {
public:
    static ItemSkillUsageLayer* create(ItemSkillUsageType type);
    void setItemSkillUsageHandler(std::function<void(bool)> handler);
    void startItemSkillUsage(ItemSkillUsageType type);
};
