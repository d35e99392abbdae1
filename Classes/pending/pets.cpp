#include "Layer/common/NotAvailable.h"
#include "Layer/pets/PetExploreLayer.h"
#include "Layer/pets/PetPerformLayer.h"
#include "Layer/pets/PetRootLayer.h"
#include "Layer/pets/PetWarehouseLayer.h"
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

PetRootLayer* PetRootLayer::createWithListener(PetRootLayerListener* listener) {
    return notAvailable<PetRootLayer>([listener] {
        if (listener) listener->closePetRootCallback();
    });
}

PetWarehouseLayer* PetWarehouseLayer::create() { return notAvailable<PetWarehouseLayer>(); }

PetExploreLayer* PetExploreLayer::create() { return notAvailable<PetExploreLayer>(); }

PetPerformLayer* PetPerformLayer::create(int, int, std::function<void()> onEnd) {
    return notAvailable<PetPerformLayer>(std::move(onEnd));
}
