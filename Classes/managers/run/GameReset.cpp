#include "managers/run/GameReset.h"

#include "foundation/DataController.h"
#include "foundation/SchemaMark.h"
#include "foundation/Sql.h"
#include "managers/story/NoviceGuideManage.h"
#include "map/model/MapManager.h"
#include "net/NetworkManager.h"
#include "net/web/MailManager.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace game_reset {

bool allowed(std::int64_t lastReset, std::int64_t now) {
    return DataController::isAfterOneDayCross12PM(lastReset, now);
}

bool wipeSave(std::int64_t now) {
    // The flag goes first, so that no start can find the tables gone and not make them anew.
    const bool firstPlay = DataController::getIsFirstPlayGame();
    DataController::setIsFirstPlayGame(true);
    {
        sql::Transaction whole;
        GameController::setResetTime(now);
        GameController::setVersion("");
        // The floor's tables go while the game state that its manager is made from is still there to read.
        MapManager::getInstance()->dropTable();
        saveCycle::dropTables();
        schema_mark::clear();
        GameController::DB_setDiamond(0);
        if (!whole.commit()) {
            DataController::setIsFirstPlayGame(firstPlay);
            return false;
        }
    }
    DataController::setNeedShowBlackText(true);
    DataController::setShowBattleInfo(true);
    NoviceGuideManage::setFistGuideData();
    DataController::setIsDoneTheSlideGuide(false);
    return true;
}

void forgetOutside() {
    if (GameController::getInstance()->onlineMode == OnlineMode::GameServer &&
        !NetworkManager::getInstance()->isUnavailable()) {
        NetworkManager::getInstance()->deleteCurrentPlayer();
        NetworkManager::getInstance()->reset();
    }
    DataController::setIsFirstTownsEvent(true);
    DataController::setTownsEventObjectID(0);
    DataController::setTownsEventNum(0);
    MailManager::getInstance()->initData();
    DataController::setWebUserID("");
}

}  // namespace game_reset
