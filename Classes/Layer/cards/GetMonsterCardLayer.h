#pragma once

#include <functional>

#include "engine/scene/Layer.h"

/// Shows a card that a monster has just dropped.
class GetMonsterCardLayer : public engine::Layer {
public:
    static GetMonsterCardLayer* create(int cardId, std::function<void()> onClose);
};
