/*
 * Sends the inventory's statements to the database, with write() as the gate that the other
 * methods use. Those methods build the statements for one object, or for all the worn pieces, and
 * those given an object answer false for null. A write of kind Record is held back while
 * writeToDb_ is off, whereas AtOnce goes through regardless.
 */
#include "foundation/DBUtil.h"
#include "managers/inventory/EquipmentManager.h"
#include "state/GameController.h"

bool EquipmentManager::write(const sql::Statements& statements, Write kind) const {
    // Having nothing to write and being held back both answer true, so true does not prove that
    // rows were written.
    if (statements.empty() || (kind == Write::Record && !writeToDb_)) return true;
    const sql::Access access;
    return DBUtil::excSqlTogether(statements);
}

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
    // A stack that has run down to zero loses its row instead of being stored empty.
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
    // The old rows are deleted in the same batch, so pieces taken off since the last save leave
    // none behind.
    sql::Statements statements{EquipmentData::makeDeleteAllWearSql(mode, run)};
    sql::append(statements, makeWearRowsSql(mode, run));
    return write(statements);
}
