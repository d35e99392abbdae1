/*
 * Supplies the shared manager for the other games; reading their data, noting a version and
 * requesting the list have no effect.
 */
#include "engine/io/Files.h"
#include "net/web/DiscoveryDataManager.h"
#include "state/GameController.h"

DiscoveryDataManager* DiscoveryDataManager::shareDiscoveryDataManager() {
    static DiscoveryDataManager instance;
    return &instance;
}

// Joined without adding a slash, so the writable path must end in one: "data/" gives "data/tolm/".
// The folder is not created here.
std::string DiscoveryDataManager::getDownFilePath() const { return engine::files::getWritablePath() + "tolm/"; }
void DiscoveryDataManager::readMoreGameData() {}
void DiscoveryDataManager::updateMoreGameReceiveVersion(MoreGameItemData*) {}

void GameController::httpRequestMoreGame() {}
