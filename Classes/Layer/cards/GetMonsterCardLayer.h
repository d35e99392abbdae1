#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

/// Shows a card that a monster has just dropped, until the player presses OK.
class GetMonsterCardLayer : public engine::Layer {
public:
    static GetMonsterCardLayer* create(int cardId, std::function<void()> onClose);
    bool init(int cardId, std::function<void()> onClose);
    void showView();

private:
    int cardId_ = 0;
    std::function<void()> onClose_;
    engine::Sprite* banner_ = nullptr;
};
