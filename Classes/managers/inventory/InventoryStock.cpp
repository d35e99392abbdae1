/*
 * Manages the goods that lie in the shops and similar places, held in stock_ by place and stored
 * in that place's tables. Adding and clearing write at once, while deleting a single piece goes
 * through the ordinary write, which can be held back. For the spinner an addition replaces the
 * earlier prizes; for the other places it extends the stock.
 */
#include <algorithm>

#include "foundation/DataController.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/GoodsLists.h"

namespace {

bool isStock(SAVE_TYPE place) {
    // This rests on the order of the enum: DreamBag lies inside the range and is taken out by
    // name, and a place added between the two ends would become stock by its position.
    return place >= SAVE_TYPE::Merchant && place <= SAVE_TYPE::SpareStock && place != SAVE_TYPE::DreamBag;
}

}  // namespace

GoodsList EquipmentManager::getGoodsDataSave(SAVE_TYPE place) const {
    // at() throws for a place that has no list yet, so contains has to be asked first.
    return isStock(place) && stock_.contains(place) ? stock_.at(place) : GoodsList{};
}

bool EquipmentManager::addGoodsDataSave(SAVE_TYPE place, const GoodsList& goods) {
    if (!isStock(place)) return false;
    sql::Transaction transaction;
    if (place == SAVE_TYPE::Spinner && !clearAllSpinnerData()) transaction.abandon();
    for (GoodsData* one : goods) {
        if (!one) continue;
        one->in_ware_house = place;
        stock_[place].push_back(one);
        if (!write(one->makeSaveSql(writeToTemp_), Write::AtOnce)) transaction.abandon();
    }
    return transaction.commit().kept();
}

bool EquipmentManager::clearAllGoodsDataSave(SAVE_TYPE place) {
    if (!isStock(place)) return true;
    stock_.erase(place);
    // Emptying a table that is empty already still writes it, and every flight of stairs clears the merchant's stock:
    // it would be a transaction, and so a few flushes of the disk, of its own.
    const sql::Access access;
    std::vector<std::string> tables;
    for (const bool run : {true, false}) {
        for (std::string& table : EquipmentData::tablesOf(place, run)) tables.push_back(std::move(table));
        tables.push_back(ItemData::tableOf(place, run));
    }
    if (std::ranges::none_of(tables, [](const std::string& table) { return DataController::getCount(table) > 0; }))
        return true;
    sql::Statements statements;
    for (const bool run : {true, false}) {
        sql::append(statements, EquipmentData::makeDeleteAllDataSql(run, place));
        sql::append(statements, ItemData::makeDeleteAllDataSql(run, place));
    }
    return write(statements, Write::AtOnce);
}

bool EquipmentManager::clearAllSpinnerData() {
    sql::Statements statements;
    // Only prizes known in memory are deleted, on the side that writeToTemp_ names. The statements
    // are built before the list is erased, as they come from its pieces.
    for (const GoodsData* prize : stock_[SAVE_TYPE::Spinner])
        sql::append(statements, prize->makeDeleteSql(writeToTemp_));
    stock_.erase(SAVE_TYPE::Spinner);
    return write(statements, Write::AtOnce);
}

bool EquipmentManager::deleteGoodsDataSave(GoodsData* goods) {
    if (!goods) return true;
    const bool written = write(goods->makeDeleteSql(writeToTemp_));
    // The list is found through the goods' own place, so in_ware_house must still name where they
    // lie when this is called.
    if (isStock(goods->in_ware_house)) goods_list::remove(stock_[goods->in_ware_house], goods);
    return written;
}
