#include "Layer/casino/OneArmBanditLayer.h"
#include "Layer/casino/SpinnerLayer.h"
#include "Layer/common/NotAvailable.h"
#include "managers/fishing/OneArmBanditManager.h"
#include "managers/fishing/SignDataManage.h"

OneArmBanditManager* OneArmBanditManager::getInstance() {
    static OneArmBanditManager instance;
    return &instance;
}

void OneArmBanditManager::updateTable() {}
void OneArmBanditManager::dropTable() {}
void OneArmBanditManager::readSqlData(TOLM_MODE) {}
void OneArmBanditManager::revertData() {}

SignDataManage* SignDataManage::getInstance() {
    static SignDataManage instance;
    return &instance;
}

void SignDataManage::initTable() {}

OneArmBanditLayer* OneArmBanditLayer::create() { return notAvailable<OneArmBanditLayer>(); }

void SpinnerLayer::dropTable() {}
SpinnerLayer* SpinnerLayer::create() { return notAvailable<SpinnerLayer>(); }
