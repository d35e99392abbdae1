#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class EditBox;
class Label;
class Sprite;
}  // namespace engine

/// The operators' console: with the game-master password it asks the game server to block the players listed.
class GameManagerLayer : public engine::Layer {
public:
    static GameManagerLayer* create();
    bool init();

    /// Sends the block request for what the two fields hold; nothing when either is empty or unusable.
    void doBlockPlayerId();
    void showLoading();  ///< The game never calls it.
    void hideLoading();  ///< The game never calls it.
    /// Shows the server's answer; an empty one shows nothing.
    static void onReply(const std::string& text);

    engine::Label* passwordLabel = nullptr;
    engine::Label* blockIdsLabel = nullptr;
    engine::EditBox* passwordField = nullptr;
    engine::EditBox* blockIdsField = nullptr;
    engine::Sprite* loadingSprite = nullptr;
};
