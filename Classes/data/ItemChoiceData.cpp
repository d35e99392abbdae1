/*
 * Keeps the quick-use slots as rows keyed by slot number, in the table that `kSlots` picks for the
 * mode. `makeSaveSql` adds a slot's row and `makeUpdateSql` changes an existing one, so a slot has
 * to be saved once before updates have an effect.
 */
#include "data/ItemChoiceData.h"

#include "data/ModeTable.h"

namespace {

const ModeTable kSlots{"item_choice",
                       {{"choice", "integer primary key"}, {"goods_id", "integer"}, {"type", "integer"}}};

}  // namespace

ItemChoiceData* ItemChoiceData::create(int slot) {
    auto* record = engine::make<ItemChoiceData>();
    record->choice = slot;
    return record;
}

// A mode without a table gives an empty string here, not an empty list, so the caller has to
// expect a blank statement.
std::string ItemChoiceData::makeInitSql(TOLM_MODE mode, bool runCopy) {
    return kSlots.of(mode) ? kSlots.of(mode)->createSql(runCopy) : "";
}

// The endless mode shares the normal table, so these two names cover the modes that have one.
sql::Statements ItemChoiceData::makeDropSql(bool runCopy) {
    return {sql::dropTable(kSlots.name(TOLM_MODE_NORMAL, runCopy)),
            sql::dropTable(kSlots.name(TOLM_MODE_DREAM, runCopy))};
}

sql::Statements ItemChoiceData::makeDeleteAllDataSql(TOLM_MODE mode, bool runCopy) {
    return kSlots.clearSql(mode, runCopy);
}

sql::Statements ItemChoiceData::makeTransferSql(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy) {
    return kSlots.transferSql(mode, fromRunCopy, toRunCopy);
}

ItemChoices ItemChoiceData::selectAllChoice(TOLM_MODE mode, bool runCopy) {
    ItemChoices slots;
    for (const sql::Row& row : kSlots.rows(mode, runCopy)) {
        ItemChoiceData* slot = create(row.getInt("choice"));
        slot->goods_id = row.getInt("goods_id");
        slot->type = static_cast<HERO_USE_TYPE>(row.getInt("type"));
        slots.push_back(slot);
    }
    return slots;
}

// The values go in by position and must keep the column order of `kSlots`.
std::string ItemChoiceData::makeSaveSql(TOLM_MODE mode, bool runCopy) const {
    return sql::insertByPosition(kSlots.name(mode, runCopy), {choice, goods_id, type});
}

std::string ItemChoiceData::makeUpdateSql(TOLM_MODE mode, bool runCopy) const {
    return sql::update(kSlots.name(mode, runCopy), {{"goods_id", goods_id}, {"type", type}},
                       sql::equals("choice", choice));
}
