#include "Layer/fishing/FishPondLayer.h"
#include "Layer/common/NotAvailable.h"
#include "managers/fishing/FishManager.h"

FishManager* FishManager::getInstance() {
    static FishManager instance;
    return &instance;
}

void FishManager::updateFishingNumber() {}

FishPondLayer* FishPondLayer::create(std::function<void()> onClose) { return notAvailableService<FishPondLayer>([onClose] { engine::events::post(kExitFishingEvent); if (onClose) onClose(); }); }
