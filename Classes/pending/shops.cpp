/*
 * Keeps the shops shut: the shared manager stores no stock, and the three shop screens are
 * answered by notAvailableService(). Setting up, clearing and saving have no effect, so a screen
 * can be asked for without initData() first.
 */
#include "Layer/common/NotAvailable.h"
#include "Layer/shops/CampShopLayer.h"
#include "Layer/shops/DLShopLayer.h"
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

// The camp shop's type is ignored; all types get the same answer.
CampShopLayer* CampShopLayer::create(CAMP_SHOP_TYPE) { return notAvailableService<CampShopLayer>(); }

DLShopLayer* DLShopLayer::create() { return notAvailableService<DLShopLayer>(); }
