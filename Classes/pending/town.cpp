#include "Layer/town/TownsRootLayer.h"
#include "managers/town/TownsNPCManager.h"

TownsRootLayer* TownsRootLayer::shareTownsRootLayer() { return nullptr; }
void TownsRootLayer::createBagMenu() {}
void TownsRootLayer::createRightTopNode() {}

TownsNPCManager* TownsNPCManager::getInstance() {
    static TownsNPCManager instance;
    return &instance;
}

void TownsNPCManager::addKillBossIds(const std::string&) {}
void TownsNPCManager::unlockFeatures(UNLOCK_FEATURES) {}
