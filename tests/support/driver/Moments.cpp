/*
 * Turns written dates and spans into seconds, and a time back into text. Both parsers eat a
 * `string_view` from the front and give up with `nullopt` as soon as a piece cannot be read, so a
 * caller gets a whole reading or none. The limits on years and spans keep the sums well within 64
 * bits.
 */
#include "tests/support/driver/Moments.h"

#include <fmt/chrono.h>

#include <charconv>
#include <chrono>
#include <ctime>

namespace moments {
namespace {

/// A century either side of the game's own years is room enough, and keeps every sum far from overflowing.
constexpr int kEarliestYear = 1970, kLatestYear = 2199;
// This is 3,162,240,000 seconds, more than a 32-bit int holds, so the product starts from a 64-bit
// 100.
constexpr std::int64_t kLongestSpan = std::int64_t{100} * 366 * 24 * 3600;

/// Reads exactly `digits` digits at the front of `text`, and drops them.
std::optional<int> takeNumber(std::string_view& text, std::size_t digits) {
    if (text.size() < digits) return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + digits, number);
    // `from_chars` stops without an error at the first character that is no digit, so the end is
    // checked too: "5-" read as two digits gives 5 but is refused.
    if (error != std::errc() || end != text.data() + digits) return std::nullopt;
    text.remove_prefix(digits);
    return number;
}

bool takeChar(std::string_view& text, std::string_view oneOf) {
    // On a mismatch the text stays as it was, which lets callers probe for optional parts.
    if (text.empty() || oneOf.find(text.front()) == oneOf.npos) return false;
    text.remove_prefix(1);
    return true;
}

std::optional<std::int64_t> secondsPer(char unit) {
    switch (unit) {
        case 's': return 1;
        case 'm': return 60;
        case 'h': return 3600;
        case 'd': return 24 * 3600;
        case 'w': return 7 * 24 * 3600;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<std::int64_t> parseMoment(std::string_view text) {
    using namespace std::chrono;
    const std::optional<int> year = takeNumber(text, 4);
    if (!year || !takeChar(text, "-")) return std::nullopt;
    const std::optional<int> month = takeNumber(text, 2);
    if (!month || !takeChar(text, "-")) return std::nullopt;
    const std::optional<int> day = takeNumber(text, 2);
    if (!day) return std::nullopt;

    int hour = 0, minute = 0, second = 0;
    if (takeChar(text, " T")) {
        const std::optional<int> hours = takeNumber(text, 2);
        if (!hours || !takeChar(text, ":")) return std::nullopt;
        const std::optional<int> minutes = takeNumber(text, 2);
        if (!minutes) return std::nullopt;
        // Starts at 0 so that a time without seconds passes; it becomes empty only when a colon
        // has no number after it.
        std::optional<int> seconds = 0;
        if (takeChar(text, ":")) seconds = takeNumber(text, 2);
        if (!seconds) return std::nullopt;
        hour = *hours, minute = *minutes, second = *seconds;
    }
    takeChar(text, "Z");
    const year_month_day date{std::chrono::year(*year), std::chrono::month(*month), std::chrono::day(*day)};
    // `ok` refuses days that the calendar lacks, such as 2023-02-29, and text left over spoils the
    // whole moment.
    if (!text.empty() || !date.ok() || *year < kEarliestYear || *year > kLatestYear || hour > 23 || minute > 59 ||
        second > 59)
        return std::nullopt;
    // Dividing by `1s` turns the days into a count of seconds: "2024-05-06 12:00" is 19,849 days
    // or 1,714,953,600 seconds, plus 43,200, which makes 1,714,996,800.
    return sys_days(date).time_since_epoch() / 1s + hour * 3600 + minute * 60 + second;
}

std::optional<std::int64_t> parseSpan(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::int64_t total = 0;
    while (!text.empty()) {
        std::int64_t count = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
        if (error != std::errc() || count < 0 || count > kLongestSpan) return std::nullopt;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        // A count with nothing after it is in seconds, so "45" gives 45 and "1m30" gives 90.
        std::optional<std::int64_t> unit = 1;
        if (!text.empty()) {
            unit = secondsPer(text.front());
            text.remove_prefix(1);
        }
        // Dividing the limit first means the product below cannot overflow; weeks, for example,
        // stop at 5228.
        if (!unit || count > kLongestSpan / *unit) return std::nullopt;
        // "1d12h" adds 86,400 and 43,200 to make 129,600. A unit may come more than once.
        total += count * *unit;
        if (total > kLongestSpan) return std::nullopt;
    }
    return total;
}

std::string describe(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm fields{};
    // Broken down as UTC, so the text does not depend on the machine's time zone.
    gmtime_r(&time, &fields);
    return fmt::format("{:%a %Y-%m-%d %H:%M:%S} UTC", fields);
}

}  // namespace moments
