/*
 * Answers small questions for the events and their games: a random order, the wheel's sector, the
 * difficulty in force and the deepest ordinary floor.
 */
#include "managers/events/EventRules.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "map/model/FloorCodes.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"

std::vector<int> createRundomNumber(int count, bool notFirstAtZero) {
    std::vector<int> order;
    std::vector<bool> taken(std::max(count, 0), false);
    for (int place = 0; place < count; ++place) {
        int value = 0;
        // Ends because a free value is left for each place; where 0 is barred from the first, a
        // count above 1 leaves another.
        do value = engine::random::between(0, count - 1);
        while (taken[value] || (place == 0 && notFirstAtZero && count > 1 && value == 0));
        taken[value] = true;
        order.push_back(value);
    }
    return order;
}

// With thresholds 10, 30 and 100, a draw of 9 gives sector 0 and a draw of 10 gives sector 1.
int prizeWheelSector(const std::vector<int>& thresholds, int draw) {
    const auto above = std::ranges::find_if(thresholds, [draw](int threshold) { return draw < threshold; });
    return above == thresholds.end() ? 0 : static_cast<int>(above - thresholds.begin());
}

int chosenEventDifficulty() {
    const GameController& game = *GameController::getInstance();
    return game.getChooseDifficulty(game.getChooseTolmMode());
}

int bestOrdinaryFloor() {
    const GameController& game = *GameController::getInstance();
    const int best = game.getMaxFloor(TOLM_MODE_NORMAL, game.getUnlockDifficulty(TOLM_MODE_NORMAL));
    return best >= 1 && best <= kLastOrdinaryFloor ? best : 1;
}
