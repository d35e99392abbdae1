#pragma once

#include <cstdint>

/// The one source of the time of day.
namespace engine::clock {

/// Since 1970, UTC.
std::int64_t nowSeconds();
std::int64_t nowMilliseconds();
std::int64_t nowMicroseconds();

/// From now on time stands at `seconds` and moves only by `advance`.
void useVirtualTime(std::int64_t seconds);
void useRealTime();
void advance(double seconds);

}  // namespace engine::clock
