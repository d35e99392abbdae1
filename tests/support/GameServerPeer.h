#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "net/socket/Messages.h"
#include "net/socket/NetPacking.h"

/// A leaderboard server on loopback that speaks the game's socket protocol, with the masks and key of the settings.
/// It listens twice: the verification port hands out the game port, to which the game connects from then on. A player
/// logs in with the key that the verification gave. It keeps the profiles that players save and ranks them on its
/// boards. One thread serves every connection, and the peer stops with its destruction.
///
/// No client can hold the others up: what a connection is sent waits in a room of its own until the client takes it,
/// and a connection goes when that room overflows, when it leaves a frame unfinished or says nothing for too long, and
/// when all the places are taken as it arrives.
///
/// Tests steer it and read what it was sent; the desktop starts one when its settings ask for the game server.
class GameServerPeer {
public:
    using PlayerDetail = Orvane::Tolm::Msg::PlayerDetail;

    struct Options {
        /// Verification answers refuse, with a key.
        bool refuse = false;
        /// The score at the tail of each server board, told at log-in.
        std::map<std::uint8_t, std::uint32_t> tailScores;
        /// Tells instead, for each board of `tailScores` on which some player stands, the lowest score that stands
        /// on it, as a full board does: a profile that beats its last player somewhere goes up, and one that beats
        /// nobody stays off.
        bool tailsFromBoards = false;
        /// Rows of a board in each rows message.
        std::size_t rowsPerMessage = 50;
        /// What the operators' requests must carry; none refuses them all.
        std::string gameMasterPassword;
        /// Keeps what arrives for `takeReceived`; a peer that nobody looks into leaves it off, or it would grow for as
        /// long as a game plays.
        bool keepReceived = true;
        /// How long a connection may hold part of a frame.
        std::chrono::milliseconds frameDeadline{5000};
        /// How long a connection may say nothing; the game's heartbeats come well within it.
        std::chrono::milliseconds silenceDeadline{60000};
        std::size_t mostConnections = 32;
    };

    /// A message as it arrived: its id and its body.
    struct Received {
        std::uint16_t id = 0;
        std::vector<std::uint8_t> body;
        /// On the game port, not the verification port.
        bool onGamePort = false;
    };

    /// Throws `std::runtime_error` when the loopback ports cannot be had or the settings lack the keys.
    GameServerPeer();
    explicit GameServerPeer(Options options);
    GameServerPeer(const GameServerPeer&) = delete;
    GameServerPeer& operator=(const GameServerPeer&) = delete;
    ~GameServerPeer();

    static constexpr char kHost[] = "127.0.0.1";
    /// Where clients verify.
    std::uint16_t port() const { return verifyPort_; }
    std::uint16_t gamePort() const { return gamePort_; }
    /// Points the settings of the game server at this peer.
    void pointSettings() const;

    // Steering

    /// Answers nothing from now on, heartbeats included, until told otherwise.
    void setSilent(bool silent) { silent_ = silent; }
    /// Leaves heartbeats unanswered from now on, and answers everything else.
    void setDeafToHeartbeats(bool deaf) { deafToHeartbeats_ = deaf; }
    /// Answers heartbeats that much later from now on, as over a slow network.
    void setHeartbeatDelay(std::chrono::milliseconds delay) { heartbeatDelay_ = delay; }
    /// Sends bytes as they are to the newest connection.
    void sendRaw(const std::vector<std::uint8_t>& bytes);
    /// Sends one message in a frame of its own to the newest connection.
    void sendMessage(std::uint16_t id, const std::vector<std::uint8_t>& body);
    void storePlayer(const PlayerDetail& detail);
    void setTailScore(std::uint8_t board, std::uint32_t score);

    // Looking

    /// What has arrived since the last call, heartbeats included.
    std::vector<Received> takeReceived();
    std::size_t connectionsAccepted() const { return accepted_; }
    std::size_t connectionsOpen() const;
    std::optional<PlayerDetail> storedPlayer(std::uint32_t userId) const;
    std::set<std::uint32_t> blockedPlayers() const;

private:
    struct Connection;
    using PackList = Orvane::NetEngine::INetPacking::PackList;
    using Reader = Orvane::NetEngine::FieldReader;

    void serve();
    void acceptFrom(int listener, bool gamePort);
    /// False when the connection must go.
    bool readFrom(Connection& connection);
    void deal(Connection& connection, const Orvane::NetEngine::CPack& pack);
    void answer(Connection& connection, std::uint16_t id, const std::vector<std::uint8_t>& body);
    void sendFrames(Connection& connection, PackList& packs);
    /// Sends what the client will take now; false when the connection must go.
    bool flush(Connection& connection);
    /// Sends the held-back answers whose moment has come.
    void sendLate(Connection& connection);
    /// Whether the connection must go, as it broke or overstayed.
    bool isDone(const Connection& connection) const;

    // Each reads its request and adds its answers (GameServerMessages.cpp, with `deal` and `answer`).
    static Orvane::NetEngine::CPack failure(std::uint32_t id, std::uint8_t code);
    void dealVerify(Reader& read, PackList& out);
    void dealLogIn(Connection& connection, Reader& read, PackList& out);
    /// The tail score that the log-in tells of a board.
    std::uint32_t tailOf(std::uint8_t board, std::uint32_t told) const;
    void dealBoard(Connection& connection, Reader& read, PackList& out);
    void dealDetails(Reader& read, PackList& out);
    void dealSave(Connection& connection, Reader& read, PackList& out);
    void dealTopPlayers(PackList& out);
    void dealControl(Reader& read, PackList& out);

    Options options_;
    Orvane::Tolm::ProtocolKeys keys_;
    Orvane::Tolm::CTolmNetPacking packer_;
    int verifyListener_ = -1;
    int gameListener_ = -1;
    std::uint16_t verifyPort_ = 0;
    std::uint16_t gamePort_ = 0;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> silent_ = false;
    std::atomic<bool> deafToHeartbeats_ = false;
    std::atomic<std::chrono::milliseconds> heartbeatDelay_{};
    std::atomic<std::size_t> accepted_ = 0;

    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::vector<Received> received_;
    std::map<std::string, std::uint32_t> userIds_;
    std::map<std::string, Orvane::Tolm::Msg::VerificationKey> keysGiven_;
    std::map<std::uint32_t, PlayerDetail> players_;
    std::set<std::uint32_t> blocked_;
    std::uint16_t boardVersion_ = 1;
    std::thread thread_;
};
