/*
 * Presents a supply offer that is unpaid, has no countdown and holds no reward. The table, load
 * and revert steps do nothing, and the setters discard their values.
 */
#include "managers/store/ExploreSupplyManager.h"
#include "state/GameController.h"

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
// Does not follow the setter: after setAdventurerIsPay(1) it still returns 0.
int ExploreSupplyManager::getAdventurerIsPay() const { return 0; }
void ExploreSupplyManager::setAdventurerIsPay(int) {}
std::string ExploreSupplyManager::getAdventurerCountdown() const { return {}; }
void ExploreSupplyManager::setAdventurerCountdown(const std::string&) {}
void ExploreSupplyManager::refreshESVectorAndSort() {}
// Read together with rewardIsOver(): false here and true there both say that nothing is left to
// collect.
bool ExploreSupplyManager::isThereAReward() { return false; }
bool ExploreSupplyManager::rewardIsOver() { return true; }
