#include "managers/home/HomeManager.h"
#include "managers/home/RecordManager.h"

HomeManager* HomeManager::getInstance() {
    static HomeManager instance;
    return &instance;
}

void HomeManager::updateTable() {}
void HomeManager::dropTable() {}
void HomeManager::readSqlData(TOLM_MODE) {}
void HomeManager::revertData() {}
void HomeManager::unlockHouse() {}
int HomeManager::getFurnitureLevel(ROMM_FURNITURE_TYPE) const { return 1; }
int HomeManager::getFurnitureIndex(ROMM_FURNITURE_TYPE) const { return 1; }
void HomeManager::updateRackDatas(ROOM_TAB_TYPE) {}
std::vector<int> HomeManager::getHomeBuffIds() const { return {}; }
int HomeManager::getItemOrCurrencyNumberByGoodsId(int) const { return 0; }
bool HomeManager::useDeliverGoods(int, int) { return false; }

RecordManager* RecordManager::getInstance() {
    static RecordManager instance;
    return &instance;
}

void RecordManager::updateTable() {}
void RecordManager::dropTable() {}
void RecordManager::readSqlData(TOLM_MODE) {}
void RecordManager::revertData() {}
void RecordManager::playNewMusic(RECORD_TYPE, bool) {}
