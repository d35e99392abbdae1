/*
 * Provides the player's id and fills his own profile from the local game state. The basic values
 * are filled in every online mode; scores, dream floors and diamonds follow only when the game's
 * own server can be reached.
 */
#include "managers/profile/CloudStorageManager.h"

#include "foundation/Answers.h"
#include "foundation/CommonUtils.h"
#include "foundation/DataController.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/profile/OwnProfile.h"
#include "net/GamePlayer.h"
#include "net/NetworkManager.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace {
constexpr char kMadeUpIdPrefix[] = "ORVANE_ANDROID_";

// Both are needed: the game must be in server mode, and the network manager must not report the
// server as unavailable.
bool serverAvailable() {
    return GameController::getInstance()->onlineMode == OnlineMode::GameServer &&
           !NetworkManager::getInstance()->isUnavailable();
}
}  // namespace

std::string CloudStorageManager::getGameUserId() {
    std::string id = GameController::getAccountID(DataController::DB_NAME);
    if (id.empty()) {
        id = kMadeUpIdPrefix + CommonUtils::getIdentifier();
        // The made-up id is returned even when storing it fails. The next call then finds no
        // stored id and goes through the same steps again.
        notActedOn(
            saveCycle::keptOrLogged([&id] { return GameController::setAccountID(id); }, "the made-up account id"),
            "retried");
    }
    return id;
}

void CloudStorageManager::prepareLocalDataForPlayer(GamePlayer* player) {
    // Level, points and gold come back from the basics and are used again for the scores below, so
    // profile and boards show the same numbers. The player must not be null.
    const auto [level, points, gold] = fillOwnProfileBasics(player);
    // Only the game's own server ranks these, so the other modes leave them as they were.
    if (!serverAvailable()) return;

    GameController* game = GameController::getInstance();
    // Read once for both the profile's equipment points and the equipment board, so that the two
    // agree.
    const int equipmentPoints = EquipmentManager::getInstance()->getEquipQualityNum();
    player->setEquipmentPoint(equipmentPoints);
    player->setScore(LeaderboardType::HeroLevel, level);
    player->setScore(LeaderboardType::AchievementPoints, points);
    player->setScore(LeaderboardType::EquipmentScore, equipmentPoints);
    player->setScore(LeaderboardType::Gold, gold);
    player->setIconURL("");
    player->setMaxGameFloorDL(game->getMaxFloor(TOLM_MODE_DREAM, 1));
    player->setMaxGameFloor2DL(game->getMaxFloor(TOLM_MODE_DREAM, 2));
    player->setMaxDreamScore(GameController::getMaxDreamScore());
    player->setMaxWealth(AchievementManager::getInstance()->getMaxCoins());
    player->setDiamond(GameController::getDiamond(DataController::DB_NAME));
    player->setPurchasedDiamond(GameController::getPurchasedDiamond());
}
