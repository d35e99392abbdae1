#pragma once

/// What a change of the hero's face costs, at the barber's of the shop building.
namespace face_change {

/// A change costs one barber's token of the bag, when it holds one, or else this many diamonds.
inline constexpr int kToken = 90321;
inline constexpr int kDiamondPrice = 300;

/// Whether the bag of the chosen mode holds a token, which pays in place of the diamonds.
bool tokenHeld();

enum class Paid { WithToken, WithDiamonds, TooFewDiamonds };
/// Pays for one change: a token when one is held, else the diamonds when there are enough, else nothing.
Paid pay();

}  // namespace face_change
