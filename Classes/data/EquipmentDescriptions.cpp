/*
 * Turns a piece's suit, extra attributes and enchantment into lines of text. For a suit,
 * `getSuitDes` counts the worn pieces, and `getEquipmentSuitVec` splits the bonuses into reached
 * and outstanding by the thresholds for the suit's size.
 */
#include <algorithm>

#include "data/EquipmentData.h"
#include "engine/core/Log.h"

namespace {

/// How many worn pieces each bonus of a suit needs. Suits of other sizes have no bonuses.
std::vector<int> bonusThresholds(int suitSize) {
    switch (suitSize) {
        case 2: return {2};
        case 3: return {3};
        case 5: return {2, 4, 5};
        default: return {};
    }
}

}  // namespace

// Bonus and threshold share an index. In a suit of five with four pieces worn, the bonuses for 2
// and 4 are reached and the one for 5 is outstanding. With fewer bonuses than thresholds the
// answer is empty.
SuitList EquipmentData::getEquipmentSuitVec(SUIT_CONDITION_TYEP condition, int pieceCount) const {
    const std::vector<int> thresholds = bonusThresholds(suitNum);
    if (suitVec.size() < thresholds.size()) {
        engine::logError("equipment id={} suit attr is error", have_id);
        return {};
    }
    SuitList bonuses;
    for (std::size_t tier = 0; tier < thresholds.size(); ++tier) {
        const bool reached = pieceCount >= thresholds[tier];
        if (condition == (reached ? SUIT_CONDITION_TYEP::Reached : SUIT_CONDITION_TYEP::Outstanding))
            bonuses.push_back(suitVec[tier]);
    }
    return bonuses;
}

std::string EquipmentData::makeSuitDes(const EquipmentSuitData* suit, int threshold) {
    return fmt::format("{} ({})", suit->getSuitDes(), threshold);
}

std::optional<SuitDescription> EquipmentData::getSuitDes(const GoodsList& worn) const {
    if (suitId < 1) return std::nullopt;
    const std::vector<int> thresholds = bonusThresholds(suitNum);
    // Surplus pieces don't show: five counted in a suit of three read as 3/3.
    const int pieces = std::min(countedSuitPieces(worn), thresholds.empty() ? kMaxSuitPieces : suitNum);

    SuitDescription description;
    description.reached.push_back(fmt::format("{} ({}/{})", suitNameDes, pieces, suitNum));
    // One iterator runs through both loops. Thresholds ascend, so the reached bonuses use up the
    // first ones and the outstanding ones carry on from there.
    auto threshold = thresholds.begin();
    for (const auto& bonus : getEquipmentSuitVec(SUIT_CONDITION_TYEP::Reached, pieces))
        description.reached.push_back(makeSuitDes(bonus, *threshold++));
    for (const auto& bonus : getEquipmentSuitVec(SUIT_CONDITION_TYEP::Outstanding, pieces))
        description.outstanding.push_back(makeSuitDes(bonus, *threshold++));
    return description;
}

std::vector<AttributeLine> EquipmentData::getDesAttr() const {
    std::vector<AttributeLine> lines;
    for (const auto& block : addAttrVec) {
        // The lines come in a fresh vector, so their texts can be moved out.
        for (std::string& text : block->makeAttrDesArr()) lines.push_back({std::move(text), block->reform});
    }
    return lines;
}

std::string EquipmentData::getSpecialDes() const { return specialSuit ? specialSuit->getSuitDes() : ""; }

std::vector<std::string> EquipmentData::getEnchantDes() const {
    return plusData ? plusData->makeAttrDesArr() : std::vector<std::string>{};
}
