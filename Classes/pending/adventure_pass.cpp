#include "Layer/achievements/AdventureLicenseLayer.h"
#include "Layer/common/NotAvailable.h"
#include "managers/achievements/AdventureLicenseManager.h"

AdventureLicenseManager* AdventureLicenseManager::getInstance() {
    static AdventureLicenseManager instance;
    return &instance;
}

void AdventureLicenseManager::initTable() {}
void AdventureLicenseManager::updateTable() {}
void AdventureLicenseManager::dropTable() {}
void AdventureLicenseManager::readSqlData(TOLM_MODE) {}
void AdventureLicenseManager::commitDataToDB() {}
void AdventureLicenseManager::revertData() {}
void AdventureLicenseManager::updateAdventureData() {}
void AdventureLicenseManager::checkResetAdventureData(bool) {}
int AdventureLicenseManager::getAdventureLicenseIsPay() const { return 0; }
void AdventureLicenseManager::setAdventureLicenseIsPay(int) {}
void AdventureLicenseManager::addTaskDegreeOfCompletion(PassTaskType, int, std::function<void()> onDone) {
    if (onDone) onDone();
}
bool AdventureLicenseManager::displayableAdventureLicenseMark() const { return false; }

AdventureLicenseLayer* AdventureLicenseLayer::create() { return notAvailable<AdventureLicenseLayer>(); }
