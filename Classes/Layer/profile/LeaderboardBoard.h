#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "managers/profile/BoardRows.h"
#include "managers/profile/KTPlayManager.h"
#include "net/LeaderboardType.h"

namespace engine {
class Skeleton;
class Sprite;
}  // namespace engine
class BoardRow;
class GamePlayer;

/// What the leaderboard screens share: the table of rows with its scroll bar, the pinned copy of the player's own row
/// that stays in sight while his row is scrolled away, and the placing of that row among the others.
class LeaderboardBoard : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    using PlayerOnBoard = Orvane::Tolm::Msg::PlayerOnBoard;
    using Entities = KTPlayManagerDelegate::Entities;

    static constexpr float kRowWidth = 460;
    static constexpr float kRowHeight = 64;
    /// Rows that the view holds; the thumb stands for them.
    static constexpr int kVisibleRows = 9;
    static constexpr char kScrollBar[] = "ui_noticeboard_scroll_rank.png";
    static constexpr char kScrollThumb[] = "ui_noticeboard_scroll_slide.png";
    static constexpr char kRowBanner[] = "ui_noticeboard_banner_rank_player.png";

    void updatePlayerEntry();
    void updatePlayerEntryStatus();
    void updateScrollIndicator();
    /// The rows at the view's top and bottom edges.
    std::pair<int, int> getVisibleIndexRange() const;
    void showLoading();
    void hideLoading();
    /// A hundred community rows with random names and scores, the first of them the player's.
    void setUpTestData();  ///< The game never calls it.

    engine::Size cellSizeForTable(engine::TableView*) override { return {kRowWidth, kRowHeight}; }
    int numberOfCellsInTableView(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void scrollViewDidScroll(engine::ScrollView*) override;

    engine::Node* container = nullptr;
    engine::TableView* tableView = nullptr;
    engine::ScrollView* scrollFrame = nullptr;
    engine::Sprite* scrollBar = nullptr;
    engine::Sprite* scrollThumb = nullptr;
    BoardRow* playerEntry = nullptr;
    bool isPlayerCellMarked = false;
    std::int64_t playerIndex = -1;
    LeaderboardType currentType{};
    Entities entities;
    engine::RefPtr<KTPlayerEntity> playerEntity;
    engine::Skeleton* loadingAnimation = nullptr;
    engine::RefPtr<GamePlayer> currentPlayer;
    BoardRows rows;
    PlayerOnBoard playerRow;

protected:
    /// Builds the container with the table, the scroll bar and the hidden pinned row on `parent`.
    void buildTable(engine::Node* parent, engine::Size extra, engine::Vec2 position, engine::Vec2 anchor,
                    BoardRow* pinned);
    virtual BoardRow* makeRow() = 0;
    /// Whether the table shows server rows, or else the community kit's entities.
    virtual bool showsServerRows() const = 0;
    int shownCount() const;

    /// The own profile, filled from the local game state on first need.
    GamePlayer* ownPlayer();
    /// `playerRow` from the own profile.
    void takePlayerRow();
    /// Puts the player's own row among `rows` by his rank, and keeps his rank and score in his profile.
    void placeOwnRow(int ownRank);
    /// The given rows with the player's own among them.
    void takeServerRows(const BoardRows& given, int ownRank);
    /// The table again, the pinned row, the thumb's size and place.
    void refreshBoard();
    /// Whether a tap on this cell was one on the pinned own row over it.
    bool isOnPinnedRow(const engine::TableViewCell* cell) const;
    /// The player id that a tap on a cell of server rows stands for.
    std::uint32_t playerIdAt(const engine::TableViewCell* cell) const;

private:
    void markPlayerCell(bool marked);
    void pinPlayerEntry(float y);
    void sizeThumb();
};
