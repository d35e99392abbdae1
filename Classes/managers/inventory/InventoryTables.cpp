/*
 * Creates, empties, drops and transfers the tables behind the inventory, for each place and for
 * both the run side and the lasting side. initTable also gives a new mode its starting equipment,
 * enterRun brings a mode's data to the run side, and carryHome cleans that side and brings the
 * data back. The methods that return statements write nothing themselves; others pass them to
 * write(), and where several writes belong together a transaction is abandoned as soon as one
 * fails. The boosts are stored here as well, as a single row of goods ids.
 */
#include "data/ModeTable.h"
#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "foundation/SqlTable.h"
#include "managers/inventory/EquipmentManager.h"

namespace {

constexpr TOLM_MODE kModesWithTables[] = {TOLM_MODE_NORMAL, TOLM_MODE_DREAM};
constexpr int kFirstEquipmentSet = 1;

/// The boosts in effect are one row, which exists on the run side only.
constexpr char kItemPlusTable[] = "item_plus_temp";
constexpr const char* kItemPlusColumns[] = {"one", "two", "three"};

// The columns come from the same array that saving and reading walk, so the three cannot name
// different columns.
const sql::Table kItemPlus{kItemPlusTable, [] {
                               sql::Columns columns{{"id", "integer primary key"}};
                               for (const char* column : kItemPlusColumns) columns.push_back({column, "integer", "0"});
                               return columns;
                           }()};

std::string createItemPlusTableSql() { return kItemPlus.createSql(); }

// The mode must have a bag, as the answer of bagOf is used without a test.
std::string savedBagTable(TOLM_MODE mode) { return placeTableName("equip_base", *bagOf(mode)); }

}  // namespace

bool EquipmentManager::initTable() {
    sql::Transaction transaction;
    std::vector<TOLM_MODE> newModes;
    for (const TOLM_MODE mode : kModesWithTables) {
        // Asked before the create statements run; afterwards each bag table exists and no mode
        // would look new.
        if (!DataController::tableIsExist(savedBagTable(mode))) newModes.push_back(mode);
    }
    sql::Statements statements{createItemPlusTableSql()};
    for (const bool run : {false, true}) {
        for (const SAVE_TYPE place : kAllPlaces) {
            sql::append(statements, EquipmentData::makeInitSql(run, place));
            // The displays at home hold equipment only, so they get no item table.
            if (!isHomeDisplay(place)) sql::append(statements, ItemData::makeInitSql(run, place));
        }
        for (const TOLM_MODE mode : kModesWithTables) {
            statements.push_back(ItemChoiceData::makeInitSql(mode, run));
            statements.push_back(EquipmentData::makeInitEquipWearSql(mode, run));
        }
    }
    if (!write(statements, Write::AtOnce)) transaction.abandon();
    // This shares the transaction with the new tables. Were the tables kept without the starting
    // pieces, the mode would no longer look new next time and would stay without them.
    for (const TOLM_MODE mode : newModes)
        if (!addInitEquipment(mode)) transaction.abandon();
    return transaction.commit().kept();
}

bool EquipmentManager::updateTable() {
    // initTable runs first and on its own line, so its failure does not keep upgradeTables from
    // running.
    const bool made = initTable();
    return EquipmentData::upgradeTables() && made;
}

bool EquipmentManager::dropTable() {
    sql::Statements statements;
    for (const SAVE_TYPE place : kAllPlaces) {
        for (const bool run : {false, true}) sql::append(statements, makeDropTableSql(run, place));
    }
    const bool dropped = write(statements, Write::AtOnce);
    warehouse_.clear();
    stock_.erase(SAVE_TYPE::CampShop);
    homeArms_.clear();
    homeSuits_.clear();
    return dropped;
}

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
    // The boosts go with the bag or with a place that exists in a run only; emptying the
    // warehouse, for instance, leaves them in effect.
    if (place == SAVE_TYPE::Bag || isRunOnly(place)) statements.push_back(sql::deleteFrom(kItemPlusTable));
    return statements;
}

// Unlike makeDeleteDataSql, this leaves the rows of the goods alone and removes what hangs on
// them: worn rows, quick slots and boosts. The worn rows are chosen by place, while mode chooses
// the slots.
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
        // Ids that create nothing are left out, so the list can be shorter than the list of ids.
        if (GoodsData* piece = createEquipmentOrItem(mode, goodsId)) pieces.emplace_back(piece)->gild();
    }
    return pieces;
}

bool EquipmentManager::addInitEquipment(TOLM_MODE mode) {
    // worn_ serves as a work list here: saveEquipmentWear writes whatever it holds, so it may
    // contain the starting pieces only. It is emptied again at the end, which means that a call on
    // a loaded inventory would lose what is worn in memory.
    worn_.clear();
    // As many rows as starting ids count as equipped already: with five ids, five or more rows add
    // nothing.
    if (!bagOf(mode) || DataController::getCount(savedBagTable(mode)) >= std::ssize(getInitEquipmentId(mode)))
        return true;
    bool saved = true;
    for (GoodsData* piece : makeStartingGoods(mode)) {
        saved = saveEquipment(piece, false) && saved;
        addEquipEqupment(piece->asEquipment(), kFirstEquipmentSet);
    }
    saved = saveEquipmentWear(mode, false) && saved;
    worn_.clear();
    return saved;
}

bool EquipmentManager::transferData(TOLM_MODE mode, bool fromRun, bool toRun) {
    if (fromRun == toRun) return false;
    sql::Transaction transaction;
    // The first failure skips the remaining steps, and abandoning then undoes those before it. The
    // wings are settled only when a dream leaves the run side.
    const bool moved = write(EquipmentData::makeTransferSql(mode, fromRun, toRun), Write::AtOnce) &&
                       write(ItemData::makeTransferSql(mode, fromRun, toRun), Write::AtOnce) &&
                       write(ItemChoiceData::makeTransferSql(mode, fromRun, toRun), Write::AtOnce) &&
                       (mode != TOLM_MODE_DREAM || !fromRun || giveWingsBack());
    if (!moved) transaction.abandon();
    return transaction.commit().kept();
}

bool EquipmentManager::enterRun(TOLM_MODE mode) {
    // The data has to be on the run side before a dream's pieces, which exist in memory only, are
    // committed there.
    if (!transferData(mode, false, true)) return false;
    // A dream's equipment was made just now and is in no table yet.
    return mode != TOLM_MODE_DREAM || commitDataToDB(mode);
}

void EquipmentManager::carryHome(TOLM_MODE mode) {
    // In the hand-over's transaction, which a failed statement costs its commit.
    notActedOn(cleanData(mode, true) && transferData(mode, true, false), "transaction");
}

/// The dream borrows the normal bag's wings; those that it used up are missing there afterwards.
bool EquipmentManager::giveWingsBack() const {
    const GoodsData* left = getGoldPointItem(kWingsGoodsId, true);
    ItemData* lent = selectItem(TOLM_MODE_NORMAL, SAVE_TYPE::Bag, kWingsGoodsId, false);
    // The normal stack can only shrink. With 5 lent and 2 left it becomes 2; with 7 left it stays
    // at 5 and nothing is written.
    if (!left || !lent || lent->have_num < left->have_num) return true;
    lent->setHaveNum(left->have_num);
    return write({lent->makeBaseChangeSql(false)}, Write::AtOnce);
}

bool EquipmentManager::cleanData(TOLM_MODE mode, bool run) {
    if (!bagOf(mode)) return true;
    sql::Statements statements = EquipmentData::makeCleanSql(run, *bagOf(mode));
    sql::append(statements, ItemData::makeCleanSql(run, *bagOf(mode)));
    return write(statements, Write::AtOnce);
}

sql::Statements EquipmentManager::makeSaveItemPlusSql() const {
    sql::Fields fields{{"id", 0}};
    if (itemPlus_.size() > std::size(kItemPlusColumns)) {
        engine::logError("------------------saveItemPlusUse  use item plus err");
    } else {
        // Boosts fill the columns in list order: two of them go into "one" and "two", and "three"
        // keeps its default of 0.
        for (std::size_t index = 0; index < itemPlus_.size(); ++index)
            fields.push_back({kItemPlusColumns[index], itemPlus_[index]->goods_id});
    }
    // The row has the fixed primary key 0, so the old one must be deleted before the insert or the
    // two would collide.
    return {sql::deleteFrom(kItemPlusTable), sql::insert(kItemPlusTable, fields)};
}

bool EquipmentManager::saveItemPlusUse() { return write(makeSaveItemPlusSql(), Write::AtOnce); }

void EquipmentManager::readSaveItemPlus(TOLM_MODE mode) {
    const auto row = sql::firstRow(sql::select(kItemPlusTable));
    if (!row) return;
    for (const char* column : kItemPlusColumns) {
        // A column whose id creates nothing is passed over, so the list holds real goods only.
        if (GoodsData* boost = createEquipmentOrItem(mode, row->getInt(column))) itemPlus_.push_back(boost);
    }
}
