/*
 * Opens the leaderboards in a running game and checks their rows, the player's place among them,
 * the details behind a row and the ways to close them. The offline tests use the town's notice
 * board with its built-in heroes. The online ones let the host run a server and wait for the login
 * before they rely on its answers. The last two slow down or silence the server's heartbeats to
 * see whether the link holds or is made again.
 */
#include <gtest/gtest.h>

#include "Layer/profile/BoardRow.h"
#include "Layer/profile/ClientGamePlayerDetailLayer.h"
#include "Layer/profile/ClientLeaderboardLayer.h"
#include "Layer/profile/DreamLeaderboardLayer.h"
#include "Layer/profile/GamePlayerDetailLayer.h"
#include "Layer/profile/LeaderboardLayer.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/text/Label.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/profile/BoardRows.h"
#include "net/NetworkManager.h"
#include "state/GameController.h"
#include "tests/support/GameServerTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TownTest.h"
#include "tests/support/driver/Boards.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/driver/Veteran.h"

using namespace engine;

namespace {

class OfflineBoardJourney : public TownTest {};

/// The game started with a settings file that asks for online mode 2, so that the host runs a leaderboard server of
/// its own.
class OnlineBoardJourney : public testing::Test {
protected:
    // The settings file and the data folder have to exist before the driver is built from the
    // options that name them, so emplace comes last.
    OnlineBoardJourney() {
        files::write(folder.path() + "settings", "onlineMode = 2\n");
        options.dataFolder = folder.path() + "data";
        files::createDirectory(options.dataFolder);
        options.settingsFile = folder.path() + "settings";
        driver.emplace(options);
    }
    // Reports whatever the engine noted as missing during the test, one failure for each.
    // ADD_FAILURE doesn't return, so the whole list is told.
    ~OnlineBoardJourney() override {
        for (const std::string& missing : engine::takeMissing()) ADD_FAILURE() << "missing " << missing;
    }

    /// What the fixture writes to the save as it prepares it is its own; the test's body runs as the game does.
    void SetUp() override { preparingSave.reset(); }

    // Built along with the fixture, and so in force while the constructor's body makes the driver;
    // SetUp ends it.
    std::optional<DBUtil::PreparingSave> preparingSave{std::in_place};
    TempFolder folder;
    desktop::Options options;
    // Optional because its options are filled in first. As the last member it is destroyed first,
    // while the folder that it was given still exists.
    std::optional<Driver> driver;
};

/// Opens the leaderboard and waits for its first tab; null when it does not come full and done.
const LeaderboardLayer* fullBoard(Driver& driver) {
    if (!openOnlineBoard(driver, "leaderboard")) return nullptr;
    const auto* board = driver.find<LeaderboardLayer>();
    // Rows alone aren't enough, since they may be there while loading goes on; both conditions
    // have to hold at the same poll.
    const bool full = board && driver.until([board] { return !board->isLoading && !board->rows.empty(); });
    return full ? board : nullptr;
}

// Looks only at nodes that are board rows, so the same name in a label elsewhere on the screen
// doesn't count.
bool showsRowOf(const Driver& driver, const std::string& name) {
    return std::ranges::any_of(driver.shownNodes(), [&name](Node* node) {
        auto* row = dynamic_cast<BoardRow*>(node);
        return row && row->getName() == name;
    });
}

}  // namespace

TEST_F(OfflineBoardJourney, TheRanksTabListsTheBuiltInHeroesAndARowOpensItsPlayer) {
    ASSERT_TRUE(driver.tap("ui_task_btn_magnifier.png"));
    ASSERT_TRUE(driver.until("NewTaskCell"));
    driver.wait(0.5f);
    ASSERT_TRUE(driver.tap("ui_noticeboard_tab_rank_1.png"));
    ASSERT_TRUE(driver.until("ClientLeaderboardEntry"));
    driver.wait(0.5f);

    // The rows expected are taken from the game's own list, so the test holds when that list
    // changes. It must not be empty, as front() is read next.
    const BoardRows heroes = builtInHeroRows();
    ASSERT_FALSE(heroes.empty());
    const std::string first = heroes.front().nickName;
    EXPECT_TRUE(showsRowOf(driver, first)) << driver.tree();
    const auto* board = driver.find<ClientLeaderboardLayer>();
    ASSERT_NE(board, nullptr);
    // At least as many, because the player's own row may stand among the heroes'.
    EXPECT_GE(board->rows.size(), heroes.size());
    // An index of -1 means that the player is not on the board.
    EXPECT_NE(board->playerIndex, -1) << "the player stands among them";

    ASSERT_TRUE(driver.tap(first));
    ASSERT_TRUE(driver.until("ClientGamePlayerDetailLayer"));
    driver.wait(0.5f);
    const auto* detail = driver.find<ClientGamePlayerDetailLayer>();
    ASSERT_NE(detail, nullptr);
    // The id tells the right player even if two heroes shared a name.
    EXPECT_EQ(detail->playerId, heroes.front().playerId);
    EXPECT_EQ(detail->nameLabel->getText(), first);

    driver.tap(Vec2{320, 1120});
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("ClientGamePlayerDetailLayer")) << "a tap beside the paper closes it";
    EXPECT_TRUE(driver.sees("ClientLeaderboardLayer"));
}

// Back must close just the topmost thing. With a board up, the question about leaving must stay
// away; with none, the same key brings it up.
TEST_F(OfflineBoardJourney, BackClosesAnOnlineBoardAndLeavesTheTownUnasked) {
    for (const std::string_view board : {"leaderboard", "dream leaderboard"}) {
        ASSERT_TRUE(openOnlineBoard(driver, board));
        driver.back();
        // One frame lets the closing take effect before the screen is searched.
        driver.step();
        EXPECT_FALSE(driver.find<OnlineBoard>()) << board;
        EXPECT_FALSE(driver.sees(localText(700101))) << board;
    }
    driver.back();
    EXPECT_TRUE(driver.sees(localText(700101))) << "with no board up, Back asks again";
}

TEST_F(OnlineBoardJourney, TheOnlineBoardsShowTheUploadedProfile) {
    // Set before the launch, so that the login and the uploaded profile already carry the name
    // looked for below.
    DataController::setKTPlayUserNickName("Tester");
    driver->launch();
    ASSERT_TRUE(driver->until("MainScene"));
    ASSERT_TRUE(settle([] { return NetworkManager::getInstance()->isLoggedIn(); }));
    // More gold than the last of the server's players has, so that the profile stands on a board and goes up.
    constexpr int kGold = 20'000;
    {
        // The braces end the preparation right after the gold is added, so that the boards open
        // while the game runs as usual.
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::getInstance()->addGold(TOLM_MODE_NORMAL, kGold));
    }

    ASSERT_TRUE(openOnlineBoard(*driver, "dream leaderboard"));
    ASSERT_TRUE(driver->until([this] { return showsRowOf(*driver, "Tester"); })) << driver->tree();
    const auto* dream = driver->find<DreamLeaderboardLayer>();
    ASSERT_NE(dream, nullptr);
    // A negative index would turn into a huge one in the cast below, so it is ruled out first.
    ASSERT_GE(dream->playerIndex, 0);
    EXPECT_EQ(dream->rows.at(static_cast<std::size_t>(dream->playerIndex)).playerId,
              NetworkManager::getInstance()->userId);
    driver->tap(Vec2{320, 20});
    driver->wait(0.5f);
    EXPECT_FALSE(driver->sees("DreamLeaderboardLayer")) << "a tap beside the panel closes it";

    ASSERT_TRUE(openOnlineBoard(*driver, "leaderboard"));
    ASSERT_TRUE(driver->until([this] { return showsRowOf(*driver, "Tester"); })) << driver->tree();
    const auto* board = driver->find<LeaderboardLayer>();
    ASSERT_NE(board, nullptr);
    ASSERT_GE(board->playerIndex, 0);
    // The next line uses the unchecked [], so the upper end is tested here too.
    ASSERT_LT(board->playerIndex, static_cast<std::int64_t>(board->rows.size()));
    EXPECT_EQ(board->rows[static_cast<std::size_t>(board->playerIndex)].playerId,
              NetworkManager::getInstance()->userId);

    ASSERT_TRUE(driver->tap("Tester"));
    // Waits for the name as well as the layer, because the detail can be open before its player is
    // filled in.
    ASSERT_TRUE(driver->until([this] {
        const auto* detail = driver->find<GamePlayerDetailLayer>();
        return detail && detail->nameLabel->getText() == "Tester";
    }));
    EXPECT_FALSE(board->idBox->isVisible()) << "the detail shows its own id";
}

// The veteran's profile goes up as the board opens, so that every tab ranks him among the server's players.
TEST_F(OnlineBoardJourney, EveryTabRanksTheVeteranAmongTheServersPlayersFromItsFirstShowing) {
    driver->launch();
    ASSERT_TRUE(startAsVeteran(*driver));
    ASSERT_TRUE(settle([] { return NetworkManager::getInstance()->isLoggedIn(); }));

    ASSERT_TRUE(openOnlineBoard(*driver, "leaderboard"));
    const auto* board = driver->find<LeaderboardLayer>();
    ASSERT_NE(board, nullptr);
    for (const char* tab : {"ui_noticeboard_btn_rank_level_1.png", "ui_noticeboard_btn_rank_equipment_1.png",
                            "ui_noticeboard_btn_rank_money_1.png", "ui_noticeboard_btn_rank_achievement_1.png"}) {
        // The tab that is already open doesn't show this picture of its button, so it is tapped
        // only where it is seen.
        if (driver->sees(tab)) ASSERT_TRUE(driver->tap(tab)) << tab;
        ASSERT_TRUE(driver->until([board] { return !board->isLoading && !board->rows.empty(); }))
            << tab << driver->tree();
        // Highest score first, with ties allowed: 90, 70, 70 passes and 70, 90 doesn't.
        EXPECT_TRUE(
            std::ranges::is_sorted(board->rows, std::ranges::greater(), &Orvane::Tolm::Msg::PlayerOnBoard::score))
            << tab;
        ASSERT_GE(board->playerIndex, 0) << tab << ": the veteran is ranked";
        EXPECT_EQ(board->rows.at(static_cast<std::size_t>(board->playerIndex)).playerId,
                  NetworkManager::getInstance()->userId)
            << tab;
    }

    // The leaderboard is closed before the other board is opened.
    driver->back();
    driver->step();

    ASSERT_TRUE(openOnlineBoard(*driver, "dream leaderboard"));
    const auto* dream = driver->find<DreamLeaderboardLayer>();
    ASSERT_NE(dream, nullptr);
    // More than one row, so that the veteran is ranked beside somebody else.
    ASSERT_TRUE(driver->until([dream] { return !dream->isLoading && dream->rows.size() > 1; })) << driver->tree();
    EXPECT_GE(dream->playerIndex, 0) << "the dream board sends the profile up as it opens";
}

TEST_F(OnlineBoardJourney, PlainWaitsLetTheServerAnswerBeforeTheTitleGivesUp) {
    driver->launch();
    ASSERT_TRUE(driver->until("MainScene"));
    // Uses the driver's plain wait and not settle(), which the other online tests need for the
    // login. The 20 seconds go beyond the 15 after which the title gives up.
    driver->wait(20);
    EXPECT_TRUE(NetworkManager::getInstance()->isLoggedIn()) << "past the title's 15 s, on the frames' clock alone";

    ASSERT_TRUE(openOnlineBoard(*driver, "leaderboard"));
    driver->wait(5);
    const auto* board = driver->find<LeaderboardLayer>();
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->rows.empty()) << driver->tree();
}

// The frames play far faster than the server answers its heartbeats, as they do over a slow network; they wait for each
// answer that is due, so that the link never seems dead for the time that the game's clock ran ahead.
TEST_F(OnlineBoardJourney, TheLinkHoldsThroughAMinuteOfPlayThatRunsAheadOfTheServer) {
    driver->launch();
    ASSERT_TRUE(startAsVeteran(*driver));
    NetworkManager* link = NetworkManager::getInstance();
    ASSERT_TRUE(settle([link] { return link->isLoggedIn(); }));
    GameServerPeer* server = driver->host().gameServer();
    ASSERT_NE(server, nullptr);
    // Set after the login, so the delay falls on the heartbeats of a link that already stands.
    server->setHeartbeatDelay(std::chrono::milliseconds(1500));
    // Starts listening here, so nothing logged during the launch or login is counted.
    LogCapture log;

    driver->wait(60);
    // Staying logged in isn't proof enough, since a lost link could have been made again within
    // the minute; the log would tell of it.
    EXPECT_EQ(log.count("was lost"), 0);
    EXPECT_TRUE(link->isLoggedIn());
    const LeaderboardLayer* board = fullBoard(*driver);
    ASSERT_NE(board, nullptr) << driver->tree();
    EXPECT_GE(board->playerIndex, 0) << "the veteran is ranked";
}

TEST_F(OnlineBoardJourney, ALinkThatTheServerLeftIsToldInTheLogAndMadeAgainBeforeTheNextBoards) {
    driver->launch();
    ASSERT_TRUE(startAsVeteran(*driver));
    NetworkManager* link = NetworkManager::getInstance();
    ASSERT_TRUE(settle([link] { return link->isLoggedIn(); }));
    GameServerPeer* server = driver->host().gameServer();
    ASSERT_NE(server, nullptr);
    LogCapture log;

    // The server stays connected but stops answering, so the game has to notice the dead link from
    // the silence alone.
    server->setDeafToHeartbeats(true);
    driver->wait(60);
    // Exactly one loss in the minute; a second would mean that the new connection had failed in
    // the same way.
    EXPECT_EQ(log.count("the connection to the game server was lost: the server answered no heartbeat in time"), 1);
    server->setDeafToHeartbeats(false);
    EXPECT_TRUE(link->isLoggedIn()) << "logged in again on a new connection";

    driver->wait(60);
    // The message above contains these words too, so a count that is still 1 means no further loss
    // in the second minute.
    EXPECT_EQ(log.count("was lost"), 1);
    // The own profile goes up ahead of the first board, which therefore ranks the player.
    const LeaderboardLayer* board = fullBoard(*driver);
    // The new connection must serve the boards as well, not merely count as logged in.
    ASSERT_NE(board, nullptr) << driver->tree();
    EXPECT_GE(board->playerIndex, 0) << driver->tree();
}
