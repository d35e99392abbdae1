#pragma once

#include <string>

class GamePlayer;

namespace profile_json {

/// The cloud's player record: the shared members, the account's identity and the pieces of both its lists.
std::string cloudRecord(const GamePlayer& player);
void readCloudRecord(GamePlayer& player, const std::string& text);

}  // namespace profile_json
