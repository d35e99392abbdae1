#pragma once

#include <cstdint>

#include "foundation/Sql.h"

/// The reset of the whole game from the bag's settings, once a day at most: the save keeps only its root table, with
/// the account and its purchases, and what is owed (coupon spends not yet settled, goods not yet in the bag, answers
/// still awaited from a service), which the next game settles once; the next start makes a new hero.
namespace game_reset {

/// The day has turned since the last reset, by the server's clock.
bool allowed(std::int64_t lastReset, std::int64_t now);
/// Drops the tables of the game's state in one commit and puts the settings outside the save back to a new game's
/// (the guides, the hints, the town's event and the web services' user) in one write. Answers the save's commit: when
/// it was not kept, nothing has changed. A kill leaves the next start the old game or the new one, with its settings.
sql::Commit wipeSave(std::int64_t now);
/// At a start, before the settings are read: ends the reset that a kill cut short as the save's commit ended it.
void finishAtStart();
/// What the game keeps outside the save and the settings for a player: his place on the game's server and the mail
/// read.
void forgetOutside();

}  // namespace game_reset
