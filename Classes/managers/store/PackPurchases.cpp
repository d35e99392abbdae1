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
    if (!saveCycle::readableOrTold()) return PackPurchase::Unreadable;
    if (diamonds > 0) {
        const std::optional<int> balance = GameController::knownDiamond();
        if (!saveCycle::readOrTold(balance)) return PackPurchase::Unreadable;
        if (*balance < diamonds) return PackPurchase::TooFewDiamonds;
    }
    sql::Transaction together;
    const bool paid = diamonds <= 0 || GameController::addDiamond(-diamonds);
    const bool counted =
        pack.server ? GiftPackageManager::getInstance()->addPackagePurchasedNumberById(pack.id)
                    : IapShopDataManage::getInstance()->updatePackagePurchasedNumberById(std::to_string(pack.id));
    if (!(paid && counted && PackGrants::owe(pack.id))) together.abandon();
    return together.commit() ? PackPurchase::Bought : PackPurchase::NotSaved;
}

PackPurchase claimChargeGift(const StorePack& pack) {
    const std::optional<bool> given = GameController::knownIsGivenIsFirstPay();
    const std::optional<bool> neverPaid = GameController::knownIsFirstPay();
    const std::optional<std::int64_t> drawn = GameController::knownPrevPayGiftTime();
    const std::optional<std::int64_t> paid = GameController::knownCurrentPayGiftTime();
    if (!saveCycle::readOrTold(given, neverPaid, drawn, paid)) return PackPurchase::Unreadable;
    const bool firstDue = !*given && !*neverPaid;
    const bool againDue = DataController::isAfterOneDayCross12PM(*drawn, *paid) && *given;
    if (!firstDue && !againDue) return PackPurchase::NotDue;
    sql::Transaction together;
    if (!IapShopDataManage::getInstance()->setDrawTime() || !PackGrants::owe(pack.id)) together.abandon();
    return together.commit() ? PackPurchase::Bought : PackPurchase::NotSaved;
}

}  // namespace store
