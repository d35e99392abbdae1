#pragma once

#include <string>

#include "foundation/GameModes.h"

/// What the cheat panel makes of the texts typed into its rows. A value that names nothing the game knows, or lies
/// outside what the game can hold, is left out rather than handed on.
namespace cheats {

/// The leading integer of a text, as C's `atoi` reads it: "12abc" is 12, "abc" is 0.
int typedNumber(const std::string& text);

/// A floor that a run can be sent to in that mode: an ordinary, boss or merchant floor.
bool isReachableFloor(int floor, TOLM_MODE mode);
/// The deepest difficulty that a mode offers.
int highestDifficulty(TOLM_MODE mode);
/// The modes that can be unlocked: normal and dream.
bool isUnlockableMode(int mode);

/// "10300;20310;" without the ids that are no equipment or item of that mode.
std::string knownGoods(const std::string& ids, TOLM_MODE mode);
/// "90010:10;90130:10;" without the entries that lack a count of at least 1 or name no item of that mode.
std::string countedItems(const std::string& entries, TOLM_MODE mode);
/// "2005:1;2019:1;" without the entries that lack a level or name no skill of the hero.
std::string knownSkills(const std::string& entries);

}  // namespace cheats
