#include "managers/store/PackPurchases.h"

#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "managers/store/GiftPackageManager.h"
#include "managers/store/IapShopDataManage.h"
#include "managers/store/PackGrants.h"
#include "state/GameController.h"

namespace store {

PackPurchase recordPurchase(const StorePack& pack, int diamonds) {
    if (diamonds > 0 && GameController::getDiamond(DataController::DB_NAME) < diamonds)
        return PackPurchase::TooFewDiamonds;
    sql::Transaction together;
    const bool paid = diamonds <= 0 || GameController::addDiamond(-diamonds);
    const bool counted =
        pack.server ? GiftPackageManager::getInstance()->addPackagePurchasedNumberById(pack.id)
                    : IapShopDataManage::getInstance()->updatePackagePurchasedNumberById(std::to_string(pack.id));
    if (!(paid && counted && PackGrants::owe(pack.id))) together.abandon();
    return together.commit() ? PackPurchase::Bought : PackPurchase::NotSaved;
}

PackPurchase claimChargeGift(const StorePack& pack) {
    const bool firstDue = !GameController::getIsGivenIsFirstPay() && !GameController::getIsFirstPay();
    const bool againDue = IapShopDataManage::getInstance()->IsCanDraw() && GameController::getIsGivenIsFirstPay();
    if (!firstDue && !againDue) return PackPurchase::NotDue;
    sql::Transaction together;
    if (!IapShopDataManage::getInstance()->setDrawTime() || !PackGrants::owe(pack.id)) together.abandon();
    return together.commit() ? PackPurchase::Bought : PackPurchase::NotSaved;
}

}  // namespace store
