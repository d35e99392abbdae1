#include <gtest/gtest.h>

#include "foundation/CommonUtils.h"
#include "managers/profile/CloudStorageManager.h"
#include "managers/profile/GamePlayer.h"
#include "roles/hero/HeroManager.h"
#include "tests/state/StateTest.h"

using enum LeaderboardType;

namespace {

class ProfileManager : public StateTest {
protected:
    CloudStorageManager* manager = CloudStorageManager::getInstance();
};

}  // namespace

TEST_F(ProfileManager, TheGameUserIdIsMadeOnceAndKeptInTheDatabase) {
    GameController::setAccountID("");
    const std::string made = manager->getGameUserId();
    EXPECT_EQ(made, "ORVANE_ANDROID_" + CommonUtils::getIdentifier());
    EXPECT_EQ(GameController::getAccountID(DataController::DB_NAME), made);
    EXPECT_EQ(manager->getGameUserId(), made);

    GameController::setAccountID("ORVANE_ANDROID_elsewhere");
    EXPECT_EQ(manager->getGameUserId(), "ORVANE_ANDROID_elsewhere");
}

TEST_F(ProfileManager, TheOwnProfileTakesServerValuesOnlyWhenTheServerIsUsed) {
    DataController::setKTPlayUserNickName("Ann");
    game().addGold(kNormal, 120);
    GameController::addDiamond(30);
    HeroManager::getInstance()->nowLevel = 7;
    game().setMaxFloor(kNormal, 12, 2);

    auto player = engine::make<GamePlayer>();
    player->setIconURL("kept");
    manager->prepareLocalDataForPlayer(player);
    EXPECT_EQ(player->getNickName(), "Ann");
    EXPECT_EQ(player->getCharacterLevel(), 7);
    EXPECT_EQ(player->getWealth(), game().getGold(kNormal));
    EXPECT_EQ(player->getMaxGameFloor2(), 12);
    EXPECT_EQ(player->getScore(HeroLevel), 0);
    EXPECT_EQ(player->getDiamond(), 0);
    EXPECT_EQ(player->getIconURL(), "kept");

    game().onlineMode = OnlineMode::GameServer;
    manager->prepareLocalDataForPlayer(player);
    EXPECT_EQ(player->getScore(HeroLevel), 7);
    EXPECT_EQ(player->getScore(Gold), player->getWealth());
    EXPECT_EQ(player->getScore(DreamScore), 0) << "the dream boards are the server link's own";
    EXPECT_EQ(player->getDiamond(), GameController::getDiamond(DataController::DB_NAME));
    EXPECT_GT(player->getDiamond(), 0);
    EXPECT_EQ(player->getIconURL(), "");

    player->changed = false;
    manager->prepareLocalDataForPlayer(player);
    EXPECT_FALSE(player->changed);
    game().onlineMode = OnlineMode::None;
}
