#include "managers/store/ExploreSupplyManager.h"
#include "managers/store/IapShopDataManage.h"
#include "state/GameController.h"

IapShopDataManage* IapShopDataManage::getInstance() {
    static IapShopDataManage instance;
    return &instance;
}

void IapShopDataManage::refreshOrCreateIapPackage(bool) {}
bool IapShopDataManage::isFreePacks() const { return false; }
bool IapShopDataManage::canReceiveRefillGiftPack() const { return false; }
void IapShopDataManage::setPlaySuccessCallBackLampIcon(std::function<void(bool)>) {}
void IapShopDataManage::playSuccessCallBack(std::function<void()>) {}

ExploreSupplyManager* ExploreSupplyManager::getInstance() {
    static ExploreSupplyManager instance;
    return &instance;
}

void ExploreSupplyManager::initTable() {}
void ExploreSupplyManager::updateTable() {}
void ExploreSupplyManager::dropTable() {}
void ExploreSupplyManager::readSqlData(TOLM_MODE) {}
void ExploreSupplyManager::switchToWriteToDb(bool) {}
void ExploreSupplyManager::revertData() {}
int ExploreSupplyManager::getAdventurerIsPay() const { return 0; }
void ExploreSupplyManager::setAdventurerIsPay(int) {}
std::string ExploreSupplyManager::getAdventurerCountdown() const { return {}; }
void ExploreSupplyManager::setAdventurerCountdown(const std::string&) {}
void ExploreSupplyManager::refreshESVectorAndSort() {}
bool ExploreSupplyManager::isThereAReward() { return false; }
bool ExploreSupplyManager::rewardIsOver() { return true; }
