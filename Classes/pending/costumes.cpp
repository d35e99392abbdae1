/*
 * Presents a wardrobe with nothing in it: table, load and revert steps have no effect, and buying
 * a costume unlocks nothing.
 */
#include "managers/looks/FashionManager.h"

FashionManager* FashionManager::getInstance() {
    static FashionManager instance;
    return &instance;
}

void FashionManager::initTable() {}
void FashionManager::updateTable() {}
void FashionManager::dropTable() {}
void FashionManager::readSqlData(TOLM_MODE) {}
void FashionManager::switchToWriteToDb(bool) {}
void FashionManager::revertTempEventData() {}
void FashionManager::updateFashionIds() {}
void FashionManager::unlockBuyFahion(const std::string&) {}
// Stays empty even after unlockBuyFahion(), so a loop over the worn costumes runs zero times.
std::vector<FashionData*> FashionManager::getWearsFashionData() const { return {}; }
