/*
 * Computes the chances and prices of the smithy from the pieces handed in, and changes nothing
 * itself. A rate from `strengthenRate` is the base that `mostBlessings` fills up towards
 * `kCertain`. The price functions choose the currency along with the amount, by mode, strengthen
 * level or kind of piece.
 */
#include "managers/inventory/SmithyRules.h"

#include <algorithm>

#include "foundation/WholeRange.h"
#include "managers/inventory/EquipmentManager.h"

namespace smithy {
namespace {

constexpr int kLowestRate = 5;
constexpr int kLastLevelForGold = 5;
constexpr int kDearestRemodel = 140;

}  // namespace

int strengthenRate(const EquipmentData& target, const EquipmentData& material) {
    const int lead = whole::difference(material.level, target.level);
    // A material of the same or a lower level loses 20 points per level, a higher one gains 10.
    // Two levels below a target strengthened 3 times, a common material gives 100 - 40 - 15 = 45.
    const int fromLevels = whole::product(lead, lead < 1 ? 20 : 10);
    const int fromRarity = material.rare >= kRarityDarkGolden ? 120 : 100;
    const int rate = whole::difference(whole::sum(fromRarity, fromLevels), whole::product(5, target.strengthen_level));
    return std::clamp(rate, kLowestRate, kCertain);
}

int mostBlessings(int baseRate, int held) {
    // The division rounds down, so the blessings stop short of certainty: a base of 83 takes 3 and
    // reaches 98.
    return std::max(1, std::min(held, (kCertain - baseRate) / kRatePerBlessing));
}

Price dungeonStrengthenPrice(const EquipmentData& target, TOLM_MODE mode) {
    const int next = whole::sum(target.strengthen_level, 1);
    if (target.isPetEquipment()) {
        Price price;
        price.amount = EquipmentManager::getPetStrengthenPrice(target.level, next, price.inGold);
        return price;
    }
    if (mode != TOLM_MODE_NORMAL)
        return {whole::sum(whole::product(100, target.level), whole::product(150, next)), true};
    if (next <= kLastLevelForGold)
        return {whole::sum(whole::product(150, target.level), whole::product(225, next)), true};
    // Counts from the present level, not the next: going from 5 to 6 costs 20 * 5 - 10 = 90.
    return {whole::difference(whole::product(20, target.strengthen_level), 10), false};
}

Price remodelPrice(const EquipmentData& target, TOLM_MODE mode) {
    if (mode == TOLM_MODE_DREAM)
        return {whole::sum(whole::sum(whole::product(30, target.reform_num), whole::product(20, target.level)), 30),
                true};
    // The cap is reached at six reforms, 15 * 6 + 50 = 140, and the price stays there.
    return {std::min(whole::sum(whole::product(15, target.reform_num), 50), kDearestRemodel), false};
}

int reformedAttributeCount(const EquipmentData& piece) {
    return static_cast<int>(
        std::ranges::count_if(piece.addAttrVec, [](const BaseData* block) { return block->reform; }));
}

int unlockPrice(const EquipmentData& piece) {
    // At level 10 the base is 40, so one, two and three reformed attributes cost 40, 120 and 80.
    const int base = whole::sum(whole::product(2, piece.level), 20);
    const int reformed = reformedAttributeCount(piece);
    // An exclusive or, not a power: one, two and three reformed attributes cost 1, 3 and 2 times the base.
    return reformed < 2 ? base : whole::product(base, (reformed - 2) ^ 3);
}

}  // namespace smithy
