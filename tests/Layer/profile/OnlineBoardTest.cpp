#include <gtest/gtest.h>

#include "Layer/profile/BoardRow.h"
#include "Layer/profile/DreamLeaderboardLayer.h"
#include "Layer/profile/GamePlayerDetailLayer.h"
#include "Layer/profile/LeaderboardLayer.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "net/GamePlayer.h"
#include "tests/support/GameServerTest.h"
#include "widgets/Builders.h"

using namespace engine;
using Orvane::Tolm::Msg::PlayerDetail;

namespace {

/// The online boards over an empty stage, against a leaderboard server of the test's own.
class OnlineBoards : public GameServerTest {
protected:
    /// Boards that are not full, so that any profile stands on them.
    explicit OnlineBoards(GameServerPeer::Options options = {.tailScores = {{Orvane::Tolm::kHeroLevelBoard, 0}}})
        : GameServerTest(std::move(options)) {
        game().onlineMode = OnlineMode::GameServer;
        DataController::setKTPlayUserNickName("Me");
        driver.show(stage);
    }

    template <class Board>
    Board* open(Board* board) {
        stage->addChild(board);
        driver.step();
        return board;
    }

    static PlayerDetail rival(std::uint32_t id, const std::string& name, std::uint32_t level) {
        PlayerDetail detail;
        detail.playerId = id;
        detail.nickName = name;
        detail.characterLevel = level;
        return detail;
    }

    /// Rows of other players, the best first.
    static BoardRows othersRows(std::uint32_t count) {
        BoardRows rows;
        for (std::uint32_t i = 1; i <= count; ++i) rows.push_back({1000 + i, "other", {}, 100 - i});
        return rows;
    }

    Node* stage = ColorLayer::create({40, 44, 60});
};

class SilentServer : public OnlineBoards {
protected:
    SilentServer() { peer.setSilent(true); }
};

}  // namespace

TEST_F(OnlineBoards, TheFirstTabShowsTheServerBoardWithTheOwnRowMarked) {
    ASSERT_TRUE(logIn());
    peer.storePlayer(rival(900, "Rival", 50));
    bool saved = false;
    link->saveCurrentPlayer([&saved](auto) { saved = true; });
    ASSERT_TRUE(settle([&saved] { return saved; }));

    // Asked as it comes on the stage; the driver's next frame would already wait for the answer.
    LeaderboardLayer* board = LeaderboardLayer::create();
    stage->addChild(board);
    EXPECT_TRUE(board->isLoading);
    EXPECT_TRUE(board->loadingAnimation);
    ASSERT_TRUE(settle([board] { return !board->isLoading; }));
    EXPECT_FALSE(board->loadingAnimation);
    ASSERT_EQ(board->rows.size(), 2u);
    EXPECT_EQ(board->rows[0].nickName, "Rival");
    EXPECT_EQ(board->playerIndex, 1);
    EXPECT_EQ(board->currentPlayer->getRank(LeaderboardType::HeroLevel), 2);
    auto* own = dynamic_cast<BoardRow*>(board->tableView->cellAtIndex(1));
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->getIsMe());
    EXPECT_FALSE(board->playerEntry->isVisible()) << "the own row is in view";
    EXPECT_TRUE(board->rowsCache.contains(LeaderboardType::HeroLevel));

    // The rival's row opens his details from the server; the board's id box waits behind them.
    driver.tap(board->tableView->cellAtIndex(0));
    auto* detail = driver.find<GamePlayerDetailLayer>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->playerId, 900u);
    ASSERT_TRUE(settle([detail] { return detail->player; }));
    EXPECT_EQ(detail->nameLabel->getText(), "Rival");
    EXPECT_EQ(detail->valueLabels.size(), 5u);
    EXPECT_FALSE(board->idBox->isVisible());
    detail->removeFromParent();
    driver.step();
    EXPECT_TRUE(board->idBox->isVisible());

    // A board seen once comes from the cache while the screen is shown.
    board->selectTabAtIndex(1);
    ASSERT_TRUE(settle([board] { return !board->isLoading; }));
    board->selectTabAtIndex(0);
    EXPECT_FALSE(board->isLoading) << "no new request";
    EXPECT_EQ(board->rows.size(), 2u);
}

TEST_F(OnlineBoards, AnOwnRankPastTheRowsPutsTheOwnRowLast) {
    LeaderboardLayer* board = open(LeaderboardLayer::create());
    board->updateLeaderboard(othersRows(3), 7);
    ASSERT_EQ(board->rows.size(), 4u);
    EXPECT_EQ(board->playerIndex, 3);
    EXPECT_EQ(board->rows[3].playerId, link->userId);
    EXPECT_EQ(board->currentPlayer->getRank(board->currentType), 7);

    board->resetLeaderboard();
    board->updateLeaderboard(othersRows(50), 35);
    ASSERT_EQ(board->rows.size(), 51u);
    EXPECT_EQ(board->playerIndex, 50);
    EXPECT_TRUE(board->playerEntry->isVisible()) << "pinned under the table";
    EXPECT_EQ(board->playerEntry->getPosition().y, -10);
    EXPECT_EQ(board->playerEntry->rankLabel->getText(), "20+");
}

TEST_F(OnlineBoards, WithoutAConnectionTheAnswerNeitherLocksTheTabsNorStays) {
    link->serverPort = 1;  // nothing listens there
    LeaderboardLayer* board = open(LeaderboardLayer::create());
    EXPECT_FALSE(board->isLoading) << "the empty answer came at once";
    EXPECT_FALSE(board->loadingAnimation);
    EXPECT_TRUE(board->rowsCache.empty()) << "nothing learned from no connection";
    board->selectTabAtIndex(2);
    EXPECT_EQ(board->currentType, LeaderboardType::Gold) << "the tabs answer at once";
}

TEST_F(SilentServer, ABoardThatDoesNotComeIsGivenUpAfterTenSeconds) {
    ASSERT_TRUE(link->connect());
    LeaderboardLayer* board = open(LeaderboardLayer::create());
    ASSERT_TRUE(board->isLoading);
    EXPECT_TRUE(board->loadingAnimation);
    board->selectTabAtIndex(2);
    EXPECT_EQ(board->currentType, LeaderboardType::HeroLevel) << "the tabs wait";
    driver.wait(9.5f);
    EXPECT_TRUE(board->isLoading);
    driver.wait(1);
    EXPECT_FALSE(board->isLoading);
    EXPECT_FALSE(board->loadingAnimation);
    EXPECT_TRUE(board->rows.empty());
}

TEST_F(OnlineBoards, AnEmptyOrJustFullTableLeavesTheThumbWhole) {
    game().onlineMode = OnlineMode::None;
    LeaderboardLayer* board = open(LeaderboardLayer::create());
    EXPECT_TRUE(board->rows.empty());
    EXPECT_FLOAT_EQ(board->scrollThumb->getScaleY(), 1) << "an empty table";
    EXPECT_FLOAT_EQ(board->scrollThumb->getPosition().y, heightOf(board->scrollBar));

    LeaderboardLayer::Entities nine;
    for (int rank = 1; rank <= LeaderboardBoard::kVisibleRows; ++rank) {
        auto* entity = make<KTPlayerEntity>();
        entity->rank = rank;
        nine.emplace_back(entity);
    }
    board->updateLeaderboard(nine, nullptr);
    EXPECT_FLOAT_EQ(board->scrollThumb->getBoundingBox().size.height, heightOf(board->scrollBar));
    EXPECT_FLOAT_EQ(board->scrollThumb->getPosition().y, heightOf(board->scrollBar)) << "resting at the top";
}

TEST_F(OnlineBoards, TheDreamFloorTabFollowsTheChosenDifficultyAndTheScoreTabHidesIt) {
    game().onlineMode = OnlineMode::None;
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(TOLM_MODE_DREAM));
        EXPECT_TRUE(game().setChooseDifficulty(TOLM_MODE_DREAM, TOLM_DIFFICULTY_NIGHTMARE));
    }
    DreamLeaderboardLayer* board = open(DreamLeaderboardLayer::create());
    EXPECT_EQ(board->currentType, LeaderboardType::DreamNightmareFloor);
    board->selectDifficultyAtIndex(0);
    EXPECT_EQ(board->currentType, LeaderboardType::DreamFloor);
    board->selectTabAtIndex(1);
    EXPECT_EQ(board->currentType, LeaderboardType::DreamScore);
    EXPECT_FALSE(board->difficultyMenu->isVisible());
    EXPECT_FALSE(board->difficultyCaption->isVisible());
    board->selectTabAtIndex(0);
    EXPECT_EQ(board->currentType, LeaderboardType::DreamFloor) << "the difficulty chosen last";
    EXPECT_TRUE(board->difficultyMenu->isVisible());
}
