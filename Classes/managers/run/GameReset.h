#pragma once

#include <cstdint>

/// The reset of the whole game from the bag's settings, once a day at most: the save keeps only its root table, with
/// the account and its purchases, and what is owed (coupon spends not yet settled, goods not yet in the bag, answers
/// still awaited from a service), which the next game settles once; the next start makes a new hero.
namespace game_reset {

/// The day has turned since the last reset, by the server's clock.
bool allowed(std::int64_t lastReset, std::int64_t now);
/// Drops the tables of the game's state in one commit and puts the guides and hints back to a new game's. False when
/// the save could not keep it: then nothing has changed.
bool wipeSave(std::int64_t now);
/// What the game keeps outside the save for a player: his place on the game's server, the town's event, the mail
/// read and the web services' user.
void forgetOutside();

}  // namespace game_reset
