#pragma once

#include "Layer/profile/LeaderboardBoard.h"

namespace engine {
class Table;
}

/// The ranks tab of the notice board: the player among the built-in heroes by equipment points, with no server.
class ClientLeaderboardLayer : public LeaderboardBoard {
public:
    static ClientLeaderboardLayer* create();

    ClientLeaderboardLayer();
    ~ClientLeaderboardLayer() override;

    bool init();
    void onEnterTransitionDidFinish() override;

    /// Ranks the player among the built-in heroes and shows the board.
    void updateLeaderboard();
    /// Takes these rows and the player's rank among them, then ranks him among the built-in heroes again.
    void updateLeaderboard(const BoardRows& given, int ownRank);  ///< The game never calls it.
    void selectTabAtIndex();                                      ///< The game never calls it.
    void retrieveLeaderboardWithType();                           ///< The game never calls it.
    void resetLeaderboard();                                      ///< The game never calls it.
    static engine::Table getHeroboradDictionary();                ///< The game never calls it.

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

protected:
    BoardRow* makeRow() override;
    bool showsServerRows() const override { return true; }
};
