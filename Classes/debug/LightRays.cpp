/*
 * Holds the geometry for casting light against walls. Corner points, each taken once, become pairs
 * of ray angles around the light, and each angle is then followed to the closest wall it meets.
 * The functions share no state, and the angles come out unsorted, in the order of the points.
 */
#include "debug/LightRays.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

// clang-format off
const std::array<int, 100> kLightWallTable{
    0, 360, 840, 360,   840, 360, 840, 0,   840, 0, 0, 0,   0, 0, 0, 360,
    100, 210, 120, 310,   120, 310, 200, 280,   200, 280, 140, 150,   140, 150, 100, 210,
    100, 160, 120, 110,   120, 110, 60, 60,   60, 60, 100, 160,
    200, 100, 220, 210,   220, 210, 300, 160,   300, 160, 350, 40,   350, 40, 200, 100,
    540, 300, 560, 320,   560, 320, 570, 290,   570, 290, 540, 300,
    650, 170, 760, 190,   760, 190, 740, 90,   740, 90, 630, 70,   630, 70, 650, 170,
    600, 265, 780, 310,   780, 310, 680, 210,   680, 210, 600, 265};
// clang-format on

namespace {

/// How far to either side of a wall's end the rays pass, so that they graze it and reach what lies behind.
constexpr float kGrazing = 0.0001f;

}  // namespace

float getCross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Solves p + d * t = a + along * u, where t runs along the ray and u from 0 to 1 along the wall.
// For a ray from (0,0) through (1,0) and a wall from (5,-5) to (5,5), den is 10, u is 0.5 and t is
// 5, so the hit is (5,0). On false, hit and distance are left untouched.
bool getIntersection(const Line& ray, const Line& wall, Vec2& hit, float& distance) {
    const Vec2 p = ray.start, d = ray.end - ray.start;
    const Vec2 a = wall.start, along = wall.end - wall.start;
    const float den = d.x * along.y - d.y * along.x;
    // Parallel lines have no single crossing, so a wall lying along the ray counts as missed; so
    // does a wall of no length.
    if (den == 0) return false;
    const float u = (d.x * (p.y - a.y) - d.y * (p.x - a.x)) / den;
    if (u > 1) return false;
    const float t = (along.x * (p.y - a.y) - along.y * (p.x - a.x)) / den;
    if (t < 0 || u < 0) return false;
    hit = p + d * t;
    distance = t;
    return true;
}

std::vector<Vec2> distinctPoints(const std::vector<Vec2>& points) {
    std::vector<Vec2> distinct;
    for (const Vec2 point : points)
        if (std::find(distinct.begin(), distinct.end(), point) == distinct.end()) distinct.push_back(point);
    return distinct;
}

std::vector<float> rayAngles(const std::vector<Vec2>& points, Vec2 light) {
    std::vector<float> angles;
    for (const Vec2 point : points) {
        const float angle = std::atan2(point.y - light.y, point.x - light.x);
        // The offset is in radians: at a distance of 500 the two rays pass about 0.05 to either
        // side of the point.
        angles.push_back(angle - kGrazing);
        angles.push_back(angle + kGrazing);
    }
    return angles;
}

std::optional<Vec2> nearestHit(Vec2 light, float angle, const std::vector<Line>& walls) {
    // The direction has length 1, so the distances are in scene units and can be compared between
    // walls.
    const Line ray{light, light + Vec2(std::cos(angle), std::sin(angle))};
    std::optional<Vec2> nearest;
    float nearestDistance = 0;
    for (const Line& wall : walls) {
        Vec2 hit;
        float distance = 0;
        if (!getIntersection(ray, wall, hit, distance)) continue;
        // The strict comparison keeps the earlier wall on a tie. With no hit at all the result
        // stays empty.
        if (!nearest || distance < nearestDistance) {
            nearest = hit;
            nearestDistance = distance;
        }
    }
    return nearest;
}
