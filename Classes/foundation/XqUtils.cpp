/*
 * Draws random numbers, converts between tiles and positions, and turns points, rectangles and
 * lists into stored text and back. Writers and readers come in pairs that must agree on brackets,
 * commas and bars, as text written by one is parsed by the other. The readers go through the
 * splitting functions, which drop one empty part at the end, so an empty text reads back as an
 * empty list. Nothing here keeps state between calls.
 */
#include "foundation/XqUtils.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <numeric>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/SharedApi.h"
#include "foundation/SqlStatements.h"

using namespace engine;

namespace {

constexpr std::size_t kEllipsisBytes = 3;

// Truncates toward zero, so -1.5 is stored as -1; fractions are lost in the stored forms.
int whole(float number) { return static_cast<int>(number); }

// Drops the first and last characters without looking at what they are. A text under two
// characters has no parts, and neither has "()".
std::vector<std::string> bracketParts(std::string_view text) {
    if (text.size() < 2) return {};
    return XqUtils::split(text.substr(1, text.size() - 2), ',');
}

/// Missing numbers are 0.
template <std::size_t Count>
std::array<double, Count> numbersOf(const std::vector<std::string>& parts) {
    std::array<double, Count> numbers{};
    for (std::size_t i = 0; i < std::min(Count, parts.size()); ++i) numbers[i] = toDouble(parts[i]);
    return numbers;
}

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool isContinuationByte(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// Random numbers

int XqUtils::getRandomInt(int min, int max) { return max <= min ? min : random::between(min, max); }

// The pool is a copy, so erasing from it leaves the caller's list alone. Equal values at two
// positions can both be drawn, and a count beyond the pool's size returns the whole pool in random
// order.
std::vector<int> XqUtils::getRandomNums(std::vector<int> pool, int count) {
    std::vector<int> drawn;
    for (; count > 0 && !pool.empty(); --count) {
        const auto pick = pool.begin() + getRandomInt(0, static_cast<int>(pool.size()) - 1);
        drawn.push_back(*pick);
        pool.erase(pick);
    }
    return drawn;
}

std::vector<int> XqUtils::getRandomNums(int first, int end, int count) {
    // An end at or before the first gives an empty pool instead of a negative size; 3 and 6 give
    // 3, 4, 5.
    std::vector<int> pool(std::max(end - first, 0));
    std::iota(pool.begin(), pool.end(), first);
    return getRandomNums(std::move(pool), count);
}

Vec2 XqUtils::getRandomVec(const Rect& area) {
    // The far edge is excluded: from 10 to 15 the draw is 10 to 14. An area narrower than 1 yields
    // its near edge.
    const int x = getRandomInt(whole(area.minX()), whole(area.maxX() - 1));
    const int y = getRandomInt(whole(area.minY()), whole(area.maxY() - 1));
    return {x, y};
}

// Tiles

Vec2 XqUtils::convertCoordinateToPosition(Vec2 coordinate, Size tile) {
    // The half moves from the cell's corner to its centre: column 2 with tiles 32 wide gives 80.
    return {(coordinate.x + 0.5) * tile.width, (coordinate.y + 0.5) * tile.height};
}

Vec2 XqUtils::convertPositionToCoord(Vec2 position, Size tile) {
    // Rounds down rather than toward zero, so that a position just left of the origin falls in
    // cell -1 and not in cell 0.
    return {std::floor(position.x / tile.width), std::floor(position.y / tile.height)};
}

// Stored forms

std::string XqUtils::vec2String(Vec2 point) { return fmt::format("({},{})", whole(point.x), whole(point.y)); }

std::string XqUtils::rect2String(const Rect& rect) {
    return fmt::format("({},{},{},{})", whole(rect.origin.x), whole(rect.origin.y), whole(rect.size.width),
                       whole(rect.size.height));
}

// Every cell and goods is saved through here at each commit, so the text is put together by hand.
std::string XqUtils::intVecToString(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) {
        // A number's text is never empty, so an empty text means that this is the first number.
        if (!text.empty()) text += ',';
        text += std::to_string(number);
    }
    return text;
}

// Points are parted by a bar because each already holds a comma; stringToVec2Vector splits on the
// same bar.
std::string XqUtils::vec2VectorToString(const std::vector<Vec2>& points) {
    std::vector<std::string> parts;
    for (const Vec2 point : points) parts.push_back(vec2String(point));
    return combine(parts, '|');
}

std::string XqUtils::SQLSafeString(std::string_view text) { return sql::quote(text); }
std::string XqUtils::vec2StringForSQL(Vec2 point) { return SQLSafeString(vec2String(point)); }
std::string XqUtils::rect2StringForSQL(const Rect& rect) { return SQLSafeString(rect2String(rect)); }
std::string XqUtils::intVecToStringForSQL(const std::vector<int>& numbers) {
    return SQLSafeString(intVecToString(numbers));
}
std::string XqUtils::vec2VectorToStringForSQL(const std::vector<Vec2>& points) {
    return SQLSafeString(vec2VectorToString(points));
}

Vec2 XqUtils::stringToVec(std::string_view text) {
    const auto [x, y] = numbersOf<2>(bracketParts(text));
    return {x, y};
}

Size XqUtils::stringToSize(std::string_view text) {
    const auto [width, height] = numbersOf<2>(bracketParts(text));
    return {width, height};
}

Rect XqUtils::string2Rect(std::string_view text) {
    const std::vector<std::string> parts = bracketParts(text);
    // Tested before the numbers are filled in, as missing ones would become 0 and look like a real
    // rectangle at the origin. "(5)" does give (5, 0, 0, 0).
    if (parts.empty()) return {-1, -1, 0, 0};
    const auto [x, y, width, height] = numbersOf<4>(parts);
    return {x, y, width, height};
}

std::vector<int> XqUtils::stringToIntVec(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& part : split(text, ',')) numbers.push_back(toInt(part));
    return numbers;
}

std::vector<Vec2> XqUtils::stringToVec2Vector(std::string_view text) {
    std::vector<Vec2> points;
    for (const std::string& part : split(text, '|')) points.push_back(stringToVec(part));
    return points;
}

// Splitting and cutting

std::vector<std::string> XqUtils::split(std::string_view text, char separator) {
    std::vector<std::string> parts = splitString(text, {&separator, 1});
    // splitString returns at least one part, so there is a last one to look at. "1,2," gives two
    // parts, "1,2,," three with an empty third.
    if (parts.back().empty()) parts.pop_back();
    return parts;
}

// Appends to the caller's list without clearing it, and returns that same list.
std::vector<std::string>& XqUtils::split(std::string_view text, char separator, std::vector<std::string>& parts) {
    for (std::string& part : split(text, separator)) parts.push_back(std::move(part));
    return parts;
}

std::vector<std::string> XqUtils::splitString(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would be found at the start forever, so it leaves the text whole as a
    // single part.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::string XqUtils::combine(const std::vector<std::string>& parts, char separator) {
    return fmt::format("{}", fmt::join(parts, {&separator, 1}));
}

// Walks back to the first byte of a character and cuts before it. With a limit of 10 the search
// starts at byte 7, so at most 7 bytes stay and three more still fit. It does not ask whether the
// text needs cutting: a shorter one would lose its last character, so trimStringAsUTF8 checks the
// length first.
std::size_t XqUtils::findCutPosition(std::string_view text, std::size_t byteLimit) {
    if (byteLimit < kEllipsisBytes) return std::string::npos;
    for (std::size_t end = std::min(byteLimit - kEllipsisBytes + 1, text.size()); end > 0; --end) {
        if (!isContinuationByte(text[end - 1])) return end - 1;
    }
    return std::string::npos;
}

bool XqUtils::trimStringAsUTF8(std::string& text, std::size_t byteLimit) {
    if (text.size() < byteLimit || text.size() <= kEllipsisBytes) return false;
    const std::size_t cut = findCutPosition(text, byteLimit);
    // A limit under three bytes has no room for the ellipsis, and the text then stays as it was.
    if (cut == std::string::npos) return false;
    // The ellipsis is not added here; the true result tells the caller that the text was cut.
    text.resize(cut);
    return true;
}

// Dates

std::string XqUtils::getWeekNumberOfYear(const std::time_t* time) {
    char week[5];
    // The returned length bounds the string; the days before the year's first Monday are in week
    // "00".
    return {week, std::strftime(week, sizeof week, "%W", SharedApi::secondsToTm(*time))};
}

std::tm* XqUtils::getCurrentLocalTM() {
    std::tm* now = SharedApi::secondsToTm(clock::nowSeconds());
    logInfo("Current local time and date: {}", std::asctime(now));
    return now;
}
