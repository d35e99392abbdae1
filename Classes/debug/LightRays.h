#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

/// A wall of the light test scenes, or a ray from its start through its end.
struct Line {
    engine::Vec2 start;
    engine::Vec2 end;
};

/// The walls of the light test scenes as x, y of each end, two ends a wall; the heights still lack `kLightWallRise`.
extern const std::array<int, 100> kLightWallTable;
inline constexpr float kLightWallRise = 500;

/// a.x * b.y - a.y * b.x.
float getCross(engine::Vec2 a, engine::Vec2 b);

/// Where a ray, which has no far end, meets a wall, and how far along the ray that is in units of its direction.
/// The wall's two end points count as on it.
bool getIntersection(const Line& ray, const Line& wall, engine::Vec2& hit, float& distance);

/// Each point once, in the order first met.
std::vector<engine::Vec2> distinctPoints(const std::vector<engine::Vec2>& points);

/// The angles of the rays cast from the light: just either side of each point, in the points' order.
std::vector<float> rayAngles(const std::vector<engine::Vec2>& points, engine::Vec2 light);

/// The nearest wall that a ray from the light at this angle meets; on equal distances the earlier wall.
std::optional<engine::Vec2> nearestHit(engine::Vec2 light, float angle, const std::vector<Line>& walls);
