/*
 * Carries out the smithy's paid work on equipment, each job in one transaction that passes through
 * the same stages: check the balance, pay, change the piece, finish. `affordability` opens the
 * transaction, so it has to run before `pay`, and a price that is not covered ends the job there.
 * Later failures only abandon the transaction and let control run on to `finish`, whose commit
 * then gives the outcome to return. Usage statistics follow after that, for kept work only.
 */
#include "managers/workshops/SmithyWork.h"

#include "data/EquipmentData.h"
#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "foundation/UMengUtil.h"
#include "foundation/XqUtils.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/tasks/NewTaskManager.h"
#include "state/CurrentGame.h"
#include "state/GameServices.h"
#include "state/StoredManager.h"

namespace {

using smithy_work::Currency;
using smithy_work::Outcome;

EquipmentManager& inventory() { return *EquipmentManager::getInstance(); }

/// The balance that pays is the save's own, not a fallback's: read inside the work's operation `work`, which the save
/// may refuse as it opens (told), and abandoned when the balance does not cover the price.
Outcome affordability(sql::Transaction& work, const smithy_work::Payment& price) {
    if (!saveCycle::openedOrTold(work)) return Outcome::Unreadable;
    // A price of 300 is covered by 300 held but not by 299, and a price of 0 or less is covered by
    // no balance.
    const auto covers = [&price](int held) { return price.amount > 0 && held >= price.amount; };
    Outcome lacking = Outcome::Done;
    switch (price.currency) {
        case Currency::Stones:
            if (!covers(game().getStrengtheningStone(price.mode))) lacking = Outcome::TooFewStones;
            break;
        case Currency::Gold:
            if (!covers(game().getGold(price.mode))) lacking = Outcome::TooLittleGold;
            break;
        // Props are not checked here; the answer of `useItem` in `pay` decides whether they could
        // be spent.
        case Currency::Props: break;
        case Currency::Diamonds:
            if (!covers(GameController::getDiamond(DataController::DB_NAME))) lacking = Outcome::TooFewDiamonds;
            break;
    }
    if (lacking != Outcome::Done) work.abandon();
    return lacking;
}

[[nodiscard]] bool pay(const smithy_work::Payment& price) {
    switch (price.currency) {
        case Currency::Stones: return game().addStrengtheningStone(price.mode, -price.amount);
        case Currency::Gold: return game().addGold(price.mode, -price.amount);
        case Currency::Props: return inventory().useItem(price.props, price.propsUsed);
        case Currency::Diamonds: return GameController::addDiamond(-price.amount);
    }
    // Reached only by a value outside `Currency`; the callers abandon the work on this answer.
    return false;
}

/// Diamonds are stored as they are spent, so the run is saved with them; in town the bag, which writes through, is
/// read back when the save did not keep the work.
[[nodiscard]] Outcome finish(sql::Transaction& work) {
    // The run's data has to be written before the commit to be part of the same transaction.
    if (inDungeon() && !gameServices().commitAllDataToDb()) work.abandon();
    const sql::Commit kept = work.commit();
    if (kept) return Outcome::Done;
    if (!inDungeon()) notActedOn(inventory().updateData(TOLM_MODE_NORMAL, false), "loading");
    return sql::refusedAs<Outcome>(kept);
}

}  // namespace

namespace smithy_work {

Strengthening strengthen(const Payment& price, EquipmentData* target, EquipmentData* material, int successRate,
                         GoodsData* blessings, int blessingsUsed) {
    sql::Transaction work;
    if (const Outcome lacking = affordability(work, price); lacking != Outcome::Done) return {lacking};
    if (!pay(price)) work.abandon();
    // At a rate of 30 the draws 0 to 29 succeed and 30 to 99 fail; at 100 no draw fails, and at 0
    // none succeeds.
    const bool success = XqUtils::getRandomInt(0, 99) < successRate;
    if (blessings && blessingsUsed > 0 && !inventory().useItem(blessings, blessingsUsed)) work.abandon();
    if (!inventory().doStrengthen(target, material, success)) work.abandon();
    // An unlucky draw is no error: price, blessings and `doStrengthen` are committed all the same,
    // and only the task count is left out.
    if (success && !NewTaskManager::getInstance()->updateTaskDegreeOfCompletion(
                       NewTaskManager::NewTaskDegreeOfCompletionType::Strengthen))
        work.abandon();
    const Outcome outcome = finish(work);
    if (outcome != Outcome::Done) return {outcome};
    // Sent only after the save has kept the work, for lucky and unlucky draws alike.
    if (price.currency == Currency::Diamonds)
        UMengUtil::useCrystal(COST_CRYSTAL::Strengthen, 1, price.amount);
    else
        UMengUtil::userOperation(USER_OPERATION_KEY::Strengthen);
    return {Outcome::Done, success};
}

Outcome remodel(const Payment& price, EquipmentData* target, int index) {
    sql::Transaction work;
    if (const Outcome lacking = affordability(work, price); lacking != Outcome::Done) return lacking;
    if (!pay(price)) work.abandon();
    if (!inventory().doReform(target, index, false)) work.abandon();
    const Outcome outcome = finish(work);
    // Unlike strengthening, a remodelling is reported only when diamonds paid for it.
    if (outcome == Outcome::Done && price.currency == Currency::Diamonds)
        UMengUtil::useCrystal(COST_CRYSTAL::Reform, 1, price.amount);
    return outcome;
}

Outcome unlockRemodel(EquipmentData* target, int hammers, int index, TOLM_MODE mode) {
    sql::Transaction work;
    if (!saveCycle::openedOrTold(work)) return Outcome::Unreadable;
    if (!game().addModificationHammer(mode, -hammers)) work.abandon();
    // The count goes up on the piece itself before `doReform` is called, so the reform already
    // meets the new number, for example 2 where it was 1.
    target->setUnlockReformNum(target->unlock_reform_num + 1);
    if (!inventory().doReform(target, index, true)) work.abandon();
    return finish(work);
}

}  // namespace smithy_work
