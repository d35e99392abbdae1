#pragma once

#include "state/GameController.h"

inline GameController& game() { return *GameController::getInstance(); }

/// The mode of the run under way; in town, that of the last one chosen.
inline TOLM_MODE chosenMode() { return game().getChooseTolmMode(); }
inline TOLM_DIFFICULTY chosenDifficulty() { return game().getChooseDifficulty(chosenMode()); }

inline bool inDungeon() { return game().currentScene == GameScene::Dungeon; }
