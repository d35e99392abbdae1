#pragma once

#include "roles/hero/HeroTypes.h"

/// What a change of the hero's face costs, at the barber's of the shop building.
namespace face_change {

/// A change costs one barber's token of the bag, when it holds one, or else this many diamonds.
inline constexpr int kToken = 90321;
inline constexpr int kDiamondPrice = 300;

/// Whether the bag of the chosen mode holds a token, which pays in place of the diamonds.
bool tokenHeld();

enum class [[nodiscard]] Outcome{
    ChangedForToken,
    ChangedForDiamonds,
    TooFewDiamonds,  ///< no token and too few diamonds; nothing is taken
    NotSaved,        ///< the save kept neither the price nor the face; memory is read back from it
    Held,            ///< the same, as another program held the save when it was kept
    Unreadable,      ///< the save could not be read just now, which the player was told; nothing is taken
};
/// Takes the price of a change, a token when one is held or else the diamonds, and stores `face` as the hero's, in
/// one commit.
[[nodiscard]] Outcome change(const FaceModel& face);

}  // namespace face_change
