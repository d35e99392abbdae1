#include <gtest/gtest.h>

#include "foundation/DBUtil.h"
#include "net/GamePlayer.h"
#include "net/NetworkManager.h"
#include "roles/hero/HeroManager.h"
#include "tests/state/StateTest.h"

using enum LeaderboardType;

class PlayerProfile : public StateTest {};

TEST_F(PlayerProfile, TheOwnProfileIsKeptAndFilledFromTheLocalGame) {
    NetworkManager* link = NetworkManager::getInstance();
    GamePlayer* player = link->getCurrentPlayer(true);
    EXPECT_EQ(link->getCurrentPlayer(false), player);

    DataController::setKTPlayUserNickName("Ann");
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(kNormal, 120));
    }
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(30));
    }
    HeroManager::getInstance()->nowLevel = 7;
    link->pareparePlayerData(player);

    EXPECT_EQ(player->getNickName(), "Ann");
    EXPECT_EQ(player->getCharacterLevel(), 7);
    EXPECT_EQ(player->getScore(HeroLevel), 7);
    EXPECT_EQ(player->getWealth(), game().getGold(kNormal));
    EXPECT_EQ(player->getScore(Gold), player->getWealth());
    EXPECT_EQ(player->getDiamond(), GameController::getDiamond(DataController::DB_NAME));
    EXPECT_GT(player->getDiamond(), 0);
    EXPECT_TRUE(player->changed);

    // Nothing has moved since, so a second filling marks nothing.
    player->changed = false;
    link->pareparePlayerData(player);
    EXPECT_FALSE(player->changed);

    GamePlayer* fresh = link->getCurrentPlayer(true);
    EXPECT_TRUE(fresh->getNickName().empty());
    EXPECT_EQ(link->getCurrentPlayer(false), fresh);
}
