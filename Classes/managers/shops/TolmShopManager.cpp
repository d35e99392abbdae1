#include "managers/shops/TolmShopManager.h"

#include <algorithm>
#include <tuple>

#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/KeptRows.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/Inventory.h"
#include "state/CurrentGame.h"

using namespace engine;

namespace {

constexpr ShopStock::Column kMerchantPrices[] = {{"diamond", &GoodsData::diamondPrice, "0"}};
const sql::Table kMerchantWares{"tolm_shop", ShopStock::tableColumns(kMerchantPrices)};
const sql::Table kDreamMerchantWares{TolmShopManager::makeTableName("tolm_shop", TOLM_MODE_DREAM),
                                     ShopStock::tableColumns(kMerchantPrices)};

constexpr int kNeverOfferedGoods = 90230;

std::optional<SAVE_TYPE> merchantPlace(TOLM_MODE mode) {
    if (mode == TOLM_MODE_DREAM) return SAVE_TYPE::DreamMerchant;
    if (mode == TOLM_MODE_NORMAL || mode == TOLM_MODE_ENDLESS) return SAVE_TYPE::Merchant;
    return std::nullopt;
}

bool merchantOrder(const GoodsData* a, const GoodsData* b) {
    return std::tie(a->goodsType, a->goods_id, a->diamondPrice, a->price) <
           std::tie(b->goodsType, b->goods_id, b->diamondPrice, b->price);
}

GoodsList waresOf(const Table& entries, TOLM_MODE mode) {
    GoodsList wares;
    for (const Table listed : entries) {
        // An entry counts only under the plain decimal form of its key.
        const Table entry = entries[listed.intKey()];
        if (!entry) continue;
        const int goodsId = entry["itemId"].asInt();
        if (goodsId == kNeverOfferedGoods) continue;
        if (GoodsData* goods = EquipmentManager::getInstance()->createEquipmentOrItem(mode, goodsId)) {
            goods->setHaveNum(entry["num"].asInt());
            goods->diamondPrice = entry["gems"].asInt();
            wares.push_back(goods);
        }
    }
    return wares;
}

}  // namespace

TolmShopManager* TolmShopManager::getInstance() {
    return soleInstance<TolmShopManager>([](void* at) { new (at) TolmShopManager; });
}

std::string TolmShopManager::makeTableName(const std::string& name, TOLM_MODE mode) {
    return mode == TOLM_MODE_DREAM ? name + "_dl" : name;
}

bool TolmShopManager::dropTable() {
    sql::Statements drops;
    for (const ShopStock& stock : {merchant(TOLM_MODE_DREAM), merchant(TOLM_MODE_NORMAL), camp(), dream(), endless()})
        sql::append(drops, stock.table().dropSql());
    return sql::run(drops);
}

bool TolmShopManager::updateTable() { return camp().table().addMissingColumns(); }

ShopStock TolmShopManager::merchant() { return merchant(chosenMode()); }

ShopStock TolmShopManager::merchant(TOLM_MODE mode) {
    return {tolmShopGoods,
            {.table = mode == TOLM_MODE_DREAM ? &kDreamMerchantWares : &kMerchantWares,
             .place = merchantPlace(mode),
             .priceColumns = kMerchantPrices,
             .comesBefore = merchantOrder,
             .remakeMode = mode}};
}

Table TolmShopManager::getTolmShopDict(TOLM_MODE mode) {
    return Table::load(mode == TOLM_MODE_DREAM ? "shopintolm_dl.plist" : "shopintolm.plist");
}

void TolmShopManager::initData(int merchantId) {
    tolmShopGoods.clear();
    if (merchantId == kNoMerchant) return leaveWares();
    if (!waresLeft_ && merchant().isSaved()) return readAllSaveData();
    waresLeft_ = false;
    notActedOn(merchant().replaceWith(waresOf(getTolmShopDict(chosenMode())[merchantId], chosenMode())), "retried");
}

void TolmShopManager::leaveWares() {
    tolmShopGoods.clear();
    if (const auto place = merchantPlace(chosenMode())) inventory().forgetGoodsDataSave(*place);
    waresLeft_ = true;
}

bool TolmShopManager::commitDataToDB() {
    // A commit mostly finds the wares as the last one left them. Saving them anyway would drop and make their table,
    // which has every statement of the connection compiled again.
    static sql::KeptBatch written;
    const ShopStock wares = merchant();
    if (waresLeft_) {
        // Until a commit finds the table gone: one that the save did not keep leaves it standing.
        if (wares.isSaved()) return wares.clearSaved();
        waresLeft_ = false;
    }
    // A floor without a merchant has no wares and no table of them; saving would make an empty one.
    if (tolmShopGoods.empty() && !wares.isSaved()) return true;
    if (!wares.recordsFollowList()) written.forget();
    return written.run(wares.savedForm(inventory().writesToRunCopy()), [&wares] { return wares.save(); });
}

bool TolmShopManager::refreshData(const GoodsData* goods) {
    if (!goods || goods->have_num > 0) return true;
    const auto soldOut = std::ranges::find(tolmShopGoods, goods->have_id, &GoodsData::have_id);
    if (soldOut != tolmShopGoods.end()) tolmShopGoods.erase(soldOut);
    return true;
}

bool TolmShopManager::removeData(const GoodsData* goods) {
    std::erase_if(tolmShopGoods, [goods](const GoodsData* offered) { return offered == goods; });
    return true;
}

bool TolmShopManager::readOrDraw(const ShopStock& stock, bool (TolmShopManager::*draw)()) {
    // Whether the save holds a stock at all is read from it: a failed read would have a new one drawn. The screens ask
    // again while the save cannot tell it, and tell the player themselves, so nothing is told here.
    sql::Transaction opening;
    if (!saveCycle::opened(opening, sql::Needs::Reading)) return false;
    if (stock.isSaved()) {
        stock.read();
    } else if (!opening.writable()) {
        // A stock drawn now could not be kept: none is drawn in memory either, until the save takes it.
        opening.abandon();
        return false;
    } else if (!(this->*draw)()) {
        opening.abandon();
    }
    notActedOn(opening.commit(), "loading");
    return true;
}
