#include <gtest/gtest.h>

#include "data/GoodsData.h"
#include "foundation/Text.h"
#include "managers/profile/BoardRows.h"
#include "net/GamePlayer.h"
#include "tests/support/GameTest.h"

namespace {

/// The sample's built-in heroes and texts.
class BuiltInHeroes : public GameTest {};

}  // namespace

TEST_F(BuiltInHeroes, TheDeepestFloorNamesTheHardestDifficultyReached) {
    struct Case {
        std::array<int, 4> floors;
        std::string shown;
    };
    const Case cases[] = {
        {{12, 30, 0, 0}, "(" + localText(912036) + ") 30"},
        {{12, 30, 5, 2}, "(" + localText(912162) + ") 2"},
        {{100, 100, 50, 0}, "(" + localText(912143) + ") 50"},
        {{12, 0, 0, 0}, "12"},
        {floorsOfDepth(100), "100"},
        {floorsOfDepth(101), "(" + localText(912036) + ") 1"},
        {floorsOfDepth(350), "(" + localText(912162) + ") 50"},
    };
    for (const Case& c : cases) {
        auto player = engine::make<GamePlayer>();
        player->setMaxGameFloor(c.floors[0]);
        player->setMaxGameFloor2(c.floors[1]);
        player->setMaxGameFloor3(c.floors[2]);
        player->setMaxGameFloor4(c.floors[3]);
        EXPECT_EQ(deepestFloorText(*player), c.shown);
    }
}

TEST_F(BuiltInHeroes, AHeroBecomesAProfileWithHisValuesAndGildedPieces) {
    const BoardRows rows = builtInHeroRows();
    ASSERT_GE(rows.size(), 10u) << "enough heroes for the list to scroll";
    EXPECT_EQ(rows[0].playerId, 1u);

    engine::RefPtr<GamePlayer> hero = builtInHeroProfile(rows[0].playerId);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->getNickName(), rows[0].nickName);
    EXPECT_TRUE(hero->getIconURL().empty());
    EXPECT_GE(hero->getModelEye(), 1001);
    EXPECT_LE(hero->getModelEye(), 1010);
    EXPECT_GE(hero->getModelHelm(), 2990);
    EXPECT_LE(hero->getModelHelm(), 2999);
    EXPECT_FALSE(hero->getEquipmentDatas().empty());
    for (const auto& piece : hero->getEquipmentDatas()) {
        EXPECT_TRUE(piece->gold_point);
        EXPECT_GE(piece->rare, 3);
    }
    EXPECT_FALSE(builtInHeroProfile(99999)) << "no such entry";
}
