#include "map/model/FloorCodes.h"

#include <algorithm>

namespace {

constexpr FloorRange kStyleTestFloors{kFirstStyleTestFloor, kLastStyleTestFloor};

FloorRange ordinaryFloors(TOLM_MODE mode) {
    return {1, mode == TOLM_MODE_ENDLESS ? kLastEndlessFloor : kLastOrdinaryFloor};
}

FloorRange bossFloors(TOLM_MODE mode) {
    return {kBossFloorBase + 1, mode == TOLM_MODE_ENDLESS ? kBossFloorBase + 1 : kLastBossFloor};
}

FloorRange merchantFloors(TOLM_MODE mode) {
    return {kMerchantFloorBase + 1, mode == TOLM_MODE_ENDLESS ? kMerchantFloorBase : kLastMerchantFloor};
}

}  // namespace

LevelType levelTypeOf(int floor, TOLM_MODE mode) {
    if (ordinaryFloors(mode).contains(floor)) return LevelType::Ordinary;
    if (bossFloors(mode).contains(floor)) return LevelType::Boss;
    if (merchantFloors(mode).contains(floor)) return LevelType::Merchant;
    if (floor == kTavernFloor) return LevelType::Tavern;
    if (floor == kMonsterHallFloor || kStyleTestFloors.contains(floor)) return LevelType::Test;
    return LevelType::Invalid;
}

FloorRange floorGroupOf(int floor, TOLM_MODE mode) {
    switch (levelTypeOf(floor, mode)) {
        case LevelType::Ordinary: {
            const int before = (floor - 1) / kFloorsPerMerchant * kFloorsPerMerchant;
            return {before + 1, before + kFloorsPerMerchant};
        }
        case LevelType::Boss: return bossFloors(mode);
        case LevelType::Merchant: return merchantFloors(mode);
        case LevelType::Tavern:
        case LevelType::Test: return kStyleTestFloors.contains(floor) ? kStyleTestFloors : FloorRange{floor, floor};
        default: return {};
    }
}

int effectiveLevelOf(int floor, TOLM_MODE mode) {
    const int deepest = ordinaryFloors(mode).last;
    switch (levelTypeOf(floor, mode)) {
        case LevelType::Boss: return std::min((floor - kBossFloorBase) * kFloorsPerBoss, deepest);
        case LevelType::Merchant: return std::min((floor - kMerchantFloorBase) * kFloorsPerMerchant, deepest);
        default: return std::min(floor, deepest);
    }
}
