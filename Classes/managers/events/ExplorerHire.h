#pragma once

#include "foundation/GameModes.h"

/// The explorer whom an NPC of the dungeon offers for the rest of the run, at one of three levels.
namespace explorer_hire {

inline constexpr int kLevels = 3;

/// `Held`: another program held the save against the hire's commit, `NotSaved`: the device refused it; nothing changed.
enum class [[nodiscard]] Outcome{Hired, AlreadyHired, TooLittleGold, NotSaved, Held, Unreadable};

/// The gold of a level: (2 x the hero's level + 1) x the event difficulty x 25, 75 or 150; 0 for no level.
int cost(int level);
/// The gold that pays: the run's in the dungeon, the normal mode's elsewhere.
TOLM_MODE goldMode();
bool isHired();
/// One explorer a run: his level and the gold that pays him are written to the run's tables in one commit. While
/// another program holds the save nothing changes, the player is told so, and it answers Unreadable.
[[nodiscard]] Outcome hire(int level);

}  // namespace explorer_hire
