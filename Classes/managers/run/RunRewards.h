#pragma once

#include "data/GoodsData.h"

// What a finished dream or endless run is worth. All goods are golden, and meant for the normal mode.

int dreamScore(int floor, int difficulty, bool cleared);
/// For a hero who came back alive.
constexpr int dreamSurvivalBonus(int score) { return score / 10; }
/// The row of the dream's equipment table, which follows the player's progress in the normal mode.
int dreamEquipmentRow(int unlockedDifficulty, int bestFloor);
/// Nothing, an item, or an item and a piece of equipment.
GoodsList drawDreamRewards(int floor, bool cleared);

struct EndlessReward {
    GoodsList goods;
    int runeScore = 0;
    int petBooks = 0;
};

EndlessReward drawEndlessReward(int difficulty, bool bossKilled);
