#include "managers/shops/TolmShopManager.h"

TolmShopManager* TolmShopManager::getInstance() {
    static TolmShopManager instance;
    return &instance;
}

void TolmShopManager::initData(int) {}
void TolmShopManager::clearSaveData() {}
void TolmShopManager::updateTable() {}
void TolmShopManager::commitDataToDB() {}
