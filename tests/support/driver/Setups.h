#pragma once

#include <optional>
#include <string>

class Driver;

/// States that a script needs and a save gets only after long play, set as the game itself would leave them.
namespace setups {

/// Why a setup could not be made; nothing when it was.
using Failure = std::optional<std::string>;

/// The diamonds become `amount`, through the currency's own door, which writes them as any change of them is written
/// and tells the screens.
Failure setDiamonds(int amount);

/// The town pond has had `count` catches today, as its daily count stores them.
Failure setTownCatches(int count);

/// On the dungeon screen: puts the floor event on a free cell beside the hero and steps into it, as meeting it on the
/// floor does, so that its dialogue opens.
Failure meetEvent(Driver& driver, int eventId);

}  // namespace setups
