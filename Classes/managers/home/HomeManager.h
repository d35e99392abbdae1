#pragma once

#include <vector>

#include "foundation/GameModes.h"
#include "state/StoredManager.h"

enum ROMM_FURNITURE_TYPE : int {
    FURNITURE_HOUSE_NUMBER = 1,
    FURNITURE_STREET_LAMP = 2,
    FURNITURE_FENCE = 3,
    FURNITURE_SOFA = 11,
    FURNITURE_TABLE = 12,
    FURNITURE_BED = 13,
};

enum ROOM_TAB_TYPE : int { ROOM_TAB_WEAPON_RACK = 1, ROOM_TAB_SUIT_RACK = 2 };

/// The hero's house: its level, its furniture and its display racks.
class HomeManager : public StoredManager {
public:
    static HomeManager* getInstance();

    void updateTable();
    void dropTable();
    void readSqlData(TOLM_MODE mode);
    void revertData();

    /// Unlocks the house, or raises its level.
    void unlockHouse();
    int getFurnitureLevel(ROMM_FURNITURE_TYPE type) const;
    int getFurnitureIndex(ROMM_FURNITURE_TYPE type) const;
    void updateRackDatas(ROOM_TAB_TYPE rack);
    /// The buffs of the complete sets on display.
    std::vector<int> getHomeBuffIds() const;

    /// By the id of bag goods or of a currency.
    int getItemOrCurrencyNumberByGoodsId(int goodsId) const;
    bool useDeliverGoods(int goodsId, int count);

    int level = 1;
    int isUnlock = 0;

    // Its steps of the save cycle
    void upgradeTables() override { updateTable(); }
    void forgetCache() override { revertData(); }
};
