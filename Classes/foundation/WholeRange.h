#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

/// Tables and saves can hold values near the ends of an int's range, and a sum or a factor would carry them past it.
/// These stop at the ends instead, or say that no int holds the value.
namespace whole {

inline constexpr double kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();

/// Truncated toward zero; what lies beyond the range stops at its end, and what is no number is 0.
inline int of(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(std::trunc(value), kLowest, kHighest));
}

/// The int that the value's whole part is, truncated toward zero; none when it lies beyond the range or is no number.
inline std::optional<int> exact(double value) {
    const double truncated = std::trunc(value);
    if (!(truncated >= kLowest && truncated <= kHighest)) return std::nullopt;
    return static_cast<int>(truncated);
}

/// The same for a wider whole number: none beyond the range.
constexpr std::optional<int> exact(std::int64_t value) {
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

/// A wider whole number, such as one that a save or a table holds, as an int.
constexpr int narrowed(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int sum(std::int64_t first, std::int64_t second) { return narrowed(first + second); }

constexpr int difference(std::int64_t first, std::int64_t second) { return narrowed(first - second); }

constexpr int product(int first, int second) { return narrowed(std::int64_t{first} * second); }

/// How far from 0: that of the lowest int stops at the largest.
constexpr int magnitude(std::int64_t value) { return narrowed(value < 0 ? -value : value); }

/// Adds to a running total, which stops at the ends.
constexpr void add(int& total, std::int64_t amount) { total = sum(total, amount); }

}  // namespace whole
