#pragma once

#include <string>
#include <vector>

#include "Layer/profile/PlayerDetailPaper.h"

namespace engine {
class Table;
}

/// The details of a player on the offline leaderboard: the player himself, or one of the built-in heroes.
class ClientGamePlayerDetailLayer : public PlayerDetailPaper {
public:
    static ClientGamePlayerDetailLayer* create();
    static ClientGamePlayerDetailLayer* create(GamePlayer* profile);  ///< The game never calls it.

    void setPlayerId(unsigned int id) { playerId = id; }
    void setGamePlayer(GamePlayer* profile);  ///< The game never calls it.

    void onEnter() override;
    void onExit() override;

    /// The game never calls it.
    static std::vector<std::string> split(const std::string& text, const std::string& separators);
    static engine::Table getHeroboradDictionary();

    engine::Sprite* descriptionBanner = nullptr;
    engine::Sprite* equipmentPointIcon = nullptr;

protected:
    bool hidesUnknownValues() const override { return true; }

private:
    void buildView();
    void buildProfile();
    void showNotes(const std::string& description, const std::string& equipmentPoints);

    bool built_ = false;
};
