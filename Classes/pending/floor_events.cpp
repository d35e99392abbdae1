/*
 * Keeps floor and town events out of play: the shared manager stores and loads nothing, and the
 * two event screens are answered by notAvailableService(). The saving, switching and transfer
 * steps have no effect in either mode, so their order does not matter.
 */
#include "Layer/common/NotAvailable.h"
#include "Layer/events/EventLayer.h"
#include "Layer/events/ExplorerLayer.h"
#include "managers/events/TolmEventManager.h"

TolmEventManager* TolmEventManager::getInstance() {
    static TolmEventManager instance;
    return &instance;
}

void TolmEventManager::showCommonCoverLoopOne(engine::Vec2) {}
void TolmEventManager::initTable() {}
void TolmEventManager::updateTable() {}
void TolmEventManager::updateData(TOLM_MODE, bool) {}
void TolmEventManager::commitDataToDB(TOLM_MODE) {}
void TolmEventManager::dropTable() {}
void TolmEventManager::switchToWriteToTemp(bool) {}
void TolmEventManager::switchToWriteToDb(bool) {}
void TolmEventManager::readOldData(TOLM_MODE, bool) {}
void TolmEventManager::readAllData(TOLM_MODE, bool) {}
// Nothing moves between the stores, so a later readAllData() or revertTempEventData() has nothing
// to undo.
void TolmEventManager::transferData(TOLM_MODE, bool, bool) {}
void TolmEventManager::revertTempEventData(TOLM_MODE) {}

ExplorerLayer* ExplorerLayer::create() { return notAvailableService<ExplorerLayer>(); }

// The position and the id are ignored, so the same answer comes for any event.
EventLayer* EventLayer::create(engine::Vec2, int) { return notAvailableService<EventLayer>(); }

// Stays false after createTownsEventObjectID() too, since that call creates no id.
bool TolmEventManager::verificationTownsEvent() { return false; }
void TolmEventManager::createTownsEventObjectID() {}
