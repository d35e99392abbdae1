/*
 * Keeps track of who wears what, and derives suit counts, suit bonuses, total quality and
 * achievements from it. worn_ holds the pieces of all wearers together, and wearNumber on each
 * piece tells them apart. addEquipEqupment and takeOffEquipment keep the list, isWear and
 * wearNumber in step, so changes should go through them. wearEquipment also reports the new
 * quality, whereas loading uses addEquipEqupment directly and reports once at its end.
 */
#include <set>

#include "foundation/WholeRange.h"

#include "managers/achievements/AchievementManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/GoodsLists.h"
#include "roles/buffs/TolmBuffManager.h"
#include "state/GameController.h"

using namespace goods_list;

namespace {

/// The achievement for collecting a whole suit, by suit id.
const std::map<int, int> kSuitAchievements{
    {1, 210001},  {2, 210002},  {3, 210003},  {4, 210004},  {5, 210005},  {6, 210006},  {7, 210007},
    {8, 210008},  {9, 210009},  {10, 210010}, {11, 210012}, {12, 210011}, {21, 210013}, {22, 210014},
    {24, 210015}, {31, 210016}, {32, 210017}, {33, 210018}, {34, 210019}, {35, 210020},
};

GoodsList piecesOfSuit(const GoodsList& goods, int suitId) {
    return where(goods,
                 [=](GoodsData* one) { return one && one->asEquipment() && one->asEquipment()->suitId == suitId; });
}

int distinctPiecesOfSuit(const GoodsList& goods, int suitId) {
    std::set<int> ids;
    // The set keeps each goods id once: pieces with the ids 5, 5 and 8 count as 2.
    for (const GoodsData* piece : piecesOfSuit(goods, suitId)) ids.insert(piece->goods_id);
    return static_cast<int>(ids.size());
}

}  // namespace

int EquipmentManager::resolveWearer(int wearer) const {
    return wearer == kChosenWearer ? GameController::getInstance()->getChooseEquipID(mode_) : wearer;
}

GoodsList EquipmentManager::getWearEquipmentVec(int wearer) const {
    return where(worn_, [number = resolveWearer(wearer)](GoodsData* piece) {
        // Whatever is in worn_ has to be equipment, as the result of asEquipment is used without a
        // test.
        return piece->asEquipment()->wearNumber == number;
    });
}

bool EquipmentManager::wearEquipment(EquipmentData* equipment, int wearer) {
    if (!addEquipEqupment(equipment, wearer)) return false;
    triggerEquipmentQuity();
    return true;
}

bool EquipmentManager::addEquipEqupment(EquipmentData* equipment, int wearer) {
    if (!equipment) return false;
    // Taken off first, so that a piece that changes its wearer or is put on again does not stand
    // in worn_ twice.
    takeOffEquipment(equipment);
    // getWearEquipmentVec returns a list of its own, so takeOffEquipment can remove from worn_
    // during the loop. Only this wearer's slot is freed; the same slot of another wearer is left
    // alone.
    for (GoodsData* piece : getWearEquipmentVec(wearer)) {
        if (piece->equipSlot == equipment->equipSlot) takeOffEquipment(piece->asEquipment());
    }
    // The resolved number is stored, so the piece stays with this wearer when another one is
    // chosen later.
    equipment->wearNumber = resolveWearer(wearer);
    equipment->isWear = true;
    worn_.push_back(equipment);
    return true;
}

bool EquipmentManager::takeOffEquipment(EquipmentData* equipment, int) {
    if (!equipment) return false;
    equipment->isWear = false;
    equipment->wearNumber = 0;
    remove(worn_, equipment);
    return true;
}

bool EquipmentManager::judegeWearEquipment(const EquipmentData* equipment, int wearer) const {
    return equipment && first(getWearEquipmentVec(wearer),
                              [=](const GoodsData* piece) { return piece->equipSlot == equipment->equipSlot; });
}

int EquipmentManager::getEquipSuitNum(const EquipmentData* equipment, const GoodsList& pieces) const {
    if (!equipment) return 0;
    const int count = distinctPiecesOfSuit(pieces, equipment->suitId);
    // With the buff, two different pieces of a suit of five count as three. A single piece gains
    // nothing, nor does a suit of two.
    const bool gainsOne = count >= 2 && equipment->suitNum > 2 && TolmBuffManager::getInstance()->suitPieceBonus;
    return gainsOne ? count + 1 : count;
}

int EquipmentManager::getEquipSuitNum(const EquipmentData* equipment, bool worn) const {
    if (!equipment || !worn) return getEquipSuitNum(equipment, equipment_);
    // The worn count takes each piece, even two with one goods id, and leaves out the piece that
    // the buff lends; the count over the bag does neither.
    return static_cast<int>(piecesOfSuit(getWearEquipmentVec(kChosenWearer), equipment->suitId).size());
}

SuitList EquipmentManager::getTriggerSuitVec(const GoodsList& pieces) const {
    SuitList inForce;
    std::set<int> countedSuits;
    for (GoodsData* goods : pieces) {
        const EquipmentData* piece = goods->asEquipment();
        // Once a suit is counted its other pieces are done with, their special bonuses too.
        if (!piece || countedSuits.contains(piece->suitId)) continue;
        if (piece->specialSuit) inForce.push_back(piece->specialSuit);
        // A piece without suit bonuses does not mark its suit as counted, so a later piece of that
        // suit can still bring them in.
        if (piece->suitVec.empty()) continue;
        countedSuits.insert(piece->suitId);
        const int count = getEquipSuitNum(piece, pieces);
        std::ranges::copy(piece->getEquipmentSuitVec(SUIT_CONDITION_TYEP::Reached, count), std::back_inserter(inForce));
    }
    return inForce;
}

int EquipmentManager::calculationQuality(const GoodsList& goods) {
    int sum = 0;
    for (const GoodsData* one : goods) {
        if (one && one->wasEquipment()) sum = whole::sum(sum, one->quality);
    }
    return sum;
}

int EquipmentManager::getEquipQualityNum() const { return calculationQuality(getWearEquipmentVec(kChosenWearer)); }

void EquipmentManager::triggerEquipmentQuity() const {
    AchievementManager::getInstance()->doAchieveEquipLV(getEquipQualityNum());
}

// A new piece must be in equipment_ before this is called, since the collection is counted there:
// the fourth different piece of a suit of four has to be seen to make the count 4.
void EquipmentManager::triggerAchievement(const EquipmentData* equipment) const {
    if (!equipment) return;
    auto* achievements = AchievementManager::getInstance();
    if (equipment->rare == kRarityGolden) achievements->doAchieveGetGoldenEquip();
    if (equipment->rare == kRarityDarkGolden) achievements->doAchieveGetDarkGoldenEquip();
    // The piece that a buff lends does not complete a collection.
    if (equipment->rare == kRaritySuit && kSuitAchievements.contains(equipment->suitId) &&
        distinctPiecesOfSuit(equipment_, equipment->suitId) == equipment->suitNum)
        achievements->doAchieveGetSpecialEquip(kSuitAchievements.at(equipment->suitId));
}
