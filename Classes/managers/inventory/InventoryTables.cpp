#include <algorithm>
#include <cstdint>
#include <map>
#include <span>

#include "data/ModeTable.h"
#include "engine/core/Log.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/KeptRows.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/GoodsLists.h"
#include "state/GameController.h"

namespace {

constexpr TOLM_MODE kModesWithTables[] = {TOLM_MODE_NORMAL, TOLM_MODE_DREAM};
constexpr int kFirstEquipmentSet = 1;

/// The boosts in effect are one row, which exists on the run side only.
constexpr char kItemPlusTable[] = "item_plus_temp";
constexpr const char* kItemPlusColumns[] = {"one", "two", "three"};

std::string createItemPlusTableSql() {
    sql::Columns columns{{"id", "integer primary key"}};
    for (const char* column : kItemPlusColumns) columns.push_back({column, "integer", "0"});
    return sql::createTable(kItemPlusTable, columns);
}

std::string savedBagTable(TOLM_MODE mode) { return placeTableName("equip_base", *bagOf(mode)); }

}  // namespace

void EquipmentManager::initTable() {
    const sql::Transaction transaction;
    std::vector<TOLM_MODE> newModes;
    for (const TOLM_MODE mode : kModesWithTables) {
        if (!DataController::tableIsExist(savedBagTable(mode))) newModes.push_back(mode);
    }
    sql::Statements statements{createItemPlusTableSql()};
    for (const bool run : {false, true}) {
        for (const SAVE_TYPE place : kAllPlaces) {
            sql::append(statements, EquipmentData::makeInitSql(run, place));
            if (!isHomeDisplay(place)) sql::append(statements, ItemData::makeInitSql(run, place));
        }
        for (const TOLM_MODE mode : kModesWithTables) {
            statements.push_back(ItemChoiceData::makeInitSql(mode, run));
            statements.push_back(EquipmentData::makeInitEquipWearSql(mode, run));
        }
    }
    sql::run(statements);
    for (const TOLM_MODE mode : newModes) addInitEquipment(mode);
}

void EquipmentManager::updateTable() {
    initTable();
    EquipmentData::upgradeTables();
}

void EquipmentManager::dropTable() {
    sql::Statements statements;
    for (const SAVE_TYPE place : kAllPlaces) {
        for (const bool run : {false, true}) sql::append(statements, makeDropTableSql(run, place));
    }
    sql::run(statements);
    warehouse_.clear();
    stock_.erase(SAVE_TYPE::CampShop);
    homeArms_.clear();
    homeSuits_.clear();
}

namespace {

/// The statements that write the rows of goods to one table, each bound from values.
struct BoundTexts {
    std::string insert, update, remove;

    /// `columns` start with "have_id"; an update sets all the others of the row of one goods.
    BoundTexts(const std::string& table, const std::vector<std::string>& columns) {
        std::string names, marks, assignments;
        for (const std::string& column : columns) {
            names += (names.empty() ? "" : ",") + column;
            marks += marks.empty() ? "?" : ",?";
            if (&column != &columns.front()) assignments += (assignments.empty() ? "" : ",") + column + "=?";
        }
        insert = "insert into " + table + " (" + names + ") values (" + marks + ")";
        update = "update " + table + " set " + assignments + " where have_id=?";
        remove = "delete from " + table + " where have_id=?";
    }
};

/// What the bag's own tables held after this process last committed them: the rows of each goods, which a commit
/// compares with the goods as they are, to write only those that changed. Trusted only while nothing else has written
/// those tables since.
struct WrittenBag {
    enum Table { kPieces, kBlocks, kStacks };
    struct Goods {
        GoodsRows rows;
        bool ownRowKnown = true;  ///< false once its row was changed by other means
        std::uint64_t pass = 0;   ///< the last commit that found it in the bag
    };
    using Key = std::pair<bool, int>;  ///< equipment or not, and the serial number

    std::vector<std::string> tables;  ///< by `Table`
    std::vector<BoundTexts> texts;
    std::map<Key, Goods> goods;
    std::vector<std::uint64_t> writes;
    std::uint64_t epoch = 0, pass = 0;
    const void* connection = nullptr;
    bool known = false;

    static std::vector<std::uint64_t> writesTo(const std::vector<std::string>& tables) {
        std::vector<std::uint64_t> counts;
        for (const std::string& table : tables) counts.push_back(DBUtil::writesTo(table));
        return counts;
    }
    static Key keyOf(const GoodsData& one) {
        return {dynamic_cast<const EquipmentData*>(&one) != nullptr, one.have_id};
    }

    bool holds(const std::vector<std::string>& bagTables) const {
        return known && bagTables == tables && epoch == DBUtil::writeEpoch() && connection == DBUtil::pDB &&
               writes == writesTo(bagTables);
    }
    /// The tables that the next write is for: a bag's own, or those of its run copy.
    void useTables(std::vector<std::string> bagTables) {
        if (bagTables == tables) return;
        known = false;
        texts = {BoundTexts(bagTables[kPieces], EquipmentData::pieceColumns()),
                 BoundTexts(bagTables[kBlocks], EquipmentData::blockColumns()),
                 BoundTexts(bagTables[kStacks], ItemData::stackColumns())};
        tables = std::move(bagTables);
    }
    void note() {
        writes = writesTo(tables);
        epoch = DBUtil::writeEpoch();
        connection = DBUtil::pDB;
        known = true;
    }

    static bool run(const std::string& text, std::span<const sql::Value> values) {
        return DBUtil::excBound(text, values);
    }
    static bool runOn(const std::string& text, int haveId) {
        const sql::Value serial{std::int64_t{haveId}};
        return run(text, std::span(&serial, 1));
    }
    const BoundTexts& ownTexts(bool equipment) const { return texts[equipment ? kPieces : kStacks]; }

    bool insert(bool equipment, const GoodsRows& rows) const {
        if (!run(ownTexts(equipment).insert, rows.own)) return false;
        return std::ranges::all_of(rows.blocks,
                                   [this](const auto& block) { return run(texts[kBlocks].insert, block); });
    }
    bool remove(bool equipment, int haveId) const {
        return runOn(ownTexts(equipment).remove, haveId) && (!equipment || runOn(texts[kBlocks].remove, haveId));
    }
    /// Writes what changed of the rows of one goods since they were written as `kept`.
    bool change(bool equipment, const Goods& kept, const GoodsRows& rows) const {
        const int haveId = static_cast<int>(std::get<std::int64_t>(rows.own.front()));
        if (!kept.ownRowKnown || kept.rows.own != rows.own) {
            std::vector<sql::Value> bound(rows.own.begin() + 1, rows.own.end());
            bound.push_back(rows.own.front());
            if (!run(ownTexts(equipment).update, bound)) return false;
        }
        if (kept.rows.blocks == rows.blocks) return true;
        if (!runOn(texts[kBlocks].remove, haveId)) return false;
        return std::ranges::all_of(rows.blocks,
                                   [this](const auto& block) { return run(texts[kBlocks].insert, block); });
    }

    /// Makes the tables hold the rows of `bag`, writing only what changed when they are known, and otherwise all
    /// after `clearAll`. False when a statement failed: the caller is to abandon the transaction around it.
    bool write(const std::vector<const GoodsData*>& bag, bool runCopy, const sql::Statements& clearAll) {
        const bool changesOnly = holds(tables);
        known = false;
        if (!changesOnly) goods.clear();
        if (!changesOnly && !DBUtil::excSqlTogether(clearAll)) return forgetAll();
        const std::uint64_t thisPass = ++pass;
        for (const GoodsData* one : bag) {
            GoodsRows rows = one->makeRows(runCopy);
            if (rows.own.empty()) continue;
            const Key key = keyOf(*one);
            const auto kept = goods.find(key);
            const bool written = kept != goods.end() ? change(key.first, kept->second, rows) : insert(key.first, rows);
            if (!written) return forgetAll();
            goods.insert_or_assign(key, Goods{std::move(rows), true, thisPass});
        }
        for (auto kept = goods.begin(); kept != goods.end();) {
            if (kept->second.pass == thisPass) {
                ++kept;
                continue;
            }
            if (!remove(kept->first.first, kept->first.second)) return forgetAll();
            kept = goods.erase(kept);
        }
        return true;
    }
    bool forgetAll() {
        goods.clear();
        return false;
    }

    /// Runs statements that change the own row of `one` alone between two commits. The others stay trusted; that row
    /// is written again at the next commit, since it is no longer the one on record.
    bool runForOne(const GoodsData& one, const sql::Statements& statements) {
        const sql::Access access;
        const bool trusted = holds(tables);
        const bool ran = sql::run(statements);
        if (!trusted || !ran) {
            known = false;
            return ran;
        }
        if (const auto kept = goods.find(keyOf(one)); kept != goods.end()) kept->second.ownRowKnown = false;
        note();
        return true;
    }
};

WrittenBag& writtenBag() {
    static WrittenBag bag;
    return bag;
}

}  // namespace

sql::Statements EquipmentManager::makeDropTableSql(bool run, SAVE_TYPE place) {
    sql::Statements statements = EquipmentData::makeDropSql(run, place);
    sql::append(statements, ItemData::makeDropSql(run, place));
    sql::append(statements, ItemChoiceData::makeDropSql(run));
    statements.push_back(sql::dropTable(kItemPlusTable));
    return statements;
}

sql::Statements EquipmentManager::makeDeleteDataSql(TOLM_MODE mode, bool run, SAVE_TYPE place) {
    sql::Statements statements = EquipmentData::makeDeleteAllDataSql(run, place);
    sql::append(statements, ItemData::makeDeleteAllDataSql(run, place));
    sql::append(statements, ItemChoiceData::makeDeleteAllDataSql(mode, run));
    if (place == SAVE_TYPE::Bag || isRunOnly(place)) statements.push_back(sql::deleteFrom(kItemPlusTable));
    return statements;
}

sql::Statements EquipmentManager::makeDeleteOwnedSql(TOLM_MODE mode, bool run, SAVE_TYPE place) {
    sql::Statements statements;
    if (place == SAVE_TYPE::Bag) statements.push_back(EquipmentData::makeDeleteAllWearSql(TOLM_MODE_NORMAL, run));
    if (place == SAVE_TYPE::DreamBag) statements.push_back(EquipmentData::makeDeleteAllWearSql(TOLM_MODE_DREAM, run));
    sql::append(statements, ItemChoiceData::makeDeleteAllDataSql(mode, run));
    if (place == SAVE_TYPE::Bag || isRunOnly(place)) statements.push_back(sql::deleteFrom(kItemPlusTable));
    return statements;
}

GoodsList EquipmentManager::makeStartingGoods(TOLM_MODE mode) const {
    GoodsList pieces;
    for (const int goodsId : getInitEquipmentId(mode)) {
        if (GoodsData* piece = createEquipmentOrItem(mode, goodsId)) pieces.emplace_back(piece)->gild();
    }
    return pieces;
}

void EquipmentManager::addInitEquipment(TOLM_MODE mode) {
    worn_.clear();
    if (!bagOf(mode) || DataController::getCount(savedBagTable(mode)) >= std::ssize(getInitEquipmentId(mode))) return;
    for (GoodsData* piece : makeStartingGoods(mode)) {
        saveEquipment(piece, false);
        addEquipEqupment(piece->asEquipment(), kFirstEquipmentSet);
    }
    saveEquipmentWear(mode, false);
    worn_.clear();
}

void EquipmentManager::commitDataToDB(TOLM_MODE mode) {
    if (!loaded_ || !bagOf(mode)) return;
    // In town the normal bag is loaded whatever mode is chosen; its rows must not land in another mode's tables.
    if (bagOf(mode) != bagOf(mode_)) return commitDataToDB(mode_);
    const SAVE_TYPE place = *bagOf(mode);
    const sql::Access access;
    std::vector<std::string> tables = EquipmentData::tablesOf(place, writeToTemp_);
    tables.push_back(ItemData::tableOf(place, writeToTemp_));

    // Goods of another place are rewritten in its tables; the bag's own are written from values, and once its rows are
    // known to be in the file, only those of the goods that changed.
    sql::Statements elsewhere;
    std::vector<const GoodsData*> own;
    for (const GoodsData* goods : getGoodsVec(GOODS_TYPE::Bag)) {
        if (goods->in_ware_house == place)
            own.push_back(goods);
        else
            sql::append(elsewhere, goods->makeSaveSql(writeToTemp_));
    }
    WrittenBag& written = writtenBag();
    written.useTables(std::move(tables));
    {
        sql::Transaction together;
        if (!runWhole(elsewhere) || !written.write(own, writeToTemp_, makeDeleteDataSql(mode, writeToTemp_, place))) {
            together.abandon();
            return;
        }
    }
    written.note();
    sql::Statements setUp = makeDeleteOwnedSql(mode, writeToTemp_, place);
    sql::append(setUp, makeWearRowsSql(mode, writeToTemp_));
    for (const ItemChoiceData* slot : choices_) setUp.push_back(slot->makeSaveSql(mode, writeToTemp_));
    if (writeToTemp_) sql::append(setUp, makeSaveItemPlusSql());

    // The worn set, the item bar and the boosts are rewritten whole, and mostly stay as the last commit left them.
    static sql::KeptBatch writtenSetUp;
    writtenSetUp.run(setUp, [&] { return runWhole(sql::joinInserts(setUp)); });
}

void EquipmentManager::commitEquipData(TOLM_MODE mode) { saveEquipmentWear(mode, writeToTemp_); }

bool EquipmentManager::transferData(TOLM_MODE mode, bool fromRun, bool toRun) {
    if (fromRun == toRun) return false;
    const sql::Transaction transaction;
    runWhole(EquipmentData::makeTransferSql(mode, fromRun, toRun));
    runWhole(ItemData::makeTransferSql(mode, fromRun, toRun));
    runWhole(ItemChoiceData::makeTransferSql(mode, fromRun, toRun));
    if (mode == TOLM_MODE_DREAM && fromRun) giveWingsBack();
    return true;
}

void EquipmentManager::enterRun(TOLM_MODE mode) {
    transferData(mode, false, true);
    // A dream's equipment was made just now and is in no table yet.
    if (mode == TOLM_MODE_DREAM) commitDataToDB(mode);
}

void EquipmentManager::carryHome(TOLM_MODE mode) {
    cleanData(mode, true);
    transferData(mode, true, false);
}

/// The dream borrows the normal bag's wings; those that it used up are missing there afterwards.
void EquipmentManager::giveWingsBack() const {
    const GoodsData* left = getGoldPointItem(kWingsGoodsId, true);
    ItemData* lent = selectItem(TOLM_MODE_NORMAL, SAVE_TYPE::Bag, kWingsGoodsId, false);
    if (!left || !lent || lent->have_num < left->have_num) return;
    lent->setHaveNum(left->have_num);
    sql::run(lent->makeBaseChangeSql(false));
}

void EquipmentManager::cleanData(TOLM_MODE mode, bool run) {
    if (!bagOf(mode)) return;
    sql::Statements statements = EquipmentData::makeCleanSql(run, *bagOf(mode));
    sql::append(statements, ItemData::makeCleanSql(run, *bagOf(mode)));
    sql::run(statements);
}

sql::Statements EquipmentManager::makeSaveItemPlusSql() const {
    sql::Fields fields{{"id", 0}};
    if (itemPlus_.size() > std::size(kItemPlusColumns)) {
        engine::logError("------------------saveItemPlusUse  use item plus err");
    } else {
        for (std::size_t index = 0; index < itemPlus_.size(); ++index)
            fields.push_back({kItemPlusColumns[index], itemPlus_[index]->goods_id});
    }
    return {sql::deleteFrom(kItemPlusTable), sql::insert(kItemPlusTable, fields)};
}

void EquipmentManager::saveItemPlusUse() { runWhole(makeSaveItemPlusSql()); }

void EquipmentManager::readSaveItemPlus(TOLM_MODE mode) {
    const auto row = sql::firstRow(sql::select(kItemPlusTable));
    if (!row) return;
    for (const char* column : kItemPlusColumns) {
        if (GoodsData* boost = createEquipmentOrItem(mode, row->getInt(column))) itemPlus_.push_back(boost);
    }
}

bool EquipmentManager::runWhole(const sql::Statements& statements) {
    if (statements.empty()) return true;
    const sql::Access access;
    return DBUtil::excSqlTogether(statements);
}

bool EquipmentManager::write(const sql::Statements& statements) const { return writeToDb_ && runWhole(statements); }

bool EquipmentManager::saveEquipment(const GoodsData* equipment, bool run) {
    return equipment && write(equipment->makeSaveSql(run));
}

bool EquipmentManager::updateEquipment(const GoodsData* equipment, bool run) { return saveEquipment(equipment, run); }

bool EquipmentManager::deleteEquipment(const GoodsData* equipment, bool run) {
    return equipment && write(equipment->makeDeleteSql(run));
}

bool EquipmentManager::saveEquipmentEnchant(const GoodsData* equipment, bool run) {
    return equipment && write(equipment->makeEnchantSql(run));
}

bool EquipmentManager::saveItem(const GoodsData* item, bool run) { return item && write(item->makeSaveSql(run)); }

bool EquipmentManager::updateItem(const GoodsData* item, bool run) {
    if (!item) return false;
    return item->have_num > 0 ? write({item->makeBaseChangeSql(run)}) : deleteItem(item, run);
}

bool EquipmentManager::deleteItem(const GoodsData* item, bool run) { return item && write(item->makeDeleteSql(run)); }

bool EquipmentManager::updateItemChoice(const ItemChoiceData* slot, bool run) {
    return slot && write({slot->makeUpdateSql(GameController::getInstance()->getChooseTolmMode(), run)});
}

sql::Statements EquipmentManager::makeWearRowsSql(TOLM_MODE mode, bool run) const {
    sql::Statements rows;
    for (GoodsData* piece : worn_) rows.push_back(piece->asEquipment()->makeSaveWearSql(mode, run));
    return rows;
}

bool EquipmentManager::saveEquipmentWear(TOLM_MODE mode, bool run) {
    sql::Statements statements{EquipmentData::makeDeleteAllWearSql(mode, run)};
    sql::append(statements, makeWearRowsSql(mode, run));
    return write(statements);
}

void EquipmentManager::seeGoodsData(const GoodsData* goods) {
    if (!goods || !holds(goods)) return;
    sql::Statements statements{goods->makeBaseChangeSql(true)};
    // What else a run has done to the goods must not reach the saved side before the run ends well.
    if (!isRunOnly(goods->in_ware_house))
        statements.push_back(writeToTemp_ ? goods->makeNewMarkSql(false) : goods->makeBaseChangeSql(false));
    writtenBag().runForOne(*goods, statements);
}
