/*
 * Turns a purchase, or a claim of a charge gift, into one transaction that holds the count or draw
 * mark and the goods owed. Both functions first let saveCycle::openedOrTold answer for the save,
 * then test their condition, then write. A step that fails abandons the transaction, and the
 * answer of commit() picks the result.
 */
#include "managers/store/PackPurchases.h"

#include <cstdint>
#include <optional>

#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "managers/store/GiftPackageManager.h"
#include "managers/store/IapShopDataManage.h"
#include "managers/store/PackGrants.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace store {

PackPurchase recordPurchase(const StorePack& pack, int diamonds) {
    // The count of purchases is rewritten from what the save holds, also of a pack that costs nothing.
    sql::Transaction together;
    if (!saveCycle::openedOrTold(together)) return PackPurchase::Unreadable;
    if (diamonds > 0 && GameController::getDiamond(DataController::DB_NAME) < diamonds) {
        together.abandon();
        return PackPurchase::TooFewDiamonds;
    }
    // A pack that costs nothing skips addDiamond and counts as paid.
    const bool paid = diamonds <= 0 || GameController::addDiamond(-diamonds);
    const bool counted =
        pack.server ? GiftPackageManager::getInstance()->addPackagePurchasedNumberById(pack.id)
                    : IapShopDataManage::getInstance()->updatePackagePurchasedNumberById(std::to_string(pack.id));
    // The && stops at the first failure, so no goods are owed for a pack that was not paid for and
    // counted. commit() still runs after abandon(), because its answer names the refusal.
    if (!(paid && counted && PackGrants::owe(pack.id))) together.abandon();
    const sql::Commit kept = together.commit();
    return kept ? PackPurchase::Bought : sql::refusedAs<PackPurchase>(kept);
}

PackPurchase claimChargeGift(const StorePack& pack) {
    sql::Transaction together;
    if (!saveCycle::openedOrTold(together)) return PackPurchase::Unreadable;
    const bool given = GameController::getIsGivenIsFirstPay();
    // At most one of the two can hold, as firstDue needs the gift not given yet and againDue needs
    // it given.
    const bool firstDue = !given && !GameController::getIsFirstPay();
    const bool againDue = DataController::isAfterOneDayCross12PM(GameController::getPrevPayGiftTime(),
                                                                 GameController::getCurrentPayGiftTime()) &&
                          given;
    if (!firstDue && !againDue) {
        together.abandon();
        return PackPurchase::NotDue;
    }
    if (!IapShopDataManage::getInstance()->setDrawTime() || !PackGrants::owe(pack.id)) together.abandon();
    const sql::Commit kept = together.commit();
    return kept ? PackPurchase::Bought : sql::refusedAs<PackPurchase>(kept);
}

}  // namespace store
