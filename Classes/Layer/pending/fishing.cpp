/*
 * The pond's create wraps the caller's onClose, while the farming lake is a bare layer whose
 * refresh does nothing.
 */
#include "Layer/common/NotAvailable.h"
#include "Layer/dungeon/DungeonParts.h"
#include "Layer/dungeon/GameItemLayer.h"
#include "Layer/fishing/FishFarmingLakeLayer.h"
#include "Layer/fishing/FishPondLayer.h"
#include "managers/fishing/FishManager.h"

FishPondLayer* FishPondLayer::create(std::function<void()> onClose) {
    return notAvailableService<FishPondLayer>([onClose] {
        // The exit event goes out before the item bar shows again; the caller's own callback comes
        // last.
        engine::events::post(kExitFishingEvent);
        if (GameItemLayer* itemBar = dungeon::itemBar()) itemBar->setVisible(true);
        if (onClose) onClose();
    });
}
FishFarmingLakeLayer* FishFarmingLakeLayer::create() { return engine::make<FishFarmingLakeLayer>(); }
void FishFarmingLakeLayer::refresh() {}
