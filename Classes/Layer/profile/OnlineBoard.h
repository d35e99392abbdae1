#pragma once

#include <map>
#include <vector>

#include "Layer/profile/LeaderboardBoard.h"
#include "engine/ui/MenuItem.h"

namespace engine {
class Menu;
class MenuItemSprite;
}  // namespace engine
class GamePlayerDetailLayer;

/// A leaderboard fetched from the game's own server, with a time-out and a cache of the boards seen while it is
/// shown, or from the community kit; in no online mode it stays empty.
class OnlineBoard : public LeaderboardBoard, public KTPlayManagerDelegate {
public:
    static constexpr char kTimeoutKey[] = "NetworkTimeoutCheck";
    static constexpr float kTimeoutSeconds = 10;

    ~OnlineBoard() override;

    void retrieveLeaderboardWithType(LeaderboardType type);
    void resetLeaderboard();
    void updateLeaderboard(const BoardRows& given, int ownRank);
    void updateLeaderboard(const Entities& list, KTPlayerEntity* own);
    void updateLeaderboard();  ///< The game never calls it.

    /// The game never calls it.
    void KTPlayDidRetrieveLeaderboard(bool success, LeaderboardType type, const Entities& list,
                                      KTPlayerEntity* own) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void onExitTransitionDidStart() override;

    bool isLoading = false;
    std::vector<LeaderboardType> tabTypes;
    engine::Menu* tabMenu = nullptr;
    std::map<LeaderboardType, std::uint32_t> rankCache;
    std::map<LeaderboardType, BoardRows> rowsCache;

protected:
    bool showsServerRows() const override;
    /// A menu item of the tabs: its disabled picture is its selected look.
    static engine::MenuItemSprite* tabItem(const std::string& normal, const std::string& disabled,
                                           engine::MenuCallback action, int tag);
    /// Enables every item of a menu but the chosen one.
    static void choose(engine::Menu* menu, int firstTag, int chosen, int count);
    /// The Back key closes the board, and only the board: the screens behind it see the press as answered.
    void closeOnBack();
    /// Sends the player's profile to the game's own server ahead of the board's first request, which the server then
    /// answers with the profile ranked: a profile that it has never had would otherwise first go up with that board's
    /// answer, and be missing from it.
    static void sendOwnProfileAhead();
    /// Lets the screen see the detail screen of a server player before it is shown.
    virtual void openingDetail(GamePlayerDetailLayer*) {}

private:
    void boardArrived(LeaderboardType type, std::uint16_t ownRank, const BoardRows& given);
    void giveUpWaiting();

    /// A board answered inside its own request comes without a connection, and is not worth keeping.
    bool asking_ = false;
};
