#include "managers/events/TolmEventManager.h"

TolmEventManager* TolmEventManager::getInstance() {
    static TolmEventManager instance;
    return &instance;
}

void TolmEventManager::showCommonCoverLoopOne(engine::Vec2) {}
