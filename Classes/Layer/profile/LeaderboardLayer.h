#pragma once

#include "Layer/profile/OnlineBoard.h"

namespace engine {
class Label;
}

/// The online boards of hero level, equipment points, gold and achievement points, with the player's server id.
class LeaderboardLayer : public OnlineBoard {
public:
    static constexpr int kFirstTabTag = 77;

    static LeaderboardLayer* create();

    LeaderboardLayer();
    ~LeaderboardLayer() override;

    bool init();
    void onEnterTransitionDidFinish() override;
    void selectTabAtIndex(int index);
    void setUpTestData() { LeaderboardBoard::setUpTestData(); }  ///< The game never calls it.

    engine::Node* idBox = nullptr;
    engine::Label* idCaptionLabel = nullptr;
    engine::Label* idLabel = nullptr;

protected:
    BoardRow* makeRow() override;
    void openingDetail(GamePlayerDetailLayer* detail) override;
};
