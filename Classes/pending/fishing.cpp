/*
 * Supplies the shared fishing manager, whose number update does nothing.
 */
#include "managers/fishing/FishManager.h"

FishManager* FishManager::getInstance() {
    static FishManager instance;
    return &instance;
}

void FishManager::updateFishingNumber() {}
