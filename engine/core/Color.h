/*
 * Stores a colour as four bytes, opaque white by default, with compile-time helpers that change
 * its alpha or multiply two colours, and named constants built from it.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color() = default;
    // The casts keep just the low eight bits, so 256 becomes 0 and -1 becomes 255; callers keep
    // components within 0 to 255.
    constexpr Color(int red, int green, int blue, int alpha = 255)
        : r(static_cast<std::uint8_t>(red)),
          g(static_cast<std::uint8_t>(green)),
          b(static_cast<std::uint8_t>(blue)),
          a(static_cast<std::uint8_t>(alpha)) {}

    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
    /// Tints one colour by another.
    constexpr Color operator*(Color o) const { return {r * o.r / 255, g * o.g / 255, b * o.b / 255, a * o.a / 255}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color kWhite{255, 255, 255}, kBlack{0, 0, 0}, kGray{166, 166, 166}, kClear{0, 0, 0, 0};
inline constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0}, kOrange{255, 127, 0}, kMagenta{255, 0, 255};
}  // namespace colors

}  // namespace engine
