#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

class Driver;
class MonsterBase;

/// States that a script needs and a save gets only after long play, set as the game itself would leave them.
namespace setups {

/// Why a setup could not be made; nothing when it was.
using Failure = std::optional<std::string>;

/// The diamonds become `amount`, through the currency's own door, which writes them as any change of them is written
/// and tells the screens.
Failure setDiamonds(int amount);

/// The coupons that the web service keeps for the player become `count`: the service is asked for the balance and
/// then changes it under an order of its own, as a purchase or a spend changes it, and the screens are told.
Failure setCoupons(Driver& driver, int count);

/// The town pond has had `count` catches today, as its daily count stores them.
Failure setTownCatches(int count);

/// On the dungeon screen: puts the floor event on a free cell beside the hero and steps into it, as meeting it on the
/// floor does, so that its dialogue opens.
Failure meetEvent(Driver& driver, int eventId);

/// On the dungeon screen of the normal mode: puts the relic that the floor's boss leaves behind, with the floor and
/// difficulty of its offer, on two free cells beside the hero, and steps into it, so that its choice opens.
Failure meetRelic(Driver& driver);
/// On the dungeon screen: puts the chest that opens for diamonds on a free cell beside the hero and steps into it, so
/// that it asks for its price.
Failure meetPaidChest(Driver& driver);
/// On the dungeon screen: puts a box that may hold the wings on a free cell beside the hero and steps into it, so that
/// it opens.
Failure meetWingsBox(Driver& driver);
/// On the dungeon screen: puts the merchant's stall on two free cells beside the hero and steps into it, so that his
/// shop opens.
Failure meetMerchant(Driver& driver);
/// On the dungeon screen: puts the explorer on a free cell beside the hero, as a beaten event monster leaves him, and
/// steps into him, so that his hire opens.
Failure meetExplorer(Driver& driver);
/// On the dungeon screen: puts the enchanter on a free cell beside the hero, as an event's outcome leaves him, and
/// steps into him, so that his enchantment desk opens.
Failure meetEnchanter(Driver& driver);
/// On the dungeon screen: puts the NPC of the golden touch on a free cell beside the hero, as a floor places him, and
/// steps into him, so that his screen opens.
Failure meetGoldenToucher(Driver& driver);

/// A monster on the cell that no hero survives, whose blows are ten times his health.
MonsterBase* putUnbeatableFoe(engine::Vec2 cell);
/// On the dungeon screen: the hero steps into a foe that he cannot beat, on a free cell beside him, and fights until
/// he falls, going on past the guide that a new player's first fight shows.
Failure fall(Driver& driver);

}  // namespace setups
