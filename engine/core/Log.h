#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Standard error shows only errors until this is switched on. A sink gets every line either way.
void setVerboseLog(bool verbose);
/// Sends log lines to `sink` in place of standard error, and answers the sink it replaces.
LogSink setLogSink(LogSink sink);
void logLine(LogLevel level, std::string_view line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Outside text made safe for one log line: control characters, line ends included, become escapes such as \x1b,
/// so that a peer can neither steer the terminal nor forge lines of its own. Other bytes, UTF-8 too, pass as they are.
std::string printable(std::string_view text);

/// Records that something the game needed is not among the assets, e.g. ("picture", "door.png"). Logged once each.
void reportMissing(std::string_view kind, std::string_view name);
/// Everything reported so far, as "kind name"; forgets it.
std::vector<std::string> takeMissing();

}  // namespace engine
