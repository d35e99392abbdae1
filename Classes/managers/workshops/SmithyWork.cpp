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

/// The balance that pays is the save's own, not a fallback's: a save that cannot be read just now is told, and the
/// work refused before anything is taken.
Outcome affordability(const smithy_work::Payment& price) {
    if (!saveCycle::readableOrTold()) return Outcome::Unreadable;
    const auto covers = [&price](int held) { return price.amount > 0 && held >= price.amount; };
    switch (price.currency) {
        case Currency::Stones:
            return covers(game().getStrengtheningStone(price.mode)) ? Outcome::Done : Outcome::TooFewStones;
        case Currency::Gold: return covers(game().getGold(price.mode)) ? Outcome::Done : Outcome::TooLittleGold;
        case Currency::Props: return Outcome::Done;
        case Currency::Diamonds:
            return covers(GameController::getDiamond(DataController::DB_NAME)) ? Outcome::Done
                                                                               : Outcome::TooFewDiamonds;
    }
    return Outcome::Done;
}

[[nodiscard]] bool pay(const smithy_work::Payment& price) {
    switch (price.currency) {
        case Currency::Stones: return game().addStrengtheningStone(price.mode, -price.amount);
        case Currency::Gold: return game().addGold(price.mode, -price.amount);
        case Currency::Props: return inventory().useItem(price.props, price.propsUsed);
        case Currency::Diamonds: return GameController::addDiamond(-price.amount);
    }
    return false;
}

/// Diamonds are stored as they are spent, so the run is saved with them; in town the bag, which writes through, is
/// read back when the save did not keep the work.
[[nodiscard]] Outcome finish(sql::Transaction& work) {
    if (inDungeon() && !gameServices().commitAllDataToDb()) work.abandon();
    if (work.commit()) return Outcome::Done;
    if (!inDungeon()) notActedOn(inventory().updateData(TOLM_MODE_NORMAL, false), "loading");
    return Outcome::NotSaved;
}

}  // namespace

namespace smithy_work {

Strengthening strengthen(const Payment& price, EquipmentData* target, EquipmentData* material, int successRate,
                         GoodsData* blessings, int blessingsUsed) {
    if (const Outcome lacking = affordability(price); lacking != Outcome::Done) return {lacking};
    sql::Transaction work;
    if (!pay(price)) work.abandon();
    const bool success = XqUtils::getRandomInt(0, 99) < successRate;
    if (blessings && blessingsUsed > 0 && !inventory().useItem(blessings, blessingsUsed)) work.abandon();
    if (!inventory().doStrengthen(target, material, success)) work.abandon();
    if (success && !NewTaskManager::getInstance()->updateTaskDegreeOfCompletion(
                       NewTaskManager::NewTaskDegreeOfCompletionType::Strengthen))
        work.abandon();
    const Outcome outcome = finish(work);
    if (outcome != Outcome::Done) return {outcome};
    if (price.currency == Currency::Diamonds)
        UMengUtil::useCrystal(COST_CRYSTAL::Strengthen, 1, price.amount);
    else
        UMengUtil::userOperation(USER_OPERATION_KEY::Strengthen);
    return {Outcome::Done, success};
}

Outcome remodel(const Payment& price, EquipmentData* target, int index) {
    if (const Outcome lacking = affordability(price); lacking != Outcome::Done) return lacking;
    sql::Transaction work;
    if (!pay(price)) work.abandon();
    if (!inventory().doReform(target, index, false)) work.abandon();
    const Outcome outcome = finish(work);
    if (outcome == Outcome::Done && price.currency == Currency::Diamonds)
        UMengUtil::useCrystal(COST_CRYSTAL::Reform, 1, price.amount);
    return outcome;
}

Outcome unlockRemodel(EquipmentData* target, int hammers, int index, TOLM_MODE mode) {
    if (!saveCycle::readableOrTold()) return Outcome::Unreadable;
    sql::Transaction work;
    if (!game().addModificationHammer(mode, -hammers)) work.abandon();
    target->setUnlockReformNum(target->unlock_reform_num + 1);
    if (!inventory().doReform(target, index, true)) work.abandon();
    return finish(work);
}

}  // namespace smithy_work
