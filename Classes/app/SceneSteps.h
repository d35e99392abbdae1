#pragma once

#include "foundation/Screens.h"

/// What the loading scene has the game prepare on its way between the big scenes: the tables made and upgraded, the
/// managers moved between a run's tables and the permanent ones, their saved state read and the web services asked.
namespace scene_steps {

inline constexpr int kLastStep = 7;

/// Does what a move of this type has to prepare at this step, from 0 to 7. The order of the steps is the order in
/// which the managers count on finding their tables and saved state ready. False when the step did nothing, as another
/// program held the save: the loading then waits at it, and the way into the dungeon, a run carried home or a run given
/// up has made, paid or let go nothing.
bool run(LOADING_TYPE type, int step);
/// Whether the save was last written by an older version of the game than this one.
bool savedVersionIsOlder();

}  // namespace scene_steps
