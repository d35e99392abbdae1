/*
 * Supplies the shared pet exploration manager, whose table, load, switch and repair steps do
 * nothing, so no exploration is carried from one session to the next.
 */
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
