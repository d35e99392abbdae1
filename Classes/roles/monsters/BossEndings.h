#pragma once

#include <functional>

#include "roles/BossState.h"

/// Shows a story text over the dungeon and goes on when it is closed.
void showInterlude(int textId, int promptId, float fadeSeconds, std::function<void()> then);

/// The last boss of a difficulty has fallen: tells the end of its story and unlocks what follows.
void playEnding(BossId boss);
