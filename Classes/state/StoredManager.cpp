#include "state/StoredManager.h"

#include "state/GameController.h"

namespace {

template <class Manager>
StoredManager* stored() {
    return Manager::getInstance();
}

/// Every walk takes them in this order. Loading runs top to bottom, so a manager whose state is computed from another's
/// comes after it. The singletons are looked up on each walk, since tests build some of them anew.
constexpr StoredManager* (*kStoredManagers[])() = {
    stored<GameController>,
};

template <class... Args>
void walk(void (StoredManager::*step)(Args...), Args... args) {
    for (const auto manager : kStoredManagers) (manager()->*step)(args...);
}

}  // namespace

namespace saveCycle {

void createTables() { walk(&StoredManager::createTables); }
void upgradeTables() { walk(&StoredManager::upgradeTables); }
void loadForRun(TOLM_MODE mode, bool fromRunCopy) { walk(&StoredManager::loadForRun, mode, fromRunCopy); }
void useRunTables(bool on) { walk(&StoredManager::useRunTables, on); }
void writeThrough(bool on) { walk(&StoredManager::writeThrough, on); }
void enterRun(TOLM_MODE mode) { walk(&StoredManager::enterRun, mode); }
void resumeRun(TOLM_MODE mode) { walk(&StoredManager::resumeRun, mode); }
void commitToSave(TOLM_MODE mode) { walk(&StoredManager::commitToSave, mode); }
void leaveRun(TOLM_MODE mode) { walk(&StoredManager::leaveRun, mode); }
void carryHome(TOLM_MODE mode) { walk(&StoredManager::carryHome, mode); }
void forgetCache() { walk(&StoredManager::forgetCache); }

}  // namespace saveCycle
