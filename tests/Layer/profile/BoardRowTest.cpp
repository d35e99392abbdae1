#include <gtest/gtest.h>

#include "Layer/common/WebSprite.h"
#include "Layer/profile/BoardRow.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "tests/Layer/ScreenTest.h"

using namespace engine;

namespace {

class BoardRows : public ScreenTest {
protected:
    BoardRows() { loadSheets({"ui_noticeboard_rank.plist"}); }

    template <class Row>
    Row* shown(Row* row) {
        place(stage, row, {80, 500});
        return row;
    }

    static std::string frameOf(const Sprite* picture) { return picture->getFrame() ? picture->describe() : ""; }
};

}  // namespace

TEST_F(BoardRows, RanksShowTheirMedalAndOwnRowsPastTwentyAPlus) {
    auto* row = shown(LeaderboardEntry::create());
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "1", "ui_noticeboard_icon_rank_1.png"},        {2, "2", "ui_noticeboard_icon_rank_2.png"},
        {3, "3", "ui_noticeboard_icon_rank_3.png"},        {4, "4", "ui_noticeboard_icon_rank_normal.png"},
        {35, "35", "ui_noticeboard_icon_rank_normal.png"},
    };
    for (const auto& [rank, text, medal] : cases) {
        row->setRank(rank);
        EXPECT_EQ(row->rankLabel->getText(), text);
        EXPECT_NE(frameOf(row->rankMedal).find(medal), std::string::npos) << rank;
    }
    row->setIsMe(true);
    EXPECT_EQ(row->rankLabel->getText(), "20+");
    EXPECT_NE(frameOf(row->banner).find("ui_noticeboard_banner_rank_me.png"), std::string::npos);
    row->setIsMe(false);
    EXPECT_EQ(row->rankLabel->getText(), "20+") << "until the next rank";
    EXPECT_NE(frameOf(row->banner).find("ui_noticeboard_banner_rank_player.png"), std::string::npos);
    row->setRank(21);
    EXPECT_EQ(row->rankLabel->getText(), "21");
}

TEST_F(BoardRows, ScoresShortenUntilTheBoardIsSetAndTheHeadWaitsForAPicture) {
    for (BoardRow* row : {static_cast<BoardRow*>(shown(LeaderboardEntry::create())),
                          static_cast<BoardRow*>(shown(ClientLeaderboardEntry::create()))}) {
        row->setScore(1'500'000'000);
        EXPECT_EQ(row->scoreLabel->getText(), "1.50b");
        row->setType(LeaderboardType::EquipmentScore);
        EXPECT_EQ(row->scoreLabel->getText(), "1500000000");
        EXPECT_NE(frameOf(row->scoreIcon).find("ui_noticeboard_icon_equipment.png"), std::string::npos);

        row->setIcon("");
        EXPECT_TRUE(row->headFrame->isVisible());
        row->setIcon("http://127.0.0.1:1/head.png");
        EXPECT_FALSE(row->headFrame->isVisible());
        row->setIcon("");
        EXPECT_TRUE(row->headFrame->isVisible());
    }
    EXPECT_EQ(WebSprite::CacheFolderName, BoardRow::kHeadIconsFolder);
}

TEST_F(BoardRows, DreamFloorBoardsShowTheFloorOfItsDifficulty) {
    auto* row = shown(DreamLeaderboardEntry::create());
    row->setScore(250);
    EXPECT_EQ(row->scoreLabel->getText(), "") << "no board, no score";
    EXPECT_EQ(frameOf(row->scoreIcon), "");

    const std::tuple<LeaderboardType, int, const char*> cases[] = {
        {LeaderboardType::DreamFloor, 250, "50"},  {LeaderboardType::DreamFloor, 305, "5"},
        {LeaderboardType::DreamFloor, 100, "100"}, {LeaderboardType::DreamFloor, 201, "1"},
        {LeaderboardType::DreamFloor, 200, "100"}, {LeaderboardType::DreamNightmareFloor, 150, "50"},
        {LeaderboardType::DreamScore, 250, "250"}, {LeaderboardType::DreamScore, 1'500'000'000, "1.50b"},
    };
    for (const auto& [board, score, text] : cases) {
        row->setType(board);
        row->setScore(score);
        EXPECT_EQ(row->scoreLabel->getText(), text) << score;
    }
    row->setType(LeaderboardType::DreamScore);
    EXPECT_NE(frameOf(row->scoreIcon).find("ui_noticeboard_icon_dreamcrystal.png"), std::string::npos);
}
