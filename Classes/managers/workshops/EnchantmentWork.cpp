/*
 * Runs one enchantment draw as a single operation on the save: it checks the hero's MP, remembers
 * what it is about to change, then draws, pays, counts and commits. A step that fails abandons the
 * transaction but lets the rest run on, so every refusal ends at the one place where memory is put
 * back.
 */
#include "managers/workshops/EnchantmentWork.h"

#include "data/EquipmentData.h"
#include "foundation/Answers.h"
#include "foundation/Sql.h"
#include "managers/inventory/EnchantmentRules.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/CountsBefore.h"
#include "managers/run/GameLogic.h"
#include "managers/tasks/NewTaskManager.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "state/CurrentGame.h"
#include "state/GameServices.h"
#include "state/StoredManager.h"

namespace enchantment_work {

Enchantment doEnchantment(EnchantmentOffer& offer, EquipmentData& piece, const GoodsList& materials) {
    Hero* hero = GameLogic::getInstance()->getHero();
    if (!hero || hero->getMp() < offer.mpCost) return {Outcome::LacksMp};

    // Held by reference, since `applyTo` may replace `plusData` and the old enchantment has to
    // survive for a refusal.
    const engine::RefPtr<BaseData> enchantmentBefore = piece.plusData;
    const CountsBefore counts;
    EquipmentManager& bag = *EquipmentManager::getInstance();
    const EquipmentManager::Held bagBefore = bag.held();
    sql::Transaction work;
    // What the tasks count stands on the save: while it cannot be read nothing is drawn.
    if (!saveCycle::openedOrTold(work)) return {Outcome::Unreadable};
    std::string resultText = offer.applyTo(piece);
    hero->addMp(-offer.mpCost, false);
    for (GoodsData* material : materials)
        if (!bag.useItem(material, 1)) work.abandon();
    if (!resultText.empty() && !NewTaskManager::getInstance()->updateTaskDegreeOfCompletion(
                                   NewTaskManager::NewTaskDegreeOfCompletionType::Enchant))
        work.abandon();
    // In a dungeon the run's data is written before the commit, inside the same transaction as the
    // draw.
    if (inDungeon() && !gameServices().commitAllDataToDb()) work.abandon();
    const sql::Commit kept = work.commit();
    if (kept) return {Outcome::Done, std::move(resultText)};

    // The refused commit undoes the save but not the objects in memory, so these are reversed one
    // by one.
    piece.plusData = enchantmentBefore;
    piece.refreshEndData();
    notActedOn(HeroManager::getInstance()->addNowMp(offer.mpCost), "memory");
    hero->addMp(0, false);  // redraws the bars
    bag.putBack(bagBefore);
    counts.putBack();
    return {sql::refusedAs<Outcome>(kept)};
}

}  // namespace enchantment_work
