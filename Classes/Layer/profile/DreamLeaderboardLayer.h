#pragma once

#include <vector>

#include "Layer/profile/OnlineBoard.h"

namespace engine {
class Label;
}

/// The dream mode's online boards: the deepest floor of either dream difficulty and the best dream score.
class DreamLeaderboardLayer : public OnlineBoard {
public:
    static constexpr int kFirstTabTag = 77;
    static constexpr int kFirstDifficultyTag = 777;

    static DreamLeaderboardLayer* create();

    DreamLeaderboardLayer();
    ~DreamLeaderboardLayer() override;

    bool init();
    void onEnterTransitionDidFinish() override;
    void selectTabAtIndex(int index);
    void selectDifficultyAtIndex(int index);
    /// Only for the community kit.
    void setUpTestData();  ///< The game never calls it.

    std::vector<int> difficulties;
    engine::Menu* difficultyMenu = nullptr;
    int chosenDifficulty = 0;
    engine::Label* difficultyCaption = nullptr;
    engine::Sprite* background = nullptr;

protected:
    BoardRow* makeRow() override;

private:
    void reportCommunityScores();
    /// Chooses a button of a menu for a new board; false while a board is loading.
    bool startChoosing(engine::Menu* menu, int firstTag, int index, int count);
};
