#pragma once

#include "foundation/GameModes.h"

// A floor number says what kind of floor it is: 1 to 100 are ordinary, 1000 + k is the k-th boss floor and
// 2000 + k the k-th merchant floor.
inline constexpr int kLastOrdinaryFloor = 100;
inline constexpr int kLastEndlessFloor = 5;
inline constexpr int kBossFloorBase = 1000;
inline constexpr int kLastBossFloor = 1005;
inline constexpr int kMerchantFloorBase = 2000;
inline constexpr int kLastMerchantFloor = 2010;
inline constexpr int kMonsterHallFloor = 9999;
inline constexpr int kFirstStyleTestFloor = 10000;
inline constexpr int kLastStyleTestFloor = 10004;
inline constexpr int kTavernFloor = 100000;

inline constexpr int kFloorsPerBoss = 20;
inline constexpr int kFloorsPerMerchant = 10;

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
