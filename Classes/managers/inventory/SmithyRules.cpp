#include "managers/inventory/SmithyRules.h"

#include <algorithm>

#include "managers/inventory/EquipmentManager.h"

namespace smithy {
namespace {

constexpr int kLowestRate = 5;
constexpr int kLastLevelForGold = 5;
constexpr int kDearestRemodel = 140;

}  // namespace

int strengthenRate(const EquipmentData& target, const EquipmentData& material) {
    const int lead = material.level - target.level;
    const int fromLevels = lead * (lead < 1 ? 20 : 10);
    const int fromRarity = material.rare >= kRarityDarkGolden ? 120 : 100;
    return std::clamp(fromRarity + fromLevels - 5 * target.strengthen_level, kLowestRate, kCertain);
}

int mostBlessings(int baseRate, int held) {
    return std::max(1, std::min(held, (kCertain - baseRate) / kRatePerBlessing));
}

Price dungeonStrengthenPrice(const EquipmentData& target, TOLM_MODE mode) {
    const int next = target.strengthen_level + 1;
    if (target.isPetEquipment()) {
        Price price;
        price.amount = EquipmentManager::getPetStrengthenPrice(target.level, next, price.inGold);
        return price;
    }
    if (mode != TOLM_MODE_NORMAL) return {100 * target.level + 150 * next, true};
    if (next <= kLastLevelForGold) return {150 * target.level + 225 * next, true};
    return {20 * target.strengthen_level - 10, false};
}

Price remodelPrice(const EquipmentData& target, TOLM_MODE mode) {
    if (mode == TOLM_MODE_DREAM) return {30 * target.reform_num + 20 * target.level + 30, true};
    return {std::min(15 * target.reform_num + 50, kDearestRemodel), false};
}

int reformedAttributeCount(const EquipmentData& piece) {
    return static_cast<int>(
        std::ranges::count_if(piece.addAttrVec, [](const BaseData* block) { return block->reform; }));
}

int unlockPrice(const EquipmentData& piece) {
    const int base = 2 * piece.level + 20;
    const int reformed = reformedAttributeCount(piece);
    // An exclusive or, not a power: one, two and three reformed attributes cost 1, 3 and 2 times the base.
    return reformed < 2 ? base : base * ((reformed - 2) ^ 3);
}

}  // namespace smithy
