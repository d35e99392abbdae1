/*
 * Checks how the storage manager makes the game user id, fills the player's own profile, limits
 * how often it uploads and fetches, and gets the top players from the cloud. The online mode
 * decides which values and which source are used. The gates and the top player list rest on stored
 * values, which the tests read back directly. Where the cloud is involved, CloudRequests records
 * what is sent and the test gives the answers, so a request stays open until then.
 */
#include <gtest/gtest.h>

#include "foundation/CommonUtils.h"
#include "foundation/DBUtil.h"
#include "foundation/Json.h"
#include "managers/profile/CloudStorageManager.h"
#include "managers/profile/TopPlayerSettings.h"
#include "managers/profile/ZkCloudManagerC.h"
#include "net/GamePlayer.h"
#include "roles/hero/HeroManager.h"
#include "tests/managers/profile/CloudRequests.h"
#include "tests/state/StateTest.h"

using enum LeaderboardType;

namespace {

class ProfileManager : public StateTest {
protected:
    CloudStorageManager* manager = CloudStorageManager::getInstance();
    ZkCloudManagerC* cloud = ZkCloudManagerC::getInstance();

    // Needs a CloudRequests made beforehand, which holds the log-in back so that the answer given
    // here is the one that completes it. The record is JSON text inside the answer, as in the
    // cloud's own replies.
    void logInAs(const std::string& username) {
        cloud->logIn(username, username, {});
        const std::string record = JsonObject().add("username", username).add("objectId", "o-" + username).dump();
        CloudRequests::answer(JsonObject().add("methodName", "logIn").add("result", true).add("json", record).dump());
    }

    // Wrapped twice: each record is a JSON text in the array, and the array is itself a text in
    // the answer.
    static std::string playersAnswer(const std::vector<std::string>& usernames) {
        JsonArray records;
        for (const std::string& name : usernames) records.add(JsonObject().add("username", name).dump());
        return JsonObject().add("methodName", "getPlayers").add("result", true).add("json", records.dump()).dump();
    }

    // The time of the last upload slot claimed, 0 when there was none.
    static int uploadStamp() { return kLastPlayerUpload.get(); }
};

}  // namespace

TEST_F(ProfileManager, TheGameUserIdIsMadeOnceAndKeptInTheDatabase) {
    {
        const DBUtil::PreparingSave preparing;
        // The stored id is emptied first, so that the next call has to make one.
        EXPECT_TRUE(GameController::setAccountID(""));
    }
    const std::string made = manager->getGameUserId();
    EXPECT_EQ(made, "ORVANE_ANDROID_" + CommonUtils::getIdentifier());
    EXPECT_EQ(GameController::getAccountID(DataController::DB_NAME), made);
    EXPECT_EQ(manager->getGameUserId(), made);

    {
        const DBUtil::PreparingSave preparing;
        // A stored id wins over the one that would be made from this device, so an account keeps
        // its id even if that id came from elsewhere.
        EXPECT_TRUE(GameController::setAccountID("ORVANE_ANDROID_elsewhere"));
    }
    EXPECT_EQ(manager->getGameUserId(), "ORVANE_ANDROID_elsewhere");
}

TEST_F(ProfileManager, TheOwnProfileTakesServerValuesOnlyWhenTheServerIsUsed) {
    DataController::setKTPlayUserNickName("Ann");
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(kNormal, 120));
        EXPECT_TRUE(GameController::addDiamond(30));
    }
    HeroManager::getInstance()->nowLevel = 7;
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setMaxFloor(kNormal, 12, 2));
    }

    auto player = engine::make<GamePlayer>();
    player->setIconURL("kept");
    // Without a server the local values are filled in, while scores and diamonds stay at 0 and the
    // icon address is left alone.
    manager->prepareLocalDataForPlayer(player);
    EXPECT_EQ(player->getNickName(), "Ann");
    EXPECT_EQ(player->getCharacterLevel(), 7);
    EXPECT_EQ(player->getWealth(), game().getGold(kNormal));
    EXPECT_EQ(player->getMaxGameFloor2(), 12);
    EXPECT_EQ(player->getScore(HeroLevel), 0);
    EXPECT_EQ(player->getDiamond(), 0);
    EXPECT_EQ(player->getIconURL(), "kept");

    game().onlineMode = OnlineMode::GameServer;
    // The same player is filled again, so the differences come from the mode alone. The icon
    // address set before is now cleared.
    manager->prepareLocalDataForPlayer(player);
    EXPECT_EQ(player->getScore(HeroLevel), 7);
    EXPECT_EQ(player->getScore(Gold), player->getWealth());
    EXPECT_EQ(player->getScore(DreamScore), 0) << "the dream boards are the server link's own";
    EXPECT_EQ(player->getDiamond(), GameController::getDiamond(DataController::DB_NAME));
    EXPECT_GT(player->getDiamond(), 0);
    EXPECT_EQ(player->getIconURL(), "");

    player->changed = false;
    // Nothing differs from the last call, so the flag must stay down: filling in equal values does
    // not count as a change.
    manager->prepareLocalDataForPlayer(player);
    EXPECT_FALSE(player->changed);
    game().onlineMode = OnlineMode::None;
}

// With a gap of 600, the gate opens at second 0, refuses at 599, opens at 600 and refuses right
// after. A refused check must not move the stamp, or the gap would start again at 599 and the
// check at 600 would fail. Each gate keeps its own time, so the second is still open after the
// first has been passed.
TEST_F(ProfileManager, EachGateOpensOnceItsGapHasPassedAndClaimsTheSlot) {
    struct Gate {
        bool (CloudStorageManager::*check)();
        int gap;
    };
    for (const Gate gate : {Gate{&CloudStorageManager::checkIfNeccessaryToSaveCurrentPlayer, 600},
                            Gate{&CloudStorageManager::checkIfNeccessaryToRetrieveTopPlayers, 3600}}) {
        EXPECT_TRUE((manager->*gate.check)()) << "a gate never passed is open";
        driver.passTime(gate.gap - 1);
        EXPECT_FALSE((manager->*gate.check)()) << gate.gap;
        driver.passTime(1);
        EXPECT_TRUE((manager->*gate.check)()) << gate.gap;
        EXPECT_FALSE((manager->*gate.check)()) << "the slot was claimed";
    }
}

TEST_F(ProfileManager, TheCloudUploadNeedsACloudPlayerAndThenClaimsItsSlotEvenWhenItStops) {
    CloudRequests requests;
    manager->saveCurrentPlayer();
    EXPECT_EQ(uploadStamp(), 0) << "without a cloud player the gate is not touched";

    logInAs("me");
    manager->saveCurrentPlayer();
    // The driver's clock has not moved, so the slot carries the start time. It is claimed before
    // the player's place on a board is looked at, and an upload that stops there still has to wait
    // out the gap.
    EXPECT_EQ(uploadStamp(), static_cast<int>(kStartTime));
    EXPECT_EQ(requests.count("saveCurrentPlayer"), 0) << "the community kit does not place the player on a board";
}

TEST_F(ProfileManager, CloudTopPlayersComeFromTheStoredIdsAndTakeTheStoredNickNames) {
    game().onlineMode = OnlineMode::Cloud;
    CloudRequests requests;
    logInAs("me");
    // Stored only to show that the next call forgets them: getTopPlayers() clears the caches
    // first, the stored ids among them, and then has nobody to ask for.
    manager->saveTopPlayerGameUserIdsAndNickNames({"u1", "u2", "u3"}, {"Ann", "Bob", "Cy"});

    std::vector<std::vector<std::string>> received;
    manager->getTopPlayers([&](const CloudStorageManager::Players& players) {
        std::vector<std::string> names;
        for (const auto& player : players) names.push_back(player->getNickName());
        received.push_back(names);
    });
    EXPECT_EQ(requests.count("clearPlayerCaches"), 1);
    EXPECT_EQ(requests.count("getPlayers"), 0) << "clearing forgot the stored ids, and the community kit has none";
    EXPECT_EQ(kTopPlayerCount.get(), 0);

    // Stored again after the clearing, so this fetch has ids to send. The callback given to
    // getTopPlayers() is still waiting and gets the result.
    manager->saveTopPlayerGameUserIdsAndNickNames({"u1", "u2", "u3"}, {"Ann", "Bob", "Cy"});
    manager->retrieveTopPlayers();
    EXPECT_EQ(Json::parse(requests.last("getPlayers"))["username"].dump(), R"(["u1","u2","u3"])");
    CloudRequests::answer(playersAnswer({"u2", "stranger"}));
    ASSERT_EQ(received.size(), 1u);
    // Nicknames are matched by id and not by position: u2 comes first in the answer and still gets
    // "Bob". An id that was not stored gets an empty name, and u1 and u3, which the cloud did not
    // return, are left out.
    EXPECT_EQ(received[0], (std::vector<std::string>{"Bob", ""}));
    EXPECT_EQ(manager->loadTopPlayersDataFromDB().size(), 2u);

    // Cancelling drops only the callback. A later answer still fills the cache and the database,
    // and its single player replaces the two from before.
    manager->cancelGettingTopPlayers();
    manager->saveTopPlayerGameUserIdsAndNickNames({"u1"}, {"Ann"});
    manager->retrieveTopPlayers();
    CloudRequests::answer(playersAnswer({"u1"}));
    EXPECT_EQ(received.size(), 1u) << "nobody is called after cancelling";
    ASSERT_EQ(manager->getCachedTopPlayers().size(), 1u);
    EXPECT_EQ(manager->getCachedTopPlayers()[0]->getNickName(), "Ann");
    EXPECT_EQ(manager->loadTopPlayersDataFromDB().size(), 1u);
    game().onlineMode = OnlineMode::None;
}
