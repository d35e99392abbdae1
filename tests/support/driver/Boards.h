#pragma once

#include <string_view>

class Driver;

/// Puts one of the online leaderboards over the running scene, which nothing in the game opens: "leaderboard" or
/// "dream leaderboard". False for another name or when no scene runs.
[[nodiscard]] bool openOnlineBoard(Driver& driver, std::string_view board);
