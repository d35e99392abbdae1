/*
 * Asks DataController at each call and keeps no copy here.
 */
#include "foundation/DataController.h"
#include "managers/cards/MonsterCardManager.h"

bool MonsterCardManager::cardModuleIsActivated() const { return DataController::getCardSwitch(); }
