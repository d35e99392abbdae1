#pragma once

#include "foundation/FloorNumbers.h"
#include "foundation/GameModes.h"

enum class LevelType { Invalid = -1, Ordinary, Boss, Merchant, Tavern, Test };

constexpr bool isBossFloor(int floor) { return floor >= kBossFloorBase && floor < kMerchantFloorBase; }
constexpr bool isMerchantFloor(int floor) { return floor >= kMerchantFloorBase && floor < 2 * kMerchantFloorBase; }
/// The ordinary floor that a boss or merchant floor counts as.
constexpr int ordinaryFloorOf(int floor) {
    if (isBossFloor(floor)) return kFloorsPerBoss * (floor - kBossFloorBase);
    if (!isMerchantFloor(floor)) return floor;
    return floor == kMerchantFloorBase + 1 ? 1 : kFloorsPerMerchant * (floor - kMerchantFloorBase - 1);
}

/// Floor numbers, both ends included.
struct FloorRange {
    int first = 0;
    int last = 0;

    bool contains(int floor) const { return floor >= first && floor <= last; }
    bool operator==(const FloorRange&) const = default;
};

LevelType levelTypeOf(int floor, TOLM_MODE mode);

/// The floors whose settings are prepared and saved together with this one; (0, 0) for an invalid floor.
FloorRange floorGroupOf(int floor, TOLM_MODE mode);

/// The ordinary floor that a floor number counts as.
int effectiveLevelOf(int floor, TOLM_MODE mode);
