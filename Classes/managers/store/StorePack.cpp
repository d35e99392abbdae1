/*
 * Builds one StorePack from either a row of the local pack table or an entry of the server's list,
 * so that callers need not care where a pack came from. Both paths map the price to PackPrice, add
 * the purchases still waiting to those the save has counted, and gather the goods. The result is a
 * snapshot: onSale() and bagSlots() work on the values read at that moment, so a pack made before
 * a purchase does not show it.
 */
#include "managers/store/StorePack.h"

#include "engine/core/Value.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/store/GiftPackageManager.h"
#include "managers/store/IapShopDataManage.h"
#include "managers/store/PacksWaiting.h"
#include "state/GameController.h"
#include "state/RewardCurrencies.h"

using namespace engine;

namespace store {

namespace {

constexpr int kChineseLanguage = 1;

// The numbers are those of the table's "price_type" column. A row without that column is read as 0
// and so becomes FirstCharge, not Other.
PackPrice localPrice(int priceType) {
    switch (priceType) {
        case 0: return PackPrice::FirstCharge;
        case 1: return PackPrice::Diamonds;
        case 2: return PackPrice::Money;
        case 3: return PackPrice::Advert;
        case 4: return PackPrice::Free;
        case 5: return PackPrice::Coupons;
        default: return PackPrice::Other;
    }
}

// The match is exact, so a word in another case or spelling becomes Other.
PackPrice serverPrice(const std::string& soldType) {
    if (soldType == "free") return PackPrice::Free;
    if (soldType == "coupon") return PackPrice::Coupons;
    if (soldType == "diamond") return PackPrice::Diamonds;
    if (soldType == "direct") return PackPrice::Money;
    if (soldType == "advert") return PackPrice::Advert;
    return PackPrice::Other;
}

bool chinese() { return GameController::getCurrentLanguage() == kChineseLanguage; }

}  // namespace

std::optional<StorePack> StorePack::local(int id) {
    const Table row = Table::of(IapShopDataManage::getInstance()->getPackageConfByID(std::to_string(id)));
    if (row.empty()) return std::nullopt;
    StorePack pack;
    pack.id = id;
    pack.row = row;
    pack.packType = row["pack_type"].intOr(0);
    pack.price = localPrice(row["price_type"].intOr(0));
    pack.amount = row["price"].intOr(0);
    pack.formerAmount = row["original_price"].intOr(0);
    pack.limit = row["limit_num"].intOr(0);
    pack.petId = row["petid"].intOr(0);
    const std::optional<int> counted =
        IapShopDataManage::getInstance()->shownPackagePurchasedNumberById(std::to_string(id));
    pack.purchasedTold = counted.has_value();
    // Waiting purchases are added even when the save has told no count. With 2 counted, 1 waiting
    // and a limit of 3, purchased is 3 and the pack is no longer on sale.
    pack.purchased = counted.value_or(0) + packsWaiting().waitingPurchases(false, id);
    const std::vector<int> items = row["item"].asInts();
    const std::vector<int> counts = row["num"].asInts();
    // Ids and counts are paired by place, and the shorter list ends the loop: three items with two
    // counts give two goods.
    for (std::size_t i = 0; i < items.size() && i < counts.size(); ++i) pack.goods.push_back({items[i], counts[i]});
    return pack;
}

StorePack StorePack::fromServer(std::shared_ptr<GiftPackageData> from) {
    StorePack pack;
    pack.server = true;
    pack.id = from->id;
    pack.price = serverPrice(from->soldtype);
    const bool money = pack.price == PackPrice::Money;
    // For a money pack the amount is a grade, to be turned into text by priceLevelText; for the
    // other prices it is the price itself.
    pack.amount = money ? from->grade : from->price;
    pack.formerAmount = money ? from->originalgrade : from->originalprice;
    pack.limit = from->limitnum;
    const std::optional<int> counted = GiftPackageManager::getInstance()->shownPackagePurchasedNumberById(from->id);
    pack.purchasedTold = counted.has_value();
    pack.purchased = counted.value_or(0) + packsWaiting().waitingPurchases(true, from->id);
    for (const MailRewardData& goods : from->content)
        if (makesGoods(goods.id)) pack.goods.push_back({goods.id, goods.num});
    // The move comes last because the lines above still read through the pointer.
    pack.serverPack = std::move(from);
    return pack;
}

// The local table is asked first, so a local pack hides a server pack with the same id.
std::optional<StorePack> StorePack::find(int id) {
    if (std::optional<StorePack> pack = local(id)) return pack;
    if (std::shared_ptr<GiftPackageData> listed = GiftPackageManager::getInstance()->getPackageDataById(id))
        return fromServer(std::move(listed));
    return std::nullopt;
}

// For packs other than free server ones a limit of 0 passes at once; with a limit of 2, purchases
// 0 and 1 leave the pack on sale and 2 ends it.
bool StorePack::onSale() const {
    if (server && price == PackPrice::Free) return purchased < limit;
    return limit == 0 || purchased < limit;
}

// Two pieces of equipment and a stack of 50 of some other goods take 2 + 1 = 3 places.
int StorePack::bagSlots() const {
    int slots = 0;
    for (const records::Goods& one : goods) slots += EquipmentManager::isEquipmentByID(one.id) ? one.count : 1;
    return slots;
}

// Currencies are looked up first, so an item is created as a trial only for an id that is not one.
bool StorePack::makesGoods(int goodsId) {
    return findRewardCurrency(goodsId) ||
           EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId, false, true);
}

const char* currencySign() { return chinese() ? "￥" : "$"; }

// A negative level, or one missing from the currency's own column, gives an empty text without
// even the sign.
std::string priceLevelText(int level) {
    const Table prices = IapShopDataManage::getInstance()->getPriceLevel()[chinese() ? "CNY" : "USD"];
    if (level < 0 || !prices.has(level)) return {};
    return currencySign() + prices[level].asString();
}

}  // namespace store
