#include "managers/store/PackGrants.h"

#include "engine/core/Log.h"
#include "engine/input/Events.h"
#include "foundation/Sql.h"
#include "foundation/UMengUtil.h"
#include "managers/inventory/MultifunctionControlManager.h"
#include "managers/pets/PetManager.h"
#include "managers/store/IapShopDataManage.h"
#include "managers/store/StorePack.h"
#include "state/GameController.h"

namespace {

constexpr char kOwedCondition[] = "packGranted = 0";
/// Orders that the game made itself, for packs paid in diamonds, coupons, an advert or nothing.
constexpr char kInGameOrder[] = "game:";

}  // namespace

PackGrants* PackGrants::getInstance() {
    static PackGrants instance;
    return &instance;
}

void PackGrants::ensureTable() {
    sql::run(sql::createTable(
        kTable, {{"orderId", "text primary key"}, {"productType", "integer"}, {"packGranted", "integer", "0"}}));
}

void PackGrants::owe(int packId) {
    ensureTable();
    const sql::Transaction together;
    const std::optional<sql::Row> last =
        sql::firstRow(std::string("select ifnull(max(rowid), 0) + 1 as next from ") + kTable);
    const std::string orderId = kInGameOrder + std::to_string(last ? last->getInt("next") : 1);
    sql::run(sql::insert(kTable, {{"orderId", orderId}, {"productType", packId}, {"packGranted", false}}));
}

int PackGrants::owedCount() {
    ensureTable();
    return static_cast<int>(sql::query(sql::select(kTable, kOwedCondition)).size());
}

void PackGrants::grantOwed() {
    if (offeringPack_ != 0) return;
    ensureTable();
    for (const sql::Row& row : sql::query(sql::select(kTable, std::string(kOwedCondition) + " order by rowid"))) {
        const std::string orderId = row.getString("orderId");
        const int packId = row.getInt("productType");
        const std::optional<store::StorePack> pack = store::StorePack::find(packId);
        // A server pack that the server has not listed yet waits for its list.
        if (!pack) continue;
        if (pack->petId != 0) PetManager::getInstance()->addPetAndView(pack->petId, false);
        const std::string reward = pack->rewardText();
        if (reward.empty()) {
            finish(orderId, packId, pack->packType, true);
            return;
        }
        offeringOrder_ = orderId;
        offeringPack_ = packId;
        MultifunctionControlManager::getInstance()->getRewardAndView(
            reward, [this, orderId, packId, packType = pack->packType](bool granted) {
                finish(orderId, packId, packType, granted);
            });
        return;
    }
}

void PackGrants::finish(const std::string& orderId, int packId, int packType, bool granted) {
    offeringOrder_.clear();
    offeringPack_ = 0;
    if (!granted) return;
    // The reward's own transaction is still open when it is granted, so the mark goes in with the goods.
    sql::run(sql::update(kTable, {{"packGranted", true}}, sql::equals("orderId", orderId)));
    if (packType == IapShopDataManage::FirstPurchase) {
        UMengUtil::userOperation(USER_OPERATION_KEY::FirstChest);
        GameController::setIsGivenIsFirstPay(true);
    }
    engine::logInfo("The goods of pack {} are given", packId);
    engine::events::postValue(kGrantedEvent, packId);
    grantOwed();
}
