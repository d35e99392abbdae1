#pragma once

#include <functional>
#include <string>

#include "Layer/profile/PlayerDetailPaper.h"

class GoodsDetailBox;
class GoodsView;

/// Another player's public profile over the current scene: values, hero and worn pieces, one of them described. The
/// profile is handed in, or fetched by server player id or by cloud user name when the screen enters.
class GamePlayerDetailLayer : public PlayerDetailPaper {
public:
    static GamePlayerDetailLayer* create();
    static GamePlayerDetailLayer* create(GamePlayer* profile);

    bool init();
    void setGamePlayer(GamePlayer* profile);
    /// The first id set is the one shown.
    void setPlayerId(unsigned int id);
    void updateHeroPanel() override;

    void onEnter() override;
    void onExit() override;

    /// Runs when the screen leaves the scene.
    std::function<void()> closeCallback;
    std::string userName;
    /// Shown in place of the profile's nick name.
    std::string nameOverride;
    engine::Node* idBox = nullptr;
    GoodsDetailBox* goodsDetailBox = nullptr;

protected:
    std::string shownName() const override;

private:
    void describe(GoodsView* cell);
    void touchEnded(const engine::Touch& touch);
};
