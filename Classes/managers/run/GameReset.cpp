#include "managers/run/GameReset.h"

#include <fmt/format.h>

#include <sstream>

#include "foundation/DataController.h"
#include "foundation/SchemaMark.h"
#include "foundation/Setting.h"
#include "foundation/Sql.h"
#include "managers/story/NoviceGuideManage.h"
#include "map/model/MapManager.h"
#include "net/NetworkManager.h"
#include "net/web/MailManager.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace {

/// The reset time and the save of a reset under way, as "<time> <save file>"; empty when none is.
constexpr Setting<std::string> kResetUnderWay{"KEY_RESET_UNDER_WAY", "", Flush::Now};

/// A new game's settings outside the save, in one write with the end of the reset's mark.
void settingsOfANewGame() {
    const SettingsTogether together;
    DataController::setIsFirstPlayGame(true);
    DataController::setNeedShowBlackText(true);
    DataController::setShowBattleInfo(true);
    NoviceGuideManage::setFistGuideData();
    DataController::setIsDoneTheSlideGuide(false);
    DataController::setIsFirstTownsEvent(true);
    DataController::setTownsEventObjectID(0);
    DataController::setTownsEventNum(0);
    DataController::setWebUserID("");
    kResetUnderWay.set("");
}

}  // namespace

namespace game_reset {

bool allowed(std::int64_t lastReset, std::int64_t now) {
    return DataController::isAfterOneDayCross12PM(lastReset, now);
}

sql::Commit wipeSave(std::int64_t now) {
    // The save and the settings are two files: the mark, written first, names the reset that the settings wait for,
    // and the reset time that the save keeps with its commit tells a start whether it took place.
    kResetUnderWay.set(fmt::format("{} {}", now, DataController::DB_NAME));
    {
        sql::Transaction whole;
        if (!GameController::setResetTime(now) || !GameController::setVersion("")) whole.abandon();
        // The floor's tables go while the game state that its manager is made from is still there to read.
        if (!MapManager::getInstance()->dropTable()) whole.abandon();
        saveCycle::dropTables();
        if (!schema_mark::clear()) whole.abandon();
        if (!GameController::DB_setDiamond(0)) whole.abandon();
        if (const sql::Commit kept = whole.commit(); !kept) {
            kResetUnderWay.set("");
            return kept;
        }
    }
    settingsOfANewGame();
    return sql::Commit::Kept;
}

void finishAtStart() {
    std::istringstream mark(kResetUnderWay.get());
    std::int64_t resetTime = 0;
    std::string save;
    // A mark of another account's save waits for that save to be opened.
    if (!(mark >> resetTime) || !std::getline(mark >> std::ws, save) || save != DataController::DB_NAME) return;
    if (GameController::getResetTime() == resetTime) {
        settingsOfANewGame();
    } else {
        kResetUnderWay.set("");
    }
}

void forgetOutside() {
    if (GameController::getInstance()->onlineMode == OnlineMode::GameServer &&
        !NetworkManager::getInstance()->isUnavailable()) {
        NetworkManager::getInstance()->deleteCurrentPlayer();
        NetworkManager::getInstance()->reset();
    }
    MailManager::getInstance()->initData();
}

}  // namespace game_reset
