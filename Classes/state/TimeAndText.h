#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The game state's helpers for times, texts and difficulty masks, which need nothing of the state. Part of
/// `GameController`; all of them are in GameControllerText.cpp.
class TimeAndText {
public:
    /// "01:02:05".
    static std::string transformationTimeString(int seconds);
    /// The two largest of days, hours and minutes, with their words.
    static std::string transformationTimeDHM(int seconds);
    /// "2020-01-31 12:00:00", read as local time.
    static std::int64_t standardToStamp(const std::string& date);
    /// Seconds left of the server's UTC day.
    static int calculationAfterWebTime();
    /// Whether `second` lies on a later local day than `first`.
    static bool judgeCrossDays(std::int64_t first, std::int64_t second);
    static std::string judge15DaysDes(std::int64_t start, std::int64_t now);
    static std::string ltos(std::int64_t value) { return std::to_string(value); }
    /// Cuts at every character of `delimiters` and drops the empty parts.
    static std::vector<std::string> split(const std::string& text, const std::string& delimiters);
    static std::string getNativityChannelID() { return "1"; }  ///< The game never calls it.
    /// Whether a mask of difficulties, bit 0 for the first, includes `difficulty`.
    static bool checkDifficultyOfEvent(int difficulty, int mask);
};
