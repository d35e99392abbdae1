#include <gmock/gmock.h>

#include <ranges>

#include "engine/core/Clock.h"
#include "net/GamePlayer.h"
#include "roles/hero/HeroManager.h"
#include "tests/support/GameServerTest.h"
#include "tests/support/LogCapture.h"

using namespace Orvane::Tolm;
using namespace Orvane::Tolm::Msg;
using Orvane::NetEngine::CPack;
using Orvane::NetEngine::FieldWriter;
using testing::ElementsAre;
using testing::Field;

namespace {

/// The ids of the messages, as they arrived, without the heartbeats.
std::vector<std::uint16_t> idsOf(const std::vector<GameServerPeer::Received>& received) {
    std::vector<std::uint16_t> ids;
    for (const auto& message : received) {
        if (message.id != kHeartChkReq) ids.push_back(message.id);
    }
    return ids;
}

std::vector<std::uint8_t> bodyOf(const std::function<void(FieldWriter&)>& write) {
    CPack pack(4096);
    FieldWriter writer(pack);
    write(writer);
    return {pack.GetDataPtr(), pack.GetDataPtr() + pack.GetDataLen()};
}

std::vector<std::uint8_t> detailsOf(const std::vector<PlayerDetail>& details) {
    return bodyOf([&](FieldWriter& writer) {
        writer.byte(static_cast<std::uint8_t>(details.size()));
        for (const PlayerDetail& detail : details) writer.record(detail);
    });
}

class GameServerLink : public GameServerTest {
protected:
    using GameServerTest::GameServerTest;

    /// A round trip, which every earlier answer of the peer comes before.
    [[nodiscard]] bool roundTrip() {
        bool answered = false;
        link->verify([&answered] { answered = true; });
        return settle([&answered] { return answered; });
    }

    /// Waits for the link to tell of one more lost connection, and then to have logged in again by itself.
    [[nodiscard]] bool lostAndMadeAgain(const LogCapture& log) {
        const int told = log.count(kLost);
        return settle([&] { return log.count(kLost) > told; }) && settle([this] { return link->isLoggedIn(); });
    }

    static constexpr const char* kLost = "the connection to the game server was lost: ";

    [[nodiscard]] bool upload() {
        bool saved = false;
        link->saveCurrentPlayer([&saved](StatusCode) { saved = true; });
        return settle([&saved] { return saved; });
    }
};

struct BoardAnswer {
    bool came = false;
    LeaderboardType type{};
    std::uint16_t ownRank = 0;
    NetworkManager::Rows rows;
    NetworkManager::BoardAnswer recorder() {
        return [this](LeaderboardType board, std::uint16_t rank, const NetworkManager::Rows& answer) {
            *this = {true, board, rank, answer};
        };
    }
};

}  // namespace

TEST_F(GameServerLink, VerifiesWithTheServerAndLogsInWhereItWasSent) {
    ASSERT_TRUE(logIn());

    EXPECT_TRUE(link->isLoggedIn());
    EXPECT_FALSE(link->isUnavailable());
    EXPECT_EQ(link->userId, 1001u);
    EXPECT_EQ(link->redirectPort, peer.gamePort());
    const auto received = peer.takeReceived();
    const auto arrived = [&](std::uint16_t id) {
        return std::ranges::find(received, id, &GameServerPeer::Received::id);
    };
    ASSERT_NE(arrived(kVerify), received.end());
    ASSERT_NE(arrived(kLogIn), received.end());
    EXPECT_FALSE(arrived(kVerify)->onGamePort);
    EXPECT_TRUE(arrived(kLogIn)->onGamePort);
    // The account with the client type's suffix, then the client type, big-endian.
    const std::vector<std::uint8_t> verify = {0, 10, 't', 'e', 's', 't', 'e', 'r', '_', '0', '0', '1', 0, 1};
    EXPECT_EQ(arrived(kVerify)->body, verify);
    // The log-in sends the client type before the user id, and then the key that the verification gave.
    std::vector<std::uint8_t> logIn = {0, 10, 't', 'e', 's', 't', 'e', 'r', '_', '0', '0', '1', 0, 1, 0, 0, 0, 0};
    logIn.insert(logIn.end(), link->verificationKey.begin(), link->verificationKey.end());
    EXPECT_EQ(arrived(kLogIn)->body, logIn);
}

class RefusingServer : public GameServerLink {
protected:
    RefusingServer() : GameServerLink({.refuse = true}) {}
};

// The refusal is the server's to enforce: the client logs in all the same, and a request goes on to its log-in.
TEST_F(RefusingServer, ARefusedClientStillSendsItsLogIn) {
    link->connectInBackground();
    ASSERT_TRUE(settle([this] { return link->client.isRunning(); }));
    bool answered = false;
    link->logIn([&answered](bool) { answered = true; });
    ASSERT_TRUE(settle([this] { return link->isUnavailable(); }));
    // A second verification is answered after anything that the first one's answer made the client send.
    const auto verifyAgain = [this] {
        bool verified = false;
        link->verify([&verified] { verified = true; });
        return settle([&verified] { return verified; });
    };
    ASSERT_TRUE(verifyAgain());
    EXPECT_THAT(idsOf(peer.takeReceived()), ElementsAre(kVerify, kLogIn, kVerify));

    // The request verifies, and its log-in verifies once more before it goes.
    link->getPlayerDetail(2002, [&answered](GamePlayer*) { answered = true; });
    ASSERT_TRUE(settle([this] { return std::ranges::count(idsOf(peer.takeReceived()), kLogIn) > 0; }));
    ASSERT_TRUE(verifyAgain());
    EXPECT_FALSE(answered) << "the server refuses the log-in, so nothing is sent after it";
    EXPECT_FALSE(link->isLoggedIn());
}

class BoardServer : public GameServerLink {
protected:
    BoardServer() : GameServerLink({.tailScores = {{kHeroLevelBoard, 3}, {99, 5}}, .rowsPerMessage = 1}) {}
};

TEST_F(BoardServer, AChangedProfileGoesUpAndComesBackOnTheBoardAndInTheDetail) {
    DataController::setKTPlayUserNickName("Ann");
    HeroManager::getInstance()->nowLevel = 7;
    PlayerDetail rival;
    rival.playerId = 2002;
    rival.nickName = "Bo";
    rival.characterLevel = 12;
    peer.storePlayer(rival);
    ASSERT_TRUE(logIn());
    // A board that the client does not know is filed under the hero level, after the hero level's own.
    EXPECT_EQ(link->tailScores, (std::map<LeaderboardType, std::uint32_t>{{LeaderboardType::HeroLevel, 5}}));

    ASSERT_TRUE(upload());
    ASSERT_TRUE(peer.storedPlayer(link->userId));
    EXPECT_EQ(peer.storedPlayer(link->userId)->characterLevel, 7);
    EXPECT_FALSE(link->getCurrentPlayer(false)->changed);

    BoardAnswer board;
    link->getLeaderboard(LeaderboardType::HeroLevel, board.recorder());
    ASSERT_TRUE(settle([&board] { return board.came; }));
    EXPECT_EQ(board.type, LeaderboardType::HeroLevel);
    EXPECT_EQ(board.ownRank, 2);
    EXPECT_THAT(board.rows, ElementsAre(PlayerOnBoard{2002, "Bo", "", 12}, PlayerOnBoard{link->userId, "Ann", "", 7}));

    // Nothing has changed, so nothing goes up; a higher level does.
    peer.takeReceived();
    link->saveCurrentPlayer({});
    ASSERT_TRUE(roundTrip());
    EXPECT_THAT(idsOf(peer.takeReceived()), ElementsAre(kVerify));
    HeroManager::getInstance()->nowLevel = 15;
    ASSERT_TRUE(upload());

    // The board has a new version, so it comes whole again.
    board = {};
    link->getLeaderboard(LeaderboardType::HeroLevel, board.recorder());
    ASSERT_TRUE(settle([&board] { return board.came; }));
    EXPECT_EQ(board.ownRank, 1);
    EXPECT_THAT(board.rows, ElementsAre(Field(&PlayerOnBoard::score, 15), Field(&PlayerOnBoard::score, 12)));

    engine::RefPtr<GamePlayer> detail;
    link->getPlayerDetail(link->userId, [&detail](GamePlayer* player) { detail = player; });
    ASSERT_TRUE(settle([&detail] { return detail != nullptr; }));
    EXPECT_EQ(detail->playerId, link->userId);
    EXPECT_EQ(detail->getNickName(), "Ann");
    EXPECT_EQ(detail->getCharacterLevel(), 15);
}

TEST_F(BoardServer, AnUnchangedBoardIsAnsweredFromTheCache) {
    ASSERT_TRUE(logIn());
    PlayerDetail rival;
    rival.playerId = 2002;
    rival.characterLevel = 12;
    peer.storePlayer(rival);

    BoardAnswer first, second;
    link->getLeaderboard(LeaderboardType::HeroLevel, first.recorder());
    ASSERT_TRUE(settle([&first] { return first.came; }));
    peer.takeReceived();
    link->getLeaderboard(LeaderboardType::HeroLevel, second.recorder());
    ASSERT_TRUE(settle([&second] { return second.came; }));

    EXPECT_EQ(second.rows, first.rows);
    EXPECT_EQ(second.rows.size(), 1u);
    const auto received = peer.takeReceived();
    const auto request = std::ranges::find(received, kGetLeaderboard, &GameServerPeer::Received::id);
    ASSERT_NE(request, received.end());
    // The version of the cached board goes with the request: user id, client type, board, version.
    const std::uint16_t version = link->boardVersions.at(LeaderboardType::HeroLevel);
    const std::uint8_t high = version >> 8, low = version & 0xFF;
    EXPECT_EQ(request->body, (std::vector<std::uint8_t>{0, 0, 0x03, 0xE9, 0, 1, 0, 0, 0, 0, high, low}));
}

// The server answers a board by a number that the client has no board for: its head and rows are the hero level's.
TEST_F(GameServerLink, ABoardNumberThatNoBoardHasIsFiledUnderTheHeroLevel) {
    constexpr std::uint16_t kUnknownBoard = 99, kVersion = 9;
    ASSERT_TRUE(logIn());
    peer.setSilent(true);
    const auto head = [&](std::uint16_t ownRank, std::uint16_t rowCount) {
        peer.sendMessage(kLeaderboardHead, bodyOf([&](FieldWriter& w) {
                             w.u16(kUnknownBoard).u16(ownRank).u16(rowCount).u16(kVersion);
                         }));
    };
    const NetworkManager::Rows rows = {{2002, "Bo", "", 12}, {2003, "Cy", "", 9}};

    BoardAnswer board;
    link->getLeaderboard(LeaderboardType::Gold, board.recorder());
    head(4, 2);
    peer.sendMessage(kLeaderboardRows, bodyOf([&](FieldWriter& w) {
                         w.u16(kUnknownBoard).byte(2);
                         for (const PlayerOnBoard& row : rows)
                             w.u32(row.playerId).text(row.nickName).text("").u32(row.score);
                     }));
    ASSERT_TRUE(settle([&board] { return board.came; }));
    EXPECT_EQ(board.type, LeaderboardType::HeroLevel);
    EXPECT_EQ(board.ownRank, 4);
    EXPECT_EQ(board.rows, rows);
    EXPECT_EQ(link->boardCache.at(LeaderboardType::HeroLevel), rows);
    EXPECT_EQ(link->boardVersions.at(LeaderboardType::HeroLevel), kVersion);

    // Unchanged since: answered from the hero level's cache.
    board = {};
    link->getLeaderboard(LeaderboardType::Gold, board.recorder());
    head(2, SC_GetLeaderboardHead::kUnchanged);
    ASSERT_TRUE(settle([&board] { return board.came; }));
    EXPECT_EQ(board.type, LeaderboardType::HeroLevel);
    EXPECT_EQ(board.ownRank, 2);
    EXPECT_EQ(board.rows, rows);
}

TEST_F(GameServerLink, AOneIdDetailTakesOnlyThePlayerItAskedForOrNoRecordAtAll) {
    ASSERT_TRUE(logIn());
    std::vector<std::pair<std::uint32_t, std::string>> answered;
    const auto record = [&answered](GamePlayer* player) {
        answered.emplace_back(player->playerId, player->getNickName());
    };
    // The peer knows no such player and answers with no record: an empty profile.
    link->getPlayerDetail(3003, record);
    ASSERT_TRUE(settle([&answered] { return !answered.empty(); }));
    EXPECT_THAT(answered, ElementsAre(std::pair(0u, std::string())));
    EXPECT_EQ(link->msgMap.Count(kPlayerDetails), 0u);

    answered.clear();
    peer.setSilent(true);
    link->getPlayerDetail(3003, record);
    PlayerDetail late, asked;
    late.playerId = 2002;
    late.nickName = "Bo";
    asked.playerId = 3003;
    asked.nickName = "Cy";
    peer.sendMessage(kPlayerDetails, detailsOf({late}));
    peer.sendMessage(kPlayerDetails, detailsOf({asked}));
    ASSERT_TRUE(settle([&answered] { return !answered.empty(); }));

    EXPECT_THAT(answered, ElementsAre(std::pair(3003u, std::string("Cy"))));
    EXPECT_EQ(link->msgMap.Count(kPlayerDetails), 0u);
}

TEST_F(GameServerLink, ARequestWithoutARunningConnectionIsAnsweredEmptyToldInTheLogAndStartsOne) {
    LogCapture log;
    BoardAnswer board;
    link->getLeaderboard(LeaderboardType::HeroLevel, board.recorder());
    EXPECT_TRUE(board.came);
    EXPECT_TRUE(board.rows.empty());
    EXPECT_EQ(log.count("a request is dropped"), 1);
    EXPECT_TRUE(settle([this] { return link->client.isRunning(); }));
}

TEST_F(GameServerLink, AnUnknownMessageIsLeftAlone) {
    ASSERT_TRUE(logIn());
    peer.sendMessage(1500, {1, 2, 3});
    peer.sendMessage(kLeaderboardRows, {0, 0, 1});
    ASSERT_TRUE(roundTrip());
    EXPECT_TRUE(link->client.isRunning());
    EXPECT_TRUE(link->isLoggedIn());
}

TEST_F(GameServerLink, AFrameThatDoesNotReadDropsTheLinkWhichIsMadeAgain) {
    const ProtocolKeys keys = *ProtocolKeys::fromSettings();
    // A frame of 12 bytes whose one message announces 100 bytes of body.
    std::vector<std::uint8_t> overlong = {0, 0, 0, 12, 0, 0, 0, 0, 0x04, 0x01, 0, 100};
    CodeNetPackHead(overlong.data(), keys.maskFor(keys.initialKey), keys.initialKey);
    const std::vector<std::uint8_t> badHead = {1, 2, 3, 4, 5, 6, 7, 8};

    LogCapture log;
    ASSERT_TRUE(logIn());
    for (const auto& frame : {badHead, overlong}) {
        peer.sendRaw(frame);
        ASSERT_TRUE(lostAndMadeAgain(log));
    }
    EXPECT_EQ(log.count("the server sent a frame that does not read"), 2);
    EXPECT_TRUE(roundTrip());
}

TEST_F(GameServerLink, AFrameThatClaimsMoreThanComesSwallowsTheAnswersUntilTheHeartbeatDropsTheLinkForANewOne) {
    ASSERT_TRUE(logIn());
    const ProtocolKeys keys = *ProtocolKeys::fromSettings();
    // The longest frame there can be, of which a few bytes come: the heartbeats' answers then only fill it up.
    std::vector<std::uint8_t> lying = {0, 0, 0x1F, 0xFF, 0, 0, 0, 0, 0x04, 0x01, 0, 4, 1, 2, 3, 4};
    CodeNetPackHead(lying.data(), keys.maskFor(keys.initialKey), keys.initialKey);
    peer.sendRaw(lying);
    bool answered = false;
    link->verify([&answered] { answered = true; });
    for (int i = 0; i < 20; ++i) engine::Director::getInstance()->step();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(link->client.isRunning());

    LogCapture log;
    engine::clock::advance(CTolmNetPacking::kHeartChkPatience + 1);
    ASSERT_TRUE(settle([&log] { return log.count(kLost) > 0; }));
    EXPECT_EQ(log.count("the server answered no heartbeat in time"), 1);
    EXPECT_FALSE(answered);
    // The verification whose answer was swallowed gave out a new key, which the link has to fetch before it logs in.
    ASSERT_TRUE(settle([this] { return link->client.isRunning(); }));
    ASSERT_TRUE(logIn());
    EXPECT_TRUE(roundTrip());
}

TEST_F(GameServerLink, ASilentServerIsFoundDeadByTheHeartbeatAndTheLinkIsMadeAgain) {
    ASSERT_TRUE(logIn());
    // The first heartbeat goes out at once and is answered; the next ones are not.
    ASSERT_TRUE(settle(
        [this] { return std::ranges::count(peer.takeReceived(), kHeartChkReq, &GameServerPeer::Received::id) > 0; }));
    ASSERT_TRUE(roundTrip());
    peer.setDeafToHeartbeats(true);
    engine::clock::advance(CTolmNetPacking::kHeartChkPatience);
    ASSERT_TRUE(roundTrip());
    EXPECT_TRUE(link->client.isRunning());

    LogCapture log;
    engine::clock::advance(1);
    ASSERT_TRUE(lostAndMadeAgain(log));
    EXPECT_EQ(log.count("the server answered no heartbeat in time"), 1);
    peer.setDeafToHeartbeats(false);
    EXPECT_TRUE(roundTrip());
}

/// Cuts a connection that has said nothing for half a second, as the game's does between heartbeats while its clock
/// stands still.
class ImpatientServer : public GameServerLink {
protected:
    ImpatientServer() : GameServerLink({.silenceDeadline = std::chrono::milliseconds(500)}) {}
};

TEST_F(ImpatientServer, AConnectionThatTheServerClosesIsToldAndMadeAgainAtOnce) {
    ASSERT_TRUE(logIn());
    LogCapture log;
    ASSERT_TRUE(settle([&log] { return log.count(kLost) > 0; }));
    EXPECT_EQ(log.count("the server closed it or it broke"), 1);
    EXPECT_FALSE(link->isLoggedIn());
    EXPECT_EQ(link->userId, 0u);

    ASSERT_TRUE(settle([this] { return link->isLoggedIn(); }));
    EXPECT_EQ(link->userId, 1001u);
    EXPECT_TRUE(roundTrip());
}

TEST_F(ImpatientServer, AConnectionLostBeforeItLoggedInIsLeftToTheNextRequest) {
    LogCapture log;
    link->connectInBackground();
    ASSERT_TRUE(settle([this] { return link->client.isRunning(); }));
    ASSERT_TRUE(settle([&log] { return log.count(kLost) > 0; }));
    EXPECT_EQ(log.count("the next request connects again"), 1);
    ASSERT_TRUE(settle([this] { return link->client.canConnect(); }));
    for (int i = 0; i < 20; ++i) engine::Director::getInstance()->step();
    EXPECT_TRUE(link->client.canConnect()) << "not made again by itself";
    EXPECT_EQ(peer.connectionsOpen(), 0u);
}

class GameMasterServer : public GameServerLink {
protected:
    GameMasterServer() : GameServerLink({.gameMasterPassword = "open sesame"}) {}
};

TEST_F(GameMasterServer, AControlMessageIsAnsweredWithOneText) {
    ASSERT_TRUE(logIn());
    std::vector<std::string> answers;
    for (const char* password : {"wrong", "open sesame"}) {
        CPack pack = g_packGc.Pull(64);
        ASSERT_TRUE(pack.WriteImp(CS_Control{1, "Ann", link->userId, password, {2002, 3003}}));
        pack.SetProto(kControl);
        link->sendPack(pack, kControlResult, [&answers](const std::string& text) { answers.push_back(text); });
        ASSERT_TRUE(settle([&answers, password] { return answers.size() == (password[0] == 'w' ? 1u : 2u); }));
    }
    EXPECT_THAT(answers, ElementsAre("Refused", "Blocked 2 players"));
    EXPECT_EQ(peer.blockedPlayers(), (std::set<std::uint32_t>{2002, 3003}));
}

TEST_F(GameServerLink, ARequestWithoutAConnectionStartsOneAndTheCallerAsksAgain) {
    BoardAnswer board;
    EXPECT_EQ(link->getLeaderboard(LeaderboardType::AchievementPoints, board.recorder()), 0u);
    EXPECT_TRUE(board.came);
    EXPECT_EQ(board.type, LeaderboardType::AchievementPoints);
    EXPECT_TRUE(board.rows.empty());
    EXPECT_FALSE(link->client.canConnect() && link->client.getState() == SocketClient::EState::Idle);

    // Once the connection runs, the request verifies and logs in on its way.
    ASSERT_TRUE(settle([this] { return !link->client.isConnecting(); }));
    ASSERT_TRUE(link->client.isRunning());
    board = {};
    link->getLeaderboard(LeaderboardType::AchievementPoints, board.recorder());
    ASSERT_TRUE(settle([&board] { return board.came; }));
    EXPECT_TRUE(link->isLoggedIn());
    EXPECT_THAT(idsOf(peer.takeReceived()), ElementsAre(kVerify, kLogIn, kGetLeaderboard));
}

TEST_F(GameServerLink, TopPlayersAddUpOverTheirMessagesUntilTheEnd) {
    for (std::uint32_t id = 1; id <= 40; ++id) {
        PlayerDetail player;
        player.playerId = 5000 + id;
        player.characterLevel = static_cast<std::uint8_t>(id);
        peer.storePlayer(player);
    }
    ASSERT_TRUE(logIn());
    peer.takeReceived();
    std::optional<NetworkManager::Players> top;
    EXPECT_NE(link->getTopPlayers([&top](const NetworkManager::Players& players) { top = players; }), 0u);
    ASSERT_TRUE(settle([&top] { return top.has_value(); }));

    ASSERT_EQ(top->size(), 40u);
    EXPECT_EQ(top->front()->getCharacterLevel(), 40);
    EXPECT_EQ(top->back()->playerId, 5001u);
    EXPECT_EQ(link->msgMap.Count(kTopPlayers) + link->msgMap.Count(kTopPlayersEnd), 0u);
    const auto received = peer.takeReceived();
    const auto request = std::ranges::find(received, kGetTopPlayers, &GameServerPeer::Received::id);
    ASSERT_NE(request, received.end());
    EXPECT_EQ(request->body, (std::vector<std::uint8_t>{0, 1, 4, 0, 0, 0, 1, 0, 2, 0, 3}));
}

TEST_F(BoardServer, AnUploadWhoseAnswerDoesNotReadIsSentAgain) {
    HeroManager::getInstance()->nowLevel = 7;
    ASSERT_TRUE(logIn());
    peer.setSilent(true);
    std::optional<StatusCode> status;
    link->saveCurrentPlayer([&status](StatusCode code) { status = code; });
    ASSERT_TRUE(settle([this] { return std::ranges::count(idsOf(peer.takeReceived()), kSaveCurrentPlayer) > 0; }));
    peer.sendMessage(kSaveResult, {0});
    ASSERT_TRUE(settle([&status] { return status.has_value(); }));
    EXPECT_EQ(*status, 0);
    EXPECT_TRUE(link->getCurrentPlayer(false)->changed);

    peer.setSilent(false);
    ASSERT_TRUE(upload());
    EXPECT_FALSE(link->getCurrentPlayer(false)->changed);
    EXPECT_TRUE(peer.storedPlayer(link->userId));
}

TEST_F(GameServerLink, ADetailCancelledWhileItWaitsForTheLogInIsNeverSent) {
    link->connectInBackground();
    ASSERT_TRUE(settle([this] { return !link->client.isConnecting(); }));
    ASSERT_TRUE(link->client.isRunning());
    bool answered = false;
    link->getPlayerDetail(2002, [&answered](GamePlayer*) { answered = true; });
    link->cancelGetPlayerDetail();
    ASSERT_TRUE(settle([this] { return link->isLoggedIn(); }));
    ASSERT_TRUE(roundTrip());

    EXPECT_THAT(idsOf(peer.takeReceived()), ElementsAre(kVerify, kLogIn, kVerify));
    EXPECT_FALSE(answered);
}

TEST_F(GameServerLink, AnEchoedTextGoesToTheLogWithItsControlCharactersEscaped) {
    ASSERT_TRUE(logIn());
    LogCapture log;
    testing::internal::CaptureStdout();
    const std::string planted = "\x1b[2Jhi\nerror: forged";
    peer.sendMessage(kSayContentEcho, bodyOf([&](FieldWriter& writer) { writer.u32(0).text(planted).u32(0); }));
    ASSERT_TRUE(roundTrip());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(log.count("\\x1b[2Jhi\\nerror: forged"), 1);
    EXPECT_EQ(log.count("\x1b"), 0);
}
