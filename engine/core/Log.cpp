/*
 * Sends each log line either to the installed sink or to standard error, and keeps a set of
 * missing assets so that a repeated report is logged once.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <set>
#include <utility>

namespace engine {
namespace {

LogSink currentSink;
bool showsInfo = false;
std::set<std::string> missing;

}  // namespace

void setVerboseLog(bool verbose) { showsInfo = verbose; }

LogSink setLogSink(LogSink sink) { return std::exchange(currentSink, std::move(sink)); }

void logLine(LogLevel level, std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    // The sink gets the bare line and its level; the "error: " prefix and the closing line end
    // belong to standard error alone.
    if (currentSink) return currentSink(level, line);
    if (level == LogLevel::Info && !showsInfo) return;
    // Not fmt::print: that throws when the disk under the log is full.
    std::fputs(fmt::format("{}{}\n", level == LogLevel::Error ? "error: " : "", line).c_str(), stderr);
}

std::string printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char letter : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the test for
        // codes below 0x20, so the comparison needs the unsigned value.
        const auto code = static_cast<unsigned char>(letter);
        if (letter == '\n') {
            shown += "\\n";
        } else if (code < 0x20 || code == 0x7f) {
            shown += fmt::format("\\x{:02x}", code);
        } else {
            shown += letter;
        }
    }
    return shown;
}

void reportMissing(std::string_view kind, std::string_view name) {
    const auto [entry, isNew] = missing.insert(fmt::format("{} {}", kind, name));
    if (isNew) logError("missing {}", *entry);
}

std::vector<std::string> takeMissing() {
    // Once the set is emptied, a name reported again is logged again. The answer comes out sorted,
    // as the set holds it.
    const auto taken = std::exchange(missing, {});
    return {taken.begin(), taken.end()};
}

}  // namespace engine
