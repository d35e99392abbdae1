/*
 * Clamps what remains of a depth to each difficulty's share: 250 gives 100, 100, 50 and 0.
 */
#include "net/GamePlayer.h"

#include <algorithm>

std::array<int, 4> floorsOfDepth(int depth) {
    constexpr int kFloorsPerDifficulty = 100;
    std::array<int, 4> floors{};
    for (int difficulty = 0; difficulty < 4; ++difficulty)
        floors[difficulty] = std::clamp(depth - kFloorsPerDifficulty * difficulty, 0, kFloorsPerDifficulty);
    return floors;
}
