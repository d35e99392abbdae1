#include "Layer/common/NotAvailable.h"
#include "Layer/pets/PetExploreLayer.h"
#include "managers/pets/PetExploreManager.h"

PetExploreManager* PetExploreManager::getInstance() {
    static PetExploreManager instance;
    return &instance;
}

void PetExploreManager::initTable() {}
void PetExploreManager::updateTable() {}
void PetExploreManager::dropTable() {}
void PetExploreManager::loadAllPetFromSql() {}
void PetExploreManager::switchToWriteToDb(bool) {}
void PetExploreManager::faultToleranceExploreData() {}

PetExploreLayer* PetExploreLayer::create() { return notAvailable<PetExploreLayer>(); }
