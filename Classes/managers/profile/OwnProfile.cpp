/*
 * Copies the player's current state from the hero, game, achievement and equipment managers and
 * DataController into a GamePlayer, and returns the three values that were read up front. The
 * managers are only asked here; what changes is the given player, which must not be null.
 */
#include "managers/profile/OwnProfile.h"

#include "foundation/DataController.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "net/GamePlayer.h"
#include "roles/hero/HeroManager.h"
#include "state/GameController.h"

OwnProfileBasics fillOwnProfileBasics(GamePlayer* player) {
    GameController* game = GameController::getInstance();
    HeroManager* hero = HeroManager::getInstance();
    AchievementManager* achievements = AchievementManager::getInstance();

    // Read once, so that the player and the returned struct carry the same level, points and gold.
    const OwnProfileBasics read{
        .level = hero->nowLevel,
        .achievementPoints = achievements->getMaxAchievePoints(),
        .gold = game->getGold(TOLM_MODE_NORMAL),
    };
    player->setNickName(DataController::getKTPlayUserNickName());
    player->setCharacterLevel(read.level);
    player->setAchievementPoint(read.achievementPoints);
    player->setWealth(read.gold);
    player->setMonsterKillingCount(achievements->getMaxKillMonsters());
    player->setTotalGameFloor(achievements->getMaxEnterFloors());
    // The second argument, 1 to 4, picks which floor record is read; the mode stays the same for
    // the four of them.
    player->setMaxGameFloor(game->getMaxFloor(TOLM_MODE_NORMAL, 1));
    player->setMaxGameFloor2(game->getMaxFloor(TOLM_MODE_NORMAL, 2));
    player->setMaxGameFloor3(game->getMaxFloor(TOLM_MODE_NORMAL, 3));
    player->setMaxGameFloor4(game->getMaxFloor(TOLM_MODE_NORMAL, 4));
    player->setModelEye(hero->modelEye);
    player->setModelHelm(hero->modelHelm);
    player->setModelMouth(hero->modelMouth);
    player->setHelmetVisible(hero->equipSwitch);
    player->setEquipmentDatas(EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::Worn));
    return read;
}
