#include "managers/events/EventRules.h"

#include "map/model/FloorCodes.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"

int chosenEventDifficulty() {
    const GameController& game = *GameController::getInstance();
    return game.getChooseDifficulty(game.getChooseTolmMode());
}

int bestOrdinaryFloor() {
    const GameController& game = *GameController::getInstance();
    const int best = game.getMaxFloor(TOLM_MODE_NORMAL, game.getUnlockDifficulty(TOLM_MODE_NORMAL));
    return best >= 1 && best <= kLastOrdinaryFloor ? best : 1;
}
