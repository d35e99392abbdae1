#include "Layer/common/NotAvailable.h"
#include "Layer/shops/TolmShopLayer.h"
#include "managers/shops/TolmShopManager.h"

TolmShopManager* TolmShopManager::getInstance() {
    static TolmShopManager instance;
    return &instance;
}

void TolmShopManager::initData(int) {}
void TolmShopManager::clearSaveData() {}
void TolmShopManager::dropTable() {}
void TolmShopManager::updateTable() {}
void TolmShopManager::commitDataToDB() {}

TolmShopLayer* TolmShopLayer::create() { return notAvailableService<TolmShopLayer>(); }
