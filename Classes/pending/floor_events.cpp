#include "managers/events/TolmEventManager.h"

TolmEventManager* TolmEventManager::getInstance() {
    static TolmEventManager instance;
    return &instance;
}
