#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "net/LeaderboardType.h"
#include "net/SocketClient.h"
#include "net/socket/Messages.h"
#include "net/socket/MsgDealMap.h"

class GamePlayer;

/// The session with the leaderboard server: one connection, verified by the configured server, which may hand out
/// another host for the log-in, and the requests of the leaderboards and profiles. Everything but the connecting and
/// the socket thread runs on the engine thread, where a tick deals with what was received.
class NetworkManager {
public:
    using CPack = Orvane::NetEngine::CPack;
    using PlayerOnBoard = Orvane::Tolm::Msg::PlayerOnBoard;
    using PlayerDetail = Orvane::Tolm::Msg::PlayerDetail;
    using StatusCode = Orvane::Tolm::StatusCode;
    using Rows = std::vector<PlayerOnBoard>;
    using Players = std::vector<engine::RefPtr<GamePlayer>>;
    using BoardAnswer = std::function<void(LeaderboardType, std::uint16_t ownRank, const Rows& rows)>;

    static constexpr std::uint16_t kDefaultPort = 8170;
    static constexpr std::uint16_t kDefaultClientType = 1;
    /// Own ranks up to this one look whether the profile should go up.
    static constexpr std::uint16_t kRankThatUploads = 20;

    static NetworkManager* getInstance();

    // The link (NetworkLink.cpp)

    void init();
    void setAccount(const std::string& id);
    /// On the calling thread, which may wait up to the connect time-out.
    bool connect();
    bool connectSocket();
    void connectInBackground();
    void disconnect();
    void reset();
    std::uint32_t verify(std::function<void()> onDone);
    std::uint32_t logIn(std::function<void(bool)> onDone);
    bool gotVerificationKey() const { return verificationKey[0] != 0; }
    bool isVerified() const { return verifyStatus == 0; }
    bool isLoggedIn() const { return loggedIn; }  ///< The game never calls it.
    /// The server has refused this client.
    bool isUnavailable() const { return !isVerified() && gotVerificationKey(); }
    void setUp();  ///< The game never calls it.
    void updateClient(float frameSeconds);
    bool onSSReContent(const CPack& pack);
    bool onSSConnectShutdown(const CPack& pack);
    bool onSCReqFailed(const CPack& pack);
    void sayContent();
    void startTimeoutCheck(const std::string& key, std::function<void()> onTimeout);  ///< The game never calls it.
    void endTimeoutCheck(const std::string& key);                                     ///< The game never calls it.
    /// Whether the link waits for the server or its own threads: while it connects or closes, while a heartbeat's
    /// answer is due, or while a request's reply is still to come and none has been received. What plays faster than
    /// real time lets them finish first.
    bool awaitsServer();
    /// Grows with each connection begun, each reply asked for and each heartbeat.
    std::uint64_t requestCount() const { return requestCount_ + client.heartbeatsAsked(); }

    // Requests (LeaderboardRequests.cpp)

    std::uint32_t getLeaderboard(LeaderboardType type, BoardAnswer onAnswer);
    void cancelGetLeaderboard();
    void clearLeaderboardCache();  ///< The game never calls it.
    std::uint32_t getPlayerDetail(std::uint32_t playerId, std::function<void(GamePlayer*)> onAnswer);
    /// The game never calls it.
    std::uint32_t getPlayerDetail(std::uint8_t count, const std::vector<std::uint32_t>& ids,
                                  std::function<void(const Players&)> onAnswer);
    void cancelGetPlayerDetail();
    std::uint32_t getTopPlayers(std::function<void(const Players&)> onAnswer);  ///< The game never calls it.
    void cancelGetTopPlayers();                                                 ///< The game never calls it.
    void deleteCurrentPlayer();
    /// Sends a ready packet as it is and hands the text of the reply with `replyId` to `onAnswer`.
    void sendPack(CPack& pack, std::uint32_t replyId, std::function<void(const std::string&)> onAnswer);

    // The own profile (PlayerProfile.cpp, PlayerRecords.cpp)

    /// The player's own profile; never null.
    GamePlayer* getCurrentPlayer(bool renew);
    /// Fills a profile from the local game state.
    void pareparePlayerData(GamePlayer* player);
    std::uint32_t saveCurrentPlayer(std::function<void(StatusCode)> onDone);
    void cancelSaveCurrentPlayer();
    static void fillPlayerFromDetail(const PlayerDetail& detail, GamePlayer* player);
    static void fillDetailFromPlayer(const GamePlayer* player, PlayerDetail& detail);

    // Board numbers (LeaderboardRequests.cpp)

    /// The server's board number of a board; a board without one is sent as 0 and from then on has it.
    static std::uint8_t serverBoardOf(LeaderboardType type);
    /// The first board with that number; a number that no board has is the hero level's.
    static LeaderboardType clientBoardOf(std::uint32_t serverBoard);

    // Link fields

    std::uint16_t clientType = kDefaultClientType;
    std::string serverHost;
    std::uint16_t serverPort = kDefaultPort;
    /// The player's own profile, made on first use.
    engine::RefPtr<GamePlayer> currentPlayer;
    std::function<void()> verifyCallback;
    std::uint32_t loginHandlerKey = 0;
    std::function<void(bool)> loginResultCallback;
    std::function<void()> loginSender;
    SocketClient client;
    Orvane::Utility::CMsgDealMap msgMap;
    std::uint8_t verifyStatus = 1;
    std::string account;
    std::string redirectHost;
    std::uint16_t redirectPort = 0;
    Orvane::Tolm::Msg::VerificationKey verificationKey{};
    std::uint32_t userId = 0;
    bool blackListed = false;
    bool loggedIn = false;
    std::map<LeaderboardType, std::uint32_t> tailScores;

    // Request fields

    std::uint32_t boardHeadKey = 0;
    std::uint32_t boardBodyKey = 0;
    std::uint16_t expectedRowCount = 0;
    Rows pendingRows;
    std::uint16_t ownRank = 0;
    BoardAnswer boardCallback;
    std::function<void()> boardRequest;
    std::uint32_t playerDetailKey = 0;
    std::uint32_t topListKey = 0;
    std::uint32_t topListEndKey = 0;
    std::function<void(const Players&)> topListCallback;
    Players topList;
    std::map<LeaderboardType, std::uint16_t> pendingBoardVersions;
    std::map<LeaderboardType, std::uint16_t> boardVersions;
    std::map<LeaderboardType, Rows> boardCache;
    std::uint32_t saveKey = 0;
    std::function<void(StatusCode)> saveCallback;

private:
    enum class Verification { KeyCounts, StatusAlone };
    /// What a reply handler made of a packet: not its reply, so that the next handler is asked; dealt with but still
    /// waiting; or done, and removed.
    enum class Reply { NotMine, Ignored, Done };
    struct Target {
        std::string host;
        std::uint16_t port = 0;
        /// None while the settings lack the keys.
        SocketClient::Packer packer;
    };

    // The link's own steps (NetworkLink.cpp)

    NetworkManager();
    NetworkManager(const NetworkManager&) = delete;
    NetworkManager& operator=(const NetworkManager&) = delete;
    /// Ends the connecting and the socket thread before the process's static objects go.
    ~NetworkManager();

    /// Calls a copy, so that the callback may replace itself while it runs.
    template <class Callback, class... Args>
    static void callCopy(const Callback& callback, Args&&... args) {
        if (Callback copy = callback) copy(std::forward<Args>(args)...);
    }
    void clearLogIn();
    /// After a lost connection: connects again once the socket thread has ended, then logs in, once each.
    void relinkAfterLoss();
    /// The host that the verification handed out, or else the configured one.
    Target target() const;
    /// Connects, verifies and logs in as far as needed, then runs `sender`; false when no connection was usable, and
    /// then only a background connection has started.
    bool request(std::function<void()> sender, Verification verification = Verification::StatusAlone);
    /// A handler that removes itself once `handle` has dealt with a packet.
    std::uint32_t registerOnce(std::uint32_t id, std::function<Reply(const CPack&)> handle);
    /// Notes the handler of a reply still to come, until it is unregistered or `answered`; returns its key.
    std::uint32_t awaiting(std::uint32_t key);
    void answered(std::uint32_t key);
    /// Writes a message into a packet from the engine thread's cache and sends it; false when it did not fit.
    template <class Message>
    bool sendMessage(std::uint16_t id, std::uint16_t capacity, const Message& message) {
        CPack pack = g_packGc.Pull(capacity);
        if (!pack.WriteImp(message)) {
            g_packGc.Push(std::move(pack));
            return false;
        }
        pack.SetProto(id);
        return sendPacket(pack);
    }
    /// Hands the packet to the connection, or back to the cache when the connection cannot take it.
    bool sendPacket(CPack& pack);

    // The boards' answers (LeaderboardRequests.cpp) and the upload of the own profile (PlayerProfile.cpp)

    void dropBoardHandlers();
    bool onBoardHead(const CPack& pack);
    bool onBoardRows(const CPack& pack);
    void completeBoard(LeaderboardType type, const Rows& rows);
    void sendSave(GamePlayer* player, std::function<void(StatusCode)> onDone);

    engine::Timers timers_;
    std::thread connecting_;
    /// Moves on with each cancelled record request, so that one still waiting for its log-in is not sent.
    std::uint32_t detailGeneration_ = 0;
    /// The handlers of replies still to come, as far as they are still registered.
    std::vector<std::uint32_t> awaitedReplies_;
    std::uint64_t requestCount_ = 0;
    /// What the link still has to do to come back from a lost connection.
    enum class Relink { None, Connect, LogIn } relink_ = Relink::None;
    /// The running connection has been logged in.
    bool loggedInOnConnection_ = false;
};
