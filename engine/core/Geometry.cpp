/*
 * Works out vector lengths, rectangle unions and overlaps, and 2D affine transforms. A transform
 * is built from its parts, chained by multiplication, undone by its inverse and applied to whole
 * rectangles.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float Vec2::length() const { return std::sqrt(x * x + y * y); }

Vec2 Vec2::normalized() const {
    const float size = length();
    return size > 0 ? *this / size : *this;
}

// An empty rectangle still counts by its origin: {5, 5, 1, 1} united with a default one gives {0,
// 0, 6, 6}.
Rect Rect::united(const Rect& other) const {
    const Vec2 low{std::min(minX(), other.minX()), std::min(minY(), other.minY())};
    return {low.x, low.y, std::max(maxX(), other.maxX()) - low.x, std::max(maxY(), other.maxY()) - low.y};
}

Rect Rect::intersection(const Rect& other) const {
    // Without this test, rectangles apart from each other would give a negative size. Ones that
    // merely touch pass it and give a zero width or height.
    if (!intersects(other)) return {};
    const Vec2 low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
    return {low.x, low.y, std::min(maxX(), other.maxX()) - low.x, std::min(maxY(), other.maxY()) - low.y};
}

Affine Affine::of(Vec2 translation, float degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, translation.x, translation.y};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, translation.x, translation.y};
}

Rect Affine::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin);
    const Vec2 across{a * rect.size.width, b * rect.size.width};
    const Vec2 up{c * rect.size.height, d * rect.size.height};
    // Edges that point left or down move the low corner. Turned 90 degrees clockwise, a 2 by 1
    // rectangle at the origin has edges (0, -2) and (1, 0), hence corner (0, -2) and size 1 by 2.
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Affine Affine::operator*(const Affine& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = -1e9f;
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
