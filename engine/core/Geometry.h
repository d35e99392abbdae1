#pragma once

#include <concepts>

namespace engine {

/// Any number type: coordinates are often computed from whole numbers.
template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto atX, Number auto atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const;
    float distance(Vec2 other) const { return (*this - other).length(); }
    /// The zero vector stays zero.
    Vec2 normalized() const;
};

/// Anchor points.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5}, kCentre{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
}  // namespace anchor

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(Number auto x, Number auto y, Number auto w, Number auto h) : origin(x, y), size(w, h) {}

    constexpr float minX() const { return origin.x; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }
    constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
    constexpr bool operator==(const Rect&) const = default;

    /// Edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
    Rect united(const Rect& other) const;
    /// Empty when the two do not meet.
    Rect intersection(const Rect& other) const;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise, then moves.
    static Affine of(Vec2 translation, float degrees = 0, Vec2 scale = {1, 1});

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright rectangle around the mapped corners.
    Rect apply(const Rect& rect) const;
    /// `outer * inner` applies `inner` first.
    Affine operator*(const Affine& inner) const;
    /// A transform that flattens space has no inverse; its answer maps everything far away.
    Affine inverse() const;
};

}  // namespace engine
