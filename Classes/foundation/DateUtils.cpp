/*
 * Derives each reading from one microsecond clock: seconds and milliseconds by division, and
 * calendar text and zone offset by turning whole seconds into a `std::tm`.
 */
#include "foundation/DateUtils.h"

#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/SharedApi.h"

double DateUtils::getSecond() { return static_cast<double>(engine::clock::nowMicroseconds()) / 1e6; }
double DateUtils::getMillSecond() { return static_cast<double>(engine::clock::nowMicroseconds()) / 1e3; }

std::string DateUtils::getCurrentTime(const std::string& strftimeFormat) {
    char buffer[128];
    const std::tm* now = SharedApi::secondsToTm(wholeSeconds());
    // `strftime` answers how many characters it wrote, 0 when they do not fit, so the string takes
    // no more than that.
    const std::string text(buffer, std::strftime(buffer, sizeof buffer, strftimeFormat.c_str(), now));
    engine::logInfo("CurrentTime {}", text);
    return text;
}

long long DateUtils::loggedSeconds() {
    const long long now = wholeSeconds();
    engine::logInfo("CurrentTime MillSecond {}", now);
    return now;
}

long DateUtils::utcOffsetSeconds() { return SharedApi::secondsToTm(wholeSeconds())->tm_gmtoff; }
