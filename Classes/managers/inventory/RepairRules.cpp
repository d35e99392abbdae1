/*
 * Looks up what analysing a piece costs and what smelting a list of pieces yields.
 */
#include "managers/inventory/RepairRules.h"

#include <cmath>

#include "foundation/WholeRange.h"
#include "managers/inventory/EquipmentManager.h"
#include "state/GameController.h"

using namespace engine;

namespace {

constexpr double kYieldPerStrengthenLevel = 0.6;

}  // namespace

AnalysisTerms AnalysisTerms::of(const GoodsData& piece) {
    // Below common rarity the terms are all zero and the table is not consulted.
    if (piece.rare < kRarityCommon) return {};
    const Table terms = GameController::getInstance()->repairConfig[piece.level][piece.rare];
    return {terms["normal_material"].asInt(), terms["high_material"].asInt(), terms["prize"].asInt()};
}

SmeltingYield SmeltingYield::of(const GoodsList& pieces) {
    const Table table = Table::load("decompose.plist");
    SmeltingYield yield;
    for (const GoodsData* piece : pieces) {
        // Indexed by rarity and then level, the reverse of `repairConfig` above.
        const Table amounts = table[piece->rare][piece->level];
        // Only the normal material grows with strengthening: an amount of 3 at level 1 gives 3 *
        // 1.6 = 4.8, kept as 4, so two such pieces yield 8 and not 9.
        const double normal = amounts[0].asInt() * (1 + kYieldPerStrengthenLevel * piece->strengthen_level);
        // Fractions are dropped piece by piece; they never add up to another unit.
        yield.normalMaterial = whole::of(yield.normalMaterial + std::trunc(normal));
        whole::add(yield.specialMaterial, amounts[1].asInt());
        whole::add(yield.ore, EquipmentManager::returnEnhancedIronOre(piece));
    }
    return yield;
}
