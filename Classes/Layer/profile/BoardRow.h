#pragma once

#include <string>

#include "engine/ui/TableView.h"
#include "net/LeaderboardType.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class WebSprite;

/// One row of a leaderboard: the rank on its medal, the head picture, the nick name and the score with the icon of
/// its board. A screen uses rows as its table's cells and one more as the pinned copy of the player's own row.
class BoardRow : public engine::TableViewCell {
public:
    /// Where downloaded head pictures are kept.
    static constexpr char kHeadIconsFolder[] = "HeadIcons";
    /// Own rows below this rank show it and a plus.
    static constexpr int kLastShownRank = 20;

    bool init();

    void setRank(int value);
    /// The empty address shows the placeholder head.
    void setIcon(const std::string& url);
    void setName(const std::string& value);
    virtual void setScore(int value);
    virtual void setType(LeaderboardType value);
    /// The own-row banner; with a rank past the last shown it also shows that rank and a plus.
    void setIsMe(bool value);

    int getRank() const { return rank; }  ///< The game never calls it.
    const std::string& getName() const { return name; }
    int getScore() const { return score; }  ///< The game never calls it.
    bool getIsMe() const { return isMe; }

    engine::Sprite* banner = nullptr;
    engine::Sprite* rankMedal = nullptr;
    engine::Label* rankLabel = nullptr;
    WebSprite* iconSprite = nullptr;
    engine::Sprite* headFrame = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Sprite* scoreIcon = nullptr;
    engine::Label* scoreLabel = nullptr;

protected:
    /// The icon of the board next to the score.
    void showScoreIcon();

    LeaderboardType type{};
    int rank = 0;
    std::string name;
    int score = 0;
    bool isMe = false;

private:
    void showRankText();
};

/// A row of the online leaderboard.
class LeaderboardEntry : public BoardRow {
public:
    static LeaderboardEntry* create();
};

/// A row of the offline leaderboard.
class ClientLeaderboardEntry : public BoardRow {
public:
    static ClientLeaderboardEntry* create();
};

/// A row of the dream leaderboards, whose floor boards score floor codes. It shows no score until it has a board.
class DreamLeaderboardEntry : public BoardRow {
public:
    static constexpr auto kNoBoard = static_cast<LeaderboardType>(-1);

    static DreamLeaderboardEntry* create();

    void setScore(int value) override;
    void setType(LeaderboardType value) override;
    void updateScoreUI();

    /// The floor of its difficulty that a floor code of the floor boards stands for.
    static int floorOfCode(int code);
};
