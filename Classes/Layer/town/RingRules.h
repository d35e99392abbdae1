#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

enum class TOWNS_BUILDING;

/// The geometry of the town's ring. Angles are degrees, clockwise; building k is in front at a rotation of -60k.
namespace ring {

inline constexpr int kStep = 60;

/// Where the ring's centre lies outside of close-ups.
engine::Vec2 home();
/// Takes whole turns off an angle and keeps its sign.
float wrapped(float angle);
/// The rotation that puts a building in front, with the sign that `rotation` has.
float restingAngle(TOWNS_BUILDING building, float rotation);
/// The same, but the gate is reached across the seam where that is the short way.
float springTarget(TOWNS_BUILDING building, TOWNS_BUILDING previous, float rotation);
/// The neighbour after a flick, otherwise the nearest.
TOWNS_BUILDING buildingOnRelease(TOWNS_BUILDING current, float rotation, float dragAngle, bool wasQuick);

enum class Heading { Right = 0, Arrived = 1, Left = 2 };

/// The shorter way from one angle to another.
Heading compareDegree(float current, float target);
/// How fast to walk with so far to go.
float getRunTimeScale(float from, float to, float degreesPerUnit);
/// Between two angles that are either close or on both sides of the seam.
float getDistance(float first, float second);

struct Guidepost {
    bool pointsRight = false;
    std::string state;
};

/// Points to the nearest of the entries "building|state" that is not the building in front.
std::optional<Guidepost> guidepostFor(const std::vector<std::string>& entries, TOWNS_BUILDING current);

}  // namespace ring
