#pragma once

#include "foundation/GameModes.h"

class EquipmentData;

/// The chances and prices of strengthening and remodelling. Rates are percentages.
namespace smithy {

inline constexpr int kCertain = 100;
inline constexpr int kRatePerBlessing = 5;
inline constexpr int kRemodelPropId = 90323;
inline constexpr int kDiamondsPerProp = 50;

/// In the dungeon, what is not paid in gold is paid in diamonds.
struct Price {
    int amount = 0;
    bool inGold = false;

    bool operator==(const Price&) const = default;
};

/// Before blessings.
int strengthenRate(const EquipmentData& target, const EquipmentData& material);
/// How many blessings it takes to come as close to certainty as they can; always at least one.
int mostBlessings(int baseRate, int held);

Price dungeonStrengthenPrice(const EquipmentData& target, TOLM_MODE mode);
Price remodelPrice(const EquipmentData& target, TOLM_MODE mode);

int reformedAttributeCount(const EquipmentData& piece);
/// The hammers that free one more attribute for remodelling.
int unlockPrice(const EquipmentData& piece);

}  // namespace smithy
