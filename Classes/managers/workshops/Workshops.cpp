/*
 * Trades equipment for something else within one transaction: an unidentified piece for a find, or
 * a list of pieces for materials and ore. Both functions open the save before they read or change
 * anything, and turn a refused commit into their own outcome. Early exits abandon the transaction
 * explicitly, while a failed write abandons it and lets the remaining steps run on to the commit.
 */
#include "managers/workshops/Workshops.h"

#include "data/Struct_OrvaneReward.h"
#include "foundation/Sql.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/owed/OwedGoods.h"
#include "state/CurrentGame.h"
#include "state/StoredManager.h"

namespace workshops {

Analysis analyze(GoodsData& piece, TOLM_MODE mode) {
    // The materials held are the save's own: while another program holds the save, that is told and nothing is taken.
    sql::Transaction pieceForFind;
    if (!saveCycle::openedOrTold(pieceForFind)) return Analysis::Unreadable;
    const AnalysisTerms terms = AnalysisTerms::of(piece);
    // Both materials have to suffice: with terms of 5 and 2, holding 5 and 1 is too few.
    if (game().getErmn(mode) < terms.normalMaterial || game().getErms(mode) < terms.specialMaterial) {
        pieceForFind.abandon();
        return Analysis::TooFewMaterials;
    }

    EquipmentManager& inventory = *EquipmentManager::getInstance();
    // The find is drawn and created before the piece or any material is taken, so a draw that
    // yields nothing costs nothing.
    const int foundId = TreasureItemManager::getInstance()->createNewEquipItemIDWithUnidentifiedEquip(
        mode, terms.prizePool, piece.new_pool, false);
    GoodsData* found = foundId == kNoGoods ? nullptr : inventory.createEquipmentOrItem(mode, foundId);
    if (!found) {
        pieceForFind.abandon();
        return Analysis::NothingFound;
    }
    found->setHaveNum(1);
    found->gild();

    // Holds a reference until the function returns, so the piece stays alive even if the bag lets
    // go of it when it is sold.
    const engine::RefPtr<GoodsData> analysed = &piece;
    if (!inventory.sellEquipmentOrItem(&piece, 1)) pieceForFind.abandon();
    if (terms.normalMaterial > 0 && !game().addErmn(mode, -terms.normalMaterial)) pieceForFind.abandon();
    if (terms.specialMaterial > 0 && !game().addErms(mode, -terms.specialMaterial)) pieceForFind.abandon();
    Struct_OrvaneReward* reward = Struct_OrvaneReward::create();
    reward->goods.push_back(found);
    // The find is recorded as owed in the same transaction that takes the piece, so the save keeps
    // both or neither.
    if (!OwedGoods::getInstance()->addOrvaneRewards(reward)) pieceForFind.abandon();
    const sql::Commit kept = saveCycle::committed(pieceForFind);
    return kept ? Analysis::Found : sql::refusedAs<Analysis>(kept);
}

Smelting smelt(const GoodsList& pieces, const SmeltingYield& yield, TOLM_MODE mode) {
    // The pieces leave a bag that the save holds, and the yield adds to its balances.
    sql::Transaction piecesForYield;
    if (!saveCycle::openedOrTold(piecesForYield)) return Smelting::Unreadable;
    for (GoodsData* piece : pieces)
        if (!EquipmentManager::getInstance()->sellEquipmentOrItem(piece, 1)) piecesForYield.abandon();
    // A yield of 0 is skipped rather than written, so it cannot make the smelting fail.
    if (yield.normalMaterial > 0 && !game().addErmn(mode, yield.normalMaterial)) piecesForYield.abandon();
    if (yield.specialMaterial > 0 && !game().addErms(mode, yield.specialMaterial)) piecesForYield.abandon();
    if (yield.ore > 0 && !game().addStrengtheningStone(mode, yield.ore)) piecesForYield.abandon();
    const sql::Commit kept = saveCycle::committed(piecesForYield);
    return kept ? Smelting::Smelted : sql::refusedAs<Smelting>(kept);
}

}  // namespace workshops
