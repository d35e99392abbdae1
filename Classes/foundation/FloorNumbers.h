#pragma once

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
