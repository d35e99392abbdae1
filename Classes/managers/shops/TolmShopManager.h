#pragma once

/// The stock of the dungeon's merchant.
class TolmShopManager {
public:
    static TolmShopManager* getInstance();

    /// Prepares the stock of the merchant with that id; -1 discards it.
    void initData(int key);
    void clearSaveData();
    void updateTable();
    void dropTable();
    void commitDataToDB();
};
