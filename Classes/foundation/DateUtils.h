#pragma once

#include <string>

/// The device's wall clock.
class DateUtils {
public:
    DateUtils() = delete;

    static double getSecond();
    static double getMillSecond();  ///< The game never calls it.
    static long long wholeSeconds() { return static_cast<long long>(getSecond()); }
    static std::string getCurrentTime(const std::string& strftimeFormat);  ///< local time. The game never calls it.
    /// Whole seconds, written to the log as the web services' time-keeping does.
    static long long loggedSeconds();
    /// Of the device's zone at the moment, summer time included: 28800 at UTC+8.
    static long utcOffsetSeconds();
};
