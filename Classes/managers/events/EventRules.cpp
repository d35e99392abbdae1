#include "managers/events/EventRules.h"

#include <numeric>

#include "foundation/XqUtils.h"
#include "map/model/FloorCodes.h"
#include "state/GameController.h"

std::optional<std::size_t> drawByWeight(std::span<const int> weights) {
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    if (total < 1) return std::nullopt;
    int ticket = XqUtils::getRandomInt(1, total);
    std::size_t position = 0;
    while ((ticket -= weights[position]) > 0) ++position;
    return position;
}

std::optional<int> drawByWeight(std::span<const int> choices, std::span<const int> weights) {
    if (choices.size() != weights.size()) return std::nullopt;
    const std::optional<std::size_t> position = drawByWeight(weights);
    return position ? std::optional(choices[*position]) : std::nullopt;
}

bool isInDungeon() { return GameController::getInstance()->currentScene == GameScene::Dungeon; }

int chosenEventDifficulty() {
    const GameController& game = *GameController::getInstance();
    return game.getChooseDifficulty(game.getChooseTolmMode());
}

int bestOrdinaryFloor() {
    const GameController& game = *GameController::getInstance();
    const int best = game.getMaxFloor(TOLM_MODE_NORMAL, game.getUnlockDifficulty(TOLM_MODE_NORMAL));
    return best >= 1 && best <= kLastOrdinaryFloor ? best : 1;
}
