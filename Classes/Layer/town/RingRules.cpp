/*
 * Works out, without keeping any state, where the town's ring should rest, which way and how fast
 * to walk, and which building a drag or a guidepost means. A building has two resting angles, one
 * for each sign of the rotation: building 2 rests at -120 or at 240. Much of the code here deals
 * with the seam, where a whole turn meets 0.
 */
#include "Layer/town/RingRules.h"

#include <algorithm>
#include <cmath>

#include "Layer/town/TownsRootLayer.h"
#include "engine/scene/Director.h"
#include "foundation/Text.h"

namespace ring {

namespace {

constexpr int kCount = TownsRootLayer::kBuildingCount;
constexpr float kTurn = 360;
constexpr float kFlickDegrees = 10;
constexpr float kArrivedDegrees = 0.5f;

}  // namespace

engine::Vec2 home() { return {engine::windowCentre().x, -450}; }

float wrapped(float angle) { return std::fmod(angle, kTurn); }

float restingAngle(TOWNS_BUILDING building, float rotation) {
    const float angle = -kStep * static_cast<int>(building);
    return rotation < 0 ? angle : wrapped(kTurn + angle);
}

float springTarget(TOWNS_BUILDING building, TOWNS_BUILDING previous, float rotation) {
    const TOWNS_BUILDING beforeSeam = rotation < 0 ? TOWNS_BUILDING::Crack : TOWNS_BUILDING::Shop;
    // Coming from -300, the gate is 60 degrees away at -360 but 300 away at 0, so a whole turn is
    // returned instead of 0.
    if (building == TOWNS_BUILDING::Gate && (previous == beforeSeam || std::abs(rotation) > 350))
        return rotation < 0 ? -kTurn : kTurn;
    return restingAngle(building, rotation);
}

TOWNS_BUILDING buildingOnRelease(TOWNS_BUILDING current, float rotation, float dragAngle, bool wasQuick) {
    // A rotation of 250 means 110 turned, and (110 + 30) / 60 truncates to building 2. A rotation
    // of 10 gives index 6, a whole turn, which the modulo below folds back to 0.
    const float turned = rotation > 0 ? kTurn - rotation : -rotation;
    int index = static_cast<int>((turned + kStep / 2.0f) / kStep);
    if (wasQuick && std::abs(dragAngle) > kFlickDegrees) index = static_cast<int>(current) + (dragAngle > 0 ? -1 : 1);
    return TOWNS_BUILDING{(index + kCount) % kCount};
}

Heading compareDegree(float current, float target) {
    const float gap = std::abs(current - target);
    if (gap <= kArrivedDegrees || gap >= kTurn - kArrivedDegrees) return Heading::Arrived;
    // Compares the target with its copies one turn above and below: from 350 to 0 the copy at 360
    // is only 10 away, so the heading is Right. An exact half turn ends as Left.
    const float above = std::abs(target + kTurn - current), below = std::abs(target - kTurn - current);
    float nearest = target - kTurn;
    if (gap < above && gap < below) {
        nearest = target;
    } else if (above < below && above < gap) {
        nearest = target + kTurn;
    }
    return nearest > current ? Heading::Right : Heading::Left;
}

float getRunTimeScale(float from, float to, float degreesPerUnit) {
    return std::clamp(std::abs(from - to) / degreesPerUnit, 0.85f, 1.85f);
}

float getDistance(float first, float second) {
    const float gap = std::abs(first - second);
    // 350 and 10 differ by 340, which becomes 20.
    return gap > 100 ? kTurn - gap : gap;
}

std::optional<Guidepost> guidepostFor(const std::vector<std::string>& entries, TOWNS_BUILDING current) {
    std::optional<Guidepost> nearest;
    int shortest = kCount;
    for (const std::string& entry : entries) {
        const int behind = static_cast<int>(current) - toInt(entry);
        const int distance = std::min(std::abs(behind), kCount - std::abs(behind));
        // Of two entries equally far away, the earlier one stays.
        if (behind == 0 || distance >= shortest) continue;
        shortest = distance;
        const std::size_t bar = entry.find('|');
        // Right stands for one or two steps ahead, counted directly (-1, -2) or across the seam
        // (above 3); a building straight opposite gets left.
        nearest = {behind == -1 || behind == -2 || behind > 3, bar == std::string::npos ? "" : entry.substr(bar + 1)};
    }
    return nearest;
}

}  // namespace ring
