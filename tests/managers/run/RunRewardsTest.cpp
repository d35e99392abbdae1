/*
 * Checks the dream's score and equipment row against tables of worked cases.
 */
#include "managers/run/RunRewards.h"

#include <gtest/gtest.h>

namespace {

TEST(DreamRules, TheScoreGrowsWithTheCubeOfTheFloor) {
    // Floor 33 at difficulty 2 gives 100 + 35937 * 4 / 1000 = 243, rounded down.
    const struct {
        int floor, difficulty;
        bool cleared;
        int score;
    } cases[] = {{30, 1, false, 154}, {50, 2, false, 600}, {100, 1, true, 2300}, {100, 2, true, 4500},
                 {7, 1, false, 100},  {33, 2, false, 243}, {50, 3, true, 0}};
    for (const auto [floor, difficulty, cleared, score] : cases)
        EXPECT_EQ(dreamScore(floor, difficulty, cleared), score) << floor;
}

TEST(DreamRules, TheEquipmentRowFollowsTheNormalMode) {
    // Difficulty 3, floor 45 gives 5 + 3 = 8: five rows a difficulty from 2 on, twenty floors a
    // row, at least 1.
    const int cases[][3] = {{1, 100, 1}, {2, 0, 1}, {2, 20, 1}, {2, 21, 2}, {3, 45, 8}, {4, 100, 15}};
    for (const auto [difficulty, floor, row] : cases) EXPECT_EQ(dreamEquipmentRow(difficulty, floor), row);
}

}  // namespace
