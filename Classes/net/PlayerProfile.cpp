#include "foundation/DataController.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/profile/GamePlayer.h"
#include "net/NetworkManager.h"
#include "roles/hero/HeroManager.h"
#include "state/GameController.h"

GamePlayer* NetworkManager::getCurrentPlayer(bool renew) {
    if (renew || !currentPlayer) currentPlayer = engine::make<GamePlayer>();
    return currentPlayer;
}

void NetworkManager::pareparePlayerData(GamePlayer* player) {
    GameController* game = GameController::getInstance();
    HeroManager* hero = HeroManager::getInstance();
    AchievementManager* achievements = AchievementManager::getInstance();
    EquipmentManager* equipment = EquipmentManager::getInstance();

    const int level = hero->nowLevel;
    const int points = achievements->getMaxAchievePoints();
    const int gold = game->getGold(TOLM_MODE_NORMAL);
    player->setNickName(DataController::getKTPlayUserNickName());
    player->setCharacterLevel(level);
    player->setAchievementPoint(points);
    player->setWealth(gold);
    player->setMonsterKillingCount(achievements->getMaxKillMonsters());
    player->setTotalGameFloor(achievements->getMaxEnterFloors());
    player->setMaxGameFloor(game->getMaxFloor(TOLM_MODE_NORMAL, 1));
    player->setMaxGameFloor2(game->getMaxFloor(TOLM_MODE_NORMAL, 2));
    player->setMaxGameFloor3(game->getMaxFloor(TOLM_MODE_NORMAL, 3));
    player->setMaxGameFloor4(game->getMaxFloor(TOLM_MODE_NORMAL, 4));
    player->setModelEye(hero->modelEye);
    player->setModelHelm(hero->modelHelm);
    player->setModelMouth(hero->modelMouth);
    player->setHelmetVisible(hero->equipSwitch);
    player->setEquipmentDatas(equipment->getGoodsVec(GOODS_TYPE::Worn));
    if (isUnavailable()) return;

    const int equipmentPoints = equipment->getEquipQualityNum();
    const int dreamFloor = game->getMaxFloor(TOLM_MODE_DREAM, 1);
    const int nightmareFloor = game->getMaxFloor(TOLM_MODE_DREAM, 2);
    const int dreamScore = GameController::getMaxDreamScore();
    player->setEquipmentPoint(equipmentPoints);
    player->setScore(LeaderboardType::HeroLevel, level);
    player->setScore(LeaderboardType::AchievementPoints, points);
    player->setScore(LeaderboardType::EquipmentScore, equipmentPoints);
    player->setScore(LeaderboardType::Gold, gold);
    player->setIconURL("");
    player->setMaxGameFloorDL(dreamFloor);
    player->setMaxGameFloor2DL(nightmareFloor);
    player->setScore(LeaderboardType::DreamFloor, dreamFloor);
    player->setScore(LeaderboardType::DreamNightmareFloor, nightmareFloor);
    player->setMaxDreamScore(dreamScore);
    player->setScore(LeaderboardType::DreamScore, dreamScore);
    player->setMaxWealth(achievements->getMaxCoins());
    player->setDiamond(GameController::getDiamond(DataController::DB_NAME));
    player->setPurchasedDiamond(GameController::getPurchasedDiamond());
}
