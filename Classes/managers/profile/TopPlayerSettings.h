#pragma once

#include <string>
#include <vector>

#include "foundation/Setting.h"

/// How many top players the cloud path keeps in the settings, and the game user id and nick name of each, under its
/// place counted from 1.
inline constexpr Setting<int> kTopPlayerCount{"TopPlayerCount"};
inline constexpr SettingFamily<std::string> kTopPlayerGameUserIds{"TopPlayerGameUserId"};
inline constexpr SettingFamily<std::string> kTopPlayerNickNames{"TopPlayerNickName"};

/// When the own player was last sent up and the top players last fetched, in seconds.
inline constexpr Setting<int> kLastPlayerUpload{"prevSaveCurrentPlayerTime"};
inline constexpr Setting<int> kLastTopPlayersRetrieval{"prevRetrieveTopPlayersTime"};

/// The game user ids and nick names of the top players that the cloud path keeps in the settings, in their order.
struct TopPlayerEntries {
    std::vector<std::string> ids;
    std::vector<std::string> nickNames;
};
TopPlayerEntries storedTopPlayerEntries();
