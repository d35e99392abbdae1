#pragma once

#include "foundation/GameModes.h"

class Driver;

/// Takes a game that has just been launched on a new save to the town, as a player far into it: every guide step seen,
/// every mode, difficulty and feature open, a seasoned hero, money, and a full bag and warehouse of all kinds of goods.
/// False when the title or the town does not come.
[[nodiscard]] bool startAsVeteran(Driver& driver);

/// Goes from the town straight to a floor of a mode, free of charge; from the dungeon, by way of the town, where the
/// run under way comes back with its gains as by the portal. False when the dungeon does not come.
[[nodiscard]] bool descend(Driver& driver, TOLM_MODE mode, int floor);
