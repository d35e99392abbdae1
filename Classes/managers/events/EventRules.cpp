#include "managers/events/EventRules.h"

#include <algorithm>

#include "map/model/FloorCodes.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"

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
