#pragma once

#include <string>
#include <vector>

#include "data/GoodsTypes.h"
#include "engine/core/Ref.h"
#include "foundation/GameModes.h"
#include "foundation/Sql.h"

class ItemChoiceData;
using ItemChoices = std::vector<engine::RefPtr<ItemChoiceData>>;

/// One quick-use slot of the dungeon's item bar.
class ItemChoiceData : public engine::Ref {
public:
    static constexpr int kSlotCount = 4;

    static ItemChoiceData* create(int slot);

    static std::string makeInitSql(TOLM_MODE mode, bool runCopy);
    static sql::Statements makeDropSql(bool runCopy);  ///< of every mode
    static sql::Statements makeDeleteAllDataSql(TOLM_MODE mode, bool runCopy);
    static sql::Statements makeTransferSql(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy);
    static ItemChoices selectAllChoice(TOLM_MODE mode, bool runCopy);
    std::string makeSaveSql(TOLM_MODE mode, bool runCopy) const;
    std::string makeUpdateSql(TOLM_MODE mode, bool runCopy) const;

    int goods_id = 0;  ///< an item's goods id or an assist skill's id; 0 while empty
    int choice = 0;    ///< the slot's number, from 1
    HERO_USE_TYPE type = HERO_USE_TYPE::None;
};
