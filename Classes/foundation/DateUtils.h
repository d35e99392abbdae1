#pragma once

#include <string>

/// The device's wall clock.
class DateUtils {
public:
    DateUtils() = delete;

    static double getSecond();
    static double getMillSecond();
    static long long wholeSeconds() { return static_cast<long long>(getSecond()); }
    static std::string getCurrentTime(const std::string& strftimeFormat);  ///< local time
};
