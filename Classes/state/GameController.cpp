/*
 * Creates the single game-state object, fills its shared settings and configuration tables during
 * construction, and reads further indispensable tables on request.
 */
#include "state/GameController.h"

#include "foundation/DataController.h"
#include "foundation/SoleInstance.h"
#include "state/GameStateRecords.h"

using namespace engine;

// Never destroyed at exit, when the engine may be gone before the nodes that the object holds.
GameController* GameController::getInstance() {
    // The lambda stands inside a member function so that it may call the private constructor.
    return soleInstance<GameController>([](void* at) { new (at) GameController; });
}

SharedGameState::SharedGameState()
    : isAntiAddiction(shippedLanguage() == LANGUAGE_CHINESE),
      playGameTime(DataController::getPlayGameTime()),
      startNetworkTime(DataController::getNetworkTime()),
      tolmEventBuffConfig(Table::load("tolmEventBuff.plist")),
      monsterBuffConfig(Table::load("monsterBuff.plist")),
      repairConfig(Table::load("repair.plist")),
      generalConfig(Table::load("generalConfig.plist")),
      dropListConfig(Table::load("dropList.plist")),
      downstairsChoiceConfig(Table::load("downstairsChoice.plist")) {
    if (shippedLanguage() == LANGUAGE_CHINESE) {
        isMazeOpen = DataController::getPromotedMaze();
        mazeUrl = DataController::getUrlMaze();
    }
}

// Base classes are built before this body runs, so the shared tables are already loaded when serve
// is called.
GameController::GameController() { GameStateRecords::serve(); }

Table GameController::getPlistDictionary(const std::string& fileName) {
    Table table = Table::loadOptional(fileName);
    // A file without entries counts as a missing one; the caller still gets the empty table back.
    if (table.empty()) {
        isViolation = true;
        showViolationTips();
    }
    return table;
}
