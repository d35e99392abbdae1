/*
 * Tests that a boss leaves a relic box once for a given difficulty, floor and boss. A helper
 * redraws the room and repeats the kill, so a missing box is due to the remembered ids and not to
 * one still standing there.
 */
#include "foundation/DBUtil.h"
#include "tests/map/FloorTest.h"

using RelicBox = FloorTest;

TEST_F(RelicBox, IsLeftOnceForEachDifficultyFloorAndBoss) {
    const auto boxesAfterKill = [](TOLM_MODE mode, int difficulty) {
        choose(mode, difficulty);
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setCurrentFloor(1001));
        }
        drawRoom(12);
        game().refreshRelicBox({4, 7}, 5001);
        return cellsWith(OccupyType::Relic);
    };
    const Coords beside{{5, 8}};

    EXPECT_TRUE(boxesAfterKill(kNormal, 1).empty()) << "outside the dungeon";
    game().currentScene = GameScene::Dungeon;
    EXPECT_TRUE(boxesAfterKill(kDream, 1).empty());
    // The two kills before gave no box and must not have used this one up either.
    EXPECT_EQ(boxesAfterKill(kNormal, 1), beside);
    EXPECT_TRUE(boxesAfterKill(kNormal, 1).empty());
    EXPECT_EQ(boxesAfterKill(kNormal, 3), beside);
    EXPECT_EQ(at({5, 8}).expandField, "3;1001;5001");
    // Just the two kills that left a box are recorded, joined by an underscore.
    EXPECT_EQ(GameController::DB_getBossRelicIds(), "1;1001;5001_3;1001;5001");
}
