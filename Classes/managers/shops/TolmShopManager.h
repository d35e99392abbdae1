#pragma once

/// The stock of the dungeon's merchant.
class TolmShopManager {
public:
    static TolmShopManager* getInstance();

    void clearSaveData();
};
