/*
 * Supplies the shared slot-machine and sign-in managers, whose table, load and revert steps do
 * nothing. The two hold no link to each other, so their calls can come in any order.
 */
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
