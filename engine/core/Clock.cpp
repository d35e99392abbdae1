/*
 * Answers the time in whole seconds, milliseconds or microseconds by dividing down one reading,
 * taken from the system clock or, in virtual time, from a shared atomic count.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine::clock {
namespace {

constexpr std::int64_t kRealTime = -1;
std::atomic<std::int64_t> virtualMicroseconds = kRealTime;

}  // namespace

std::int64_t nowSeconds() { return nowMilliseconds() / 1000; }

std::int64_t nowMilliseconds() { return nowMicroseconds() / 1000; }

std::int64_t nowMicroseconds() {
    using namespace std::chrono;
    if (const std::int64_t now = virtualMicroseconds; now != kRealTime) return now;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void useVirtualTime(std::int64_t seconds) { virtualMicroseconds = seconds * 1'000'000; }
void useRealTime() { virtualMicroseconds = kRealTime; }

void advance(double seconds) {
    // Rounds to whole microseconds, so 0.0166667 adds 16667; in real time the call does nothing.
    if (virtualMicroseconds != kRealTime) virtualMicroseconds += std::llround(seconds * 1e6);
}

}  // namespace engine::clock
