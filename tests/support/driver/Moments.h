#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Moments and spans of time as a script writes them. All moments are UTC.
namespace moments {

/// "2024-06-01", "2024-06-01 09:30", "2024-06-01T09:30:15" or the same ending in "Z"; seconds since 1970.
std::optional<std::int64_t> parseMoment(std::string_view text);

/// One or more counts with units, largest first or not: "90s", "15m", "2h", "3d", "1w", "1d12h". Plain seconds
/// ("45") too. Never negative.
std::optional<std::int64_t> parseSpan(std::string_view text);

/// "Mon 2024-05-06 12:00:00 UTC".
std::string describe(std::int64_t seconds);

}  // namespace moments
