#pragma once

#include "state/GameController.h"

inline GameController& game() { return *GameController::getInstance(); }

/// The mode of the run under way; in town, that of the last one chosen.
inline TOLM_MODE chosenMode() { return game().getChooseTolmMode(); }
inline TOLM_DIFFICULTY chosenDifficulty() { return game().getChooseDifficulty(chosenMode()); }

inline bool inDungeon() { return game().currentScene == GameScene::Dungeon; }

/// The mode whose bag and currencies are in use: the chosen one, except that the dream counts only inside the dungeon.
inline TOLM_MODE effectiveMode() {
    const TOLM_MODE chosen = chosenMode();
    return chosen == TOLM_MODE_DREAM && !inDungeon() ? TOLM_MODE_NORMAL : chosen;
}
