#pragma once

#include "foundation/GameModes.h"

// The emblems of the difficulties; null for a number that is none. A toned-down edition has its own for the normal
// mode.

/// On the banners of the difficulty selection.
const char* bannerIcon(TOLM_DIFFICULTY difficulty);
/// Beside a list of stages.
const char* stageIcon(TOLM_DIFFICULTY difficulty);
const char* dreamIcon(TOLM_DIFFICULTY difficulty);
