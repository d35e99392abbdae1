#pragma once

#include "foundation/GameModes.h"

// What the explorer hired for a run brings back: the first two levels a piece of goods, the third diamonds.

inline constexpr int kDiamondExplorerLevel = 3;

bool explorerBringsGoods();
/// The prize pool of the find, by the effective level of the floor from which the hero returns.
int explorerPrizePool(int explorerLevel, int floorLevel, TOLM_DIFFICULTY difficulty);
int explorerDiamonds(int floorLevel, TOLM_DIFFICULTY difficulty);
/// Decides the reward for a return from the current floor and leaves it in the hero's record.
void settleExplorerReward();
