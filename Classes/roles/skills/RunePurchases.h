#pragma once

class RunesData;

/// Unlocking a skill's rune and raising its level, both paid with the rune score.
namespace rune_purchases {

/// A rune is raised no higher than this by a purchase, though the skills allow one level more.
inline constexpr int kTopLevel = 11;

/// `Unreadable`: the score could not be read from the save just now; the player has been told, and nothing is bought.
/// `NotSaved`: the save could not keep the purchase; `Held`: another program held the save as it was kept.
enum class [[nodiscard]] Outcome{Done, TopLevel, TooLittleScore, NotStored, NotSaved, Held, Unreadable};

/// The score that the rune screen shows: the run's in the dungeon, the normal mode's elsewhere.
int score();
/// Unlocks a locked rune, or raises an unlocked one by a level, for its unlock price. The score and the rune are kept
/// together or not at all: while only one of the game state and the skills writes at once, nothing is bought.
[[nodiscard]] Outcome buy(RunesData* rune);

}  // namespace rune_purchases
