#include <gmock/gmock.h>

#include "data/BaseData.h"
#include "data/EquipmentData.h"
#include "foundation/Json.h"
#include "managers/profile/CloudStorageManager.h"
#include "managers/profile/KTPlayManager.h"
#include "managers/profile/ZkCloudManagerC.h"
#include "net/GamePlayer.h"
#include "tests/data/InventoryTest.h"
#include "tests/managers/profile/CloudRequests.h"
#include "tests/support/LogCapture.h"

namespace {

/// The desktop's stand-in cloud, reached through the bridge as on a phone.
class CloudAccount : public InventoryTest {
protected:
    ZkCloudManagerC* cloud = ZkCloudManagerC::getInstance();
    CloudStorageManager* manager = CloudStorageManager::getInstance();

    // Signs up with the name as password and then logs in with the given password, whatever the
    // sign-up answered, since the account may exist already. A wrong password thus reaches the
    // log-in and fails there. No answer in time counts as a failure too.
    bool logIn(const std::string& name, const std::string& password) {
        std::optional<bool> answered;
        cloud->signUp(name, name, [&](bool) { cloud->logIn(name, password, [&](bool ok) { answered = ok; }); });
        EXPECT_TRUE(driver.until([&] { return answered.has_value(); }, 2));
        return answered.value_or(false);
    }

    // The inner object travels as JSON text inside the outer one, so it is dumped before it is
    // added.
    static std::string answer(const char* method, const JsonObject& inner) {
        return JsonObject().add("methodName", method).add("result", true).add("json", inner.dump()).dump();
    }
};

}  // namespace

TEST_F(CloudAccount, TheLogNamesTheMethodsButNeverThePassword) {
    LogCapture log;
    std::optional<bool> loggedIn;
    // One call does both steps, a sign-up followed by a log-in, so the log should show each
    // request once.
    manager->logInLeanCloud([&](bool ok) { loggedIn = ok; });
    ASSERT_TRUE(driver.until([&] { return loggedIn.has_value(); }, 2));
    EXPECT_TRUE(*loggedIn);
    EXPECT_EQ(log.count("-methodName signUp"), 1);
    EXPECT_EQ(log.count("-methodName logIn"), 1);
    EXPECT_EQ(log.count("callbackResult methodName logIn"), 1);
    EXPECT_EQ(log.count(manager->getGameUserId()), 0) << "the game user id is the account's password too";
}

TEST_F(CloudAccount, ALogInTakesTheRecordAndALogOutEndsTheUploads) {
    ASSERT_TRUE(logIn("ann", "ann"));
    ASSERT_TRUE(cloud->currentPlayer);
    EXPECT_EQ(cloud->currentPlayer->getUsername(), "ann");
    EXPECT_FALSE(cloud->currentPlayer->getObjectId().empty());

    // The failed try also ends ann's earlier log-in: the flag falls and her record is replaced by
    // an empty player, not by a null pointer. She has to log in again before the log-out can be
    // tested.
    EXPECT_FALSE(logIn("ann", "not hers"));
    EXPECT_FALSE(cloud->loggedIn);
    ASSERT_TRUE(cloud->currentPlayer) << "a failed log-in leaves an empty player";
    EXPECT_EQ(cloud->currentPlayer->getUsername(), "");

    ASSERT_TRUE(logIn("ann", "ann"));
    cloud->logOut();
    EXPECT_FALSE(cloud->loggedIn);
    CloudRequests requests;
    cloud->saveCurrentPlayer();
    cloud->saveChannelAccount("guest");
    std::optional<bool> emptied;
    // Even without a request the callback is called, at once and with no players. The optional
    // tells that apart from a callback that never came.
    cloud->loadPlayers({"bob"}, [&](const ZkCloudManagerC::Players& players) { emptied = players.empty(); });
    EXPECT_TRUE(requests.sent.empty()) << "nothing goes out for the account that logged out";
    EXPECT_EQ(emptied, true);
}

TEST_F(CloudAccount, TheRecordAndItsPiecesComeBackFromTheCloud) {
    ASSERT_TRUE(logIn("ann", "ann"));
    EquipmentData* sword = piece(sample::kSword);
    sword->objectId = "piece-1";
    sword->addAttrVec = {attributeBlock("atk", "3"), attributeBlock("hp", "5", true)};
    sword->plusData = attributeBlock("crit", "4");
    // This piece gets no object id. It is uploaded along with the sword but missing from the
    // record that comes back.
    EquipmentData* unnamed = piece(sample::kArmor);
    GamePlayer* own = cloud->currentPlayer;
    own->setNickName("Ann");
    own->setCharacterLevel(12);
    own->setMaxGameFloor3(8);
    own->setHelmetVisible(false);
    own->setEquipmentDatas({sword, unnamed});
    cloud->saveCurrentPlayer();
    driver.step(2);

    // Bob asks for the record so that it has to come from the cloud and not from ann's own current
    // player. The unknown name "nobody" is simply left out of the result.
    ASSERT_TRUE(logIn("bob", "bob"));
    ZkCloudManagerC::Players found;
    cloud->loadPlayers({"ann", "nobody"}, [&](const ZkCloudManagerC::Players& players) { found = players; });
    ASSERT_TRUE(driver.until([&] { return !found.empty(); }, 2));
    ASSERT_EQ(found.size(), 1u);
    const GamePlayer& ann = *found[0];
    EXPECT_EQ(ann.getNickName(), "Ann");
    EXPECT_EQ(ann.getCharacterLevel(), 12);
    EXPECT_EQ(ann.getMaxGameFloor3(), 8);
    EXPECT_FALSE(ann.getHelmetVisible());
    ASSERT_EQ(ann.getEquipmentDatas().size(), 1u) << "a piece without object id is not read back";
    const EquipmentData* back = ann.getEquipmentDatas()[0]->asEquipment();
    EXPECT_EQ(back->objectId, "piece-1");
    // Two blocks were set and three come back. The third holds no attribute, which is why its
    // attribute id is 0, so code that walks the blocks has to expect an empty one.
    ASSERT_EQ(back->addAttrVec.size(), 3u) << "the missing third block travels as an empty pair";
    EXPECT_EQ(back->addAttrVec[0]->atk, 3);
    EXPECT_TRUE(back->addAttrVec[1]->reform);
    EXPECT_EQ(BaseData::attrToId(back->addAttrVec[2]), 0);
    ASSERT_TRUE(back->plusData);
    EXPECT_EQ(back->plusData->crit, 4);
}

// Each case plays one path of a fetch: the players look-up finds the account's owner, then the
// file is asked for, and the callback must hear a result wherever the path ends. An empty file
// answer in the table means that the fetch has to stop after the look-up.
TEST_F(CloudAccount, EveryFetchEndsWithAResult) {
    ASSERT_TRUE(logIn("ann", "ann"));
    CloudRequests requests;
    using enum GetPlayerDataResultType;
    struct Case {
        const char* what;
        std::string owner;  ///< the players answer of the look-up
        std::string file;   ///< the answer of "getFile"; none when it is not asked for
        GetPlayerDataResultType result;
        // Whether the callback also gets a text; in this table only the service error that brings
        // a code and a message does.
        bool withText;
        const char* fetchedFrom = nullptr;  ///< the other player whose file is asked for
    };
    // Ann is the player logged in, so a file of hers is asked for without a user name. Bob owns
    // the account in one case, and there the request must name him.
    const std::string ann = JsonObject().add("username", "ann").add("attachedUserId", "guest").dump();
    const std::string other = JsonObject().add("username", "bob").add("attachedUserId", "guest").dump();
    const auto players = [](const std::string& record) {
        return JsonObject()
            .add("methodName", "getPlayers")
            .add("result", true)
            .add("json", JsonArray().add(record).dump())
            .dump();
    };
    const Case cases[] = {
        {"nobody owns the account", R"({"methodName":"getPlayers","result":true,"json":"[]"})", "", NoPlayer, false},
        {"the owner has no attached id", players(JsonObject().add("username", "bob").dump()), "", Failed, false},
        {"no result type", players(ann), answer("getFile", JsonObject()), Failed, false},
        {"a service error", players(ann),
         answer("getFile", JsonObject().add("resultType", 0).add("errorCode", "42").add("errorMessage", "down")),
         ServiceError, true},
        {"an error without words", players(ann), answer("getFile", JsonObject().add("resultType", 0)), ServiceError,
         false},
        {"no file", players(other), answer("getFile", JsonObject().add("resultType", 4).add("errorCode", "7")), NoFile,
         false, "bob"},
        {"a download that is no save", players(ann), answer("getFile", JsonObject().add("resultType", 1)),
         TransferFailed, false},
    };
    for (const Case& c : cases) {
        // The recorder is shared by the cases and keeps earlier requests, so the count is compared
        // with its value before the case.
        const int fetches = requests.count("getFile");
        std::optional<std::pair<GetPlayerDataResultType, std::string>> result;
        cloud->getPlayerDataInCloud(
            [&](GetPlayerDataResultType type, const std::string& text) {
                result = {type, text};
            },
            {}, "guest");
        EXPECT_EQ(Json::parse(requests.last("getPlayers"))["attachedUserId"].asString(), "guest") << c.what;
        // The file may be answered only after the look-up, because that answer is what sends the
        // file request.
        CloudRequests::answer(c.owner);
        if (!c.file.empty()) CloudRequests::answer(c.file);
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->first, c.result) << c.what;
        EXPECT_EQ(!result->second.empty(), c.withText) << c.what;
        // Shows that the fetch went exactly as far as it should: one more file request, or none
        // when the look-up already ended it.
        EXPECT_EQ(requests.count("getFile"), fetches + (c.file.empty() ? 0 : 1)) << c.what;
        if (c.file.empty()) continue;
        // A request without a user name gives an empty optional, which is what the cases with
        // ann's own file expect.
        const std::optional<std::string> from = Json::parse(requests.last("getFile"))["username"].asString();
        EXPECT_EQ(from, c.fetchedFrom ? std::optional<std::string>(c.fetchedFrom) : std::nullopt) << c.what;
    }
}

// Three situations are told apart. An account that is the player's own, or that nobody has, is
// usable; a player already tied to "guest" is refused "other"; and bob is refused "guest" because
// ann has it.
TEST_F(CloudAccount, TheChannelAccountIsCheckedAgainstTheCurrentPlayer) {
    std::vector<ChannelAccountStatus> statuses;
    const auto note = [&](ChannelAccountStatus status) { statuses.push_back(status); };
    ZkCloudManagerC::checkChannelAccountStatus("guest", note);
    ASSERT_TRUE(driver.until([&] { return !statuses.empty(); }, 2)) << "before any log-in there is no player yet";
    EXPECT_EQ(statuses.back(), ChannelAccountStatus::Usable);

    ASSERT_TRUE(logIn("ann", "ann"));
    cloud->saveChannelAccount("guest");
    driver.step(2);
    // Both checks are answered before the driver moves on, as ann's own record already tells what
    // is attached to her.
    ZkCloudManagerC::checkChannelAccountStatus("guest", note);
    ZkCloudManagerC::checkChannelAccountStatus("other", note);
    EXPECT_THAT(statuses, testing::ElementsAre(ChannelAccountStatus::Usable, ChannelAccountStatus::Usable,
                                               ChannelAccountStatus::OtherAccountAttached));

    ASSERT_TRUE(logIn("bob", "bob"));
    // Bob has no account attached, so his own record cannot settle this, and the test waits for
    // the answer.
    ZkCloudManagerC::checkChannelAccountStatus("guest", note);
    ASSERT_TRUE(driver.until([&] { return statuses.size() == 4; }, 2));
    EXPECT_EQ(statuses.back(), ChannelAccountStatus::AccountHasOtherPlayer);
}

// The first character counts ones, the next 62s, then 3844s, so 62 is "01" and 3844 is "001".
// Zero, negative numbers and texts that are no number give an empty code.
TEST_F(CloudAccount, CommunityLoginCodesAreBase62LeastSignificantFirst) {
    const std::pair<const char*, const char*> codes[] = {{"0", ""},   {"-5", ""},   {"x1", ""},     {"1", "1"},
                                                         {"61", "Z"}, {"62", "01"}, {"3843", "ZZ"}, {"3844", "001"}};
    for (const auto& [number, code] : codes) EXPECT_EQ(KTPlayManager::generateGameLoginCode(number), code) << number;
    // A character that is no digit counts as zero but keeps its place: in "a-b", a is 10 and b is
    // 11, so 10 + 0 * 62 + 11 * 3844 = 42294. A code too large for an int stops at 2147483647.
    const std::pair<const char*, const char*> numbers[] = {
        {"01", "62"}, {"a-b", "42294"}, {"", "0"}, {"ZZZZZZZ", "2147483647"}};
    for (const auto& [code, number] : numbers) EXPECT_EQ(KTPlayManager::getDecimalNumber(code), number) << code;
    for (const long long value : {1LL, 61LL, 3844LL, 916132831LL, 2147483647LL})
        EXPECT_EQ(KTPlayManager::getDecimalNumber(KTPlayManager::generateGameLoginCode(std::to_string(value))),
                  std::to_string(value));
    EXPECT_EQ(KTPlayManager::leaderboardIDForType(LeaderboardType::DreamScore), "20001");
    // An unknown board id falls back to the type with value 0 and reports no error.
    EXPECT_EQ(KTPlayManager::leaderboardTypeForID("board"), static_cast<LeaderboardType>(0));
    EXPECT_EQ(KTPlayManager::getInstance()->getPlayerNickName("someone", 10000), "");
    EXPECT_EQ(KTPlayManager::getLocalLeaderboardScoreForType(LeaderboardType::HeroLevel), 0);
}
