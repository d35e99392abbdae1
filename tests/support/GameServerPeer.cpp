#include "tests/support/GameServerPeer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <stdexcept>

#include "engine/io/Bridge.h"

using namespace Orvane::Tolm;
using namespace Orvane::Tolm::Msg;
using Orvane::NetEngine::CPack;
using Orvane::NetEngine::FieldReader;
using Orvane::NetEngine::FieldWriter;
using Orvane::NetEngine::INetPacking;

namespace {

constexpr int kPollMilliseconds = 10;
constexpr std::size_t kFrameRoom = 8192;
constexpr std::uint16_t kLargeBody = 8000;
constexpr std::uint32_t kFirstUserId = 1001;
constexpr std::size_t kRecordsPerMessage = 32;
constexpr std::size_t kMostRowsPerMessage = 200;
constexpr std::uint8_t kBlockCommand = 1;
/// The codes of a failed request: the player has not logged in, or may not.
constexpr std::uint8_t kNotLoggedIn = 0;
constexpr std::uint8_t kRefused = 1;
/// What may wait for a client that does not read, a good many answers of the largest size.
constexpr std::size_t kMostOutgoing = 1 << 20;
using Clock = std::chrono::steady_clock;

int listenOnLoopback(std::uint16_t& port) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener, 8) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (listener >= 0) ::close(listener);
        throw std::runtime_error("cannot open a loopback port for the game server");
    }
    port = ntohs(address.sin_port);
    return listener;
}

/// Its score on a board of the server, if the board is one.
std::optional<std::uint32_t> scoreOn(std::uint16_t board, const PlayerDetail& detail) {
    constexpr std::uint16_t kDreamFloorSpan = 200;
    switch (board) {
        case kHeroLevelBoard: return detail.characterLevel;
        case kEquipmentBoard: return detail.equipmentPoint;
        case kAchievementBoard: return detail.achievementPoint;
        case kGoldBoard: return detail.wealth;
        case kDreamScoreBoard: return detail.maxDreamScore;
        case kDreamFloorBoard: return detail.dreamFloorCode % kDreamFloorSpan;
        case kDreamNightmareFloorBoard: return detail.dreamFloorCode / kDreamFloorSpan;
        default: return std::nullopt;
    }
}

CPack message(std::uint16_t id, const std::function<bool(FieldWriter&)>& write) {
    CPack pack(kLargeBody);
    FieldWriter writer(pack);
    write(writer);
    pack.SetProto(id);
    return pack;
}

}  // namespace

struct GameServerPeer::Connection {
    int socket = -1;
    bool gamePort = false;
    INetPacking::SConnectChunk chunk;
    std::vector<std::uint8_t> buffer;
    std::vector<std::uint8_t> outgoing;
    std::uint32_t userId = 0;
    bool broken = false;
    Clock::time_point lastHeard = Clock::now();
    /// When the unfinished frame at the start of `buffer` began to arrive.
    Clock::time_point frameBegun;
};

GameServerPeer::GameServerPeer() : GameServerPeer(Options()) {}

GameServerPeer::GameServerPeer(Options options)
    : options_(std::move(options)),
      keys_([] {
          const std::optional<ProtocolKeys> keys = ProtocolKeys::fromSettings();
          if (!keys) throw std::runtime_error("the game server's masks and key are not among the settings");
          return *keys;
      }()),
      packer_(keys_) {
    verifyListener_ = listenOnLoopback(verifyPort_);
    gameListener_ = listenOnLoopback(gamePort_);
    thread_ = std::thread([this] { serve(); });
}

GameServerPeer::~GameServerPeer() {
    stopping_ = true;
    thread_.join();
    for (const auto& connection : connections_) ::close(connection->socket);
    ::close(verifyListener_);
    ::close(gameListener_);
}

void GameServerPeer::pointSettings() const {
    engine::bridge::setSetting("gameServerHost", kHost);
    engine::bridge::setSetting("gameServerPort", std::to_string(verifyPort_));
}

// Serving

void GameServerPeer::serve() {
    while (!stopping_) {
        std::vector<pollfd> watched = {{verifyListener_, POLLIN, 0}, {gameListener_, POLLIN, 0}};
        {
            const std::scoped_lock lock(mutex_);
            for (const auto& connection : connections_) {
                const short events = connection->outgoing.empty() ? POLLIN : POLLIN | POLLOUT;
                watched.push_back({connection->socket, events, 0});
            }
        }
        ::poll(watched.data(), watched.size(), kPollMilliseconds);

        const std::scoped_lock lock(mutex_);
        // Sweeping first leaves the newest connections, those the watch list does not have yet, unswept.
        std::erase_if(connections_, [&](const std::unique_ptr<Connection>& connection) {
            const auto found = std::ranges::find(watched, connection->socket, &pollfd::fd);
            if (found != watched.end() && (found->revents & ~POLLOUT) != 0 && !readFrom(*connection))
                connection->broken = true;
            if (found != watched.end() && (found->revents & POLLOUT) != 0 && !flush(*connection))
                connection->broken = true;
            if (!isDone(*connection)) return false;
            ::close(connection->socket);
            return true;
        });
        if (watched[0].revents & POLLIN) acceptFrom(verifyListener_, false);
        if (watched[1].revents & POLLIN) acceptFrom(gameListener_, true);
    }
}

bool GameServerPeer::isDone(const Connection& connection) const {
    const Clock::time_point now = Clock::now();
    return connection.broken || now - connection.lastHeard > options_.silenceDeadline ||
           (!connection.buffer.empty() && now - connection.frameBegun > options_.frameDeadline);
}

void GameServerPeer::acceptFrom(int listener, bool gamePort) {
    const int socket = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (socket < 0) return;
    if (connections_.size() >= options_.mostConnections) {
        ::close(socket);
        return;
    }
    auto connection = std::make_unique<Connection>();
    connection->socket = socket;
    connection->gamePort = gamePort;
    packer_.InitConnectChunk(connection->chunk);
    connections_.push_back(std::move(connection));
    ++accepted_;
}

bool GameServerPeer::readFrom(Connection& connection) {
    std::uint8_t bytes[kFrameRoom];
    const ssize_t got = ::recv(connection.socket, bytes, sizeof bytes, 0);
    if (got == 0) return false;
    if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    connection.lastHeard = Clock::now();
    if (connection.buffer.empty()) connection.frameBegun = connection.lastHeard;
    connection.buffer.insert(connection.buffer.end(), bytes, bytes + got);

    while (connection.buffer.size() >= CTolmNetPacking::kHeadLen) {
        const std::uint16_t length = packer_.CalcNetPackLen(connection.buffer.data(), connection.chunk);
        if (length == 0) return false;
        if (connection.buffer.size() < length) break;
        INetPacking::PackList packs;
        if (!packer_.Unpacking(0, connection.chunk, connection.buffer.data(), packs, nullptr)) return false;
        connection.buffer.erase(connection.buffer.begin(), connection.buffer.begin() + length);
        connection.frameBegun = connection.lastHeard;
        for (const CPack& pack : packs) {
            if (options_.keepReceived) {
                received_.push_back({static_cast<std::uint16_t>(pack.GetProto()),
                                     {pack.GetDataPtr(), pack.GetDataPtr() + pack.GetDataLen()},
                                     connection.gamePort});
            }
            if (!silent_) deal(connection, pack);
        }
    }
    return true;
}

void GameServerPeer::sendFrames(Connection& connection, INetPacking::PackList& packs) {
    while (!packs.empty() && !connection.broken) {
        std::uint8_t frame[kFrameRoom];
        std::uint16_t length = 0;
        packer_.Packing(connection.chunk, packs, frame, kFrameRoom, length, nullptr);
        if (length == CTolmNetPacking::kHeadLen) packs.pop_front();
        connection.broken = connection.outgoing.size() + length > kMostOutgoing;
        if (!connection.broken) connection.outgoing.insert(connection.outgoing.end(), frame, frame + length);
    }
    if (!flush(connection)) connection.broken = true;
}

bool GameServerPeer::flush(Connection& connection) {
    while (!connection.outgoing.empty()) {
        const ssize_t taken =
            ::send(connection.socket, connection.outgoing.data(), connection.outgoing.size(), MSG_NOSIGNAL);
        if (taken < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        connection.outgoing.erase(connection.outgoing.begin(), connection.outgoing.begin() + taken);
    }
    return true;
}

void GameServerPeer::answer(Connection& connection, std::uint16_t id, const std::vector<std::uint8_t>& body) {
    INetPacking::PackList packs;
    packs.push_back(message(id, [&](FieldWriter& writer) {
        return writer.raw(body.data(), static_cast<std::uint16_t>(body.size())).ok();
    }));
    sendFrames(connection, packs);
}

// The messages

void GameServerPeer::deal(Connection& connection, const CPack& pack) {
    const std::uint32_t id = pack.GetProto();
    INetPacking::PackList out;
    if (id >= kGetLeaderboard && id <= kDeleteCurrentPlayer && connection.userId == 0) {
        out.push_back(failure(id, kNotLoggedIn));
        return sendFrames(connection, out);
    }
    FieldReader read(pack);
    switch (id) {
        case kHeartChkReq:
            if (!deafToHeartbeats_) out.push_back(packer_.MakeHeartChkAswPack(connection.chunk, pack, false, nullptr));
            break;
        case kVerify: dealVerify(read, out); break;
        case kLogIn: dealLogIn(connection, read, out); break;
        case kGetLeaderboard: dealBoard(connection, read, out); break;
        case kGetPlayerDetail: dealDetails(read, out); break;
        case kSaveCurrentPlayer: dealSave(connection, read, out); break;
        case kGetTopPlayers: dealTopPlayers(out); break;
        case kDeleteCurrentPlayer:
            if (players_.erase(connection.userId) > 0) ++boardVersion_;
            break;
        case kControl: dealControl(read, out); break;
        default: break;
    }
    sendFrames(connection, out);
}

CPack GameServerPeer::failure(std::uint32_t id, std::uint8_t code) {
    return message(kReqFailed, [&](FieldWriter& w) { return w.u32(id).byte(code).ok(); });
}

void GameServerPeer::dealVerify(FieldReader& read, INetPacking::PackList& out) {
    std::string account;
    std::uint16_t clientType = 0;
    if (!read.text(account, PlayerDetail::kTextCap).u16(clientType).ok()) return;
    VerificationKey key{};
    const std::size_t seed = std::hash<std::string>()(account) + keysGiven_.size();
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(seed >> (i % 8 * 8) ^ i);
    key[0] |= 1;
    keysGiven_[account] = key;
    out.push_back(message(kVerifyResult, [&](FieldWriter& w) {
        return w.text(kHost).raw(key.data(), key.size()).byte(options_.refuse).u16(gamePort_).ok();
    }));
}

void GameServerPeer::dealLogIn(Connection& connection, FieldReader& read, INetPacking::PackList& out) {
    std::string account;
    std::uint16_t clientType = 0;
    std::uint32_t userId = 0;
    VerificationKey key{};
    if (!read.text(account, PlayerDetail::kTextCap).u16(clientType).u32(userId).raw(key.data(), key.size()).ok())
        return;
    const auto given = keysGiven_.find(account);
    if (options_.refuse || given == keysGiven_.end() || given->second != key)
        return out.push_back(failure(kLogIn, kRefused));
    const auto [entry, added] = userIds_.try_emplace(account, kFirstUserId + userIds_.size());
    connection.userId = entry->second;
    out.push_back(message(kLogInResult, [&](FieldWriter& w) {
        w.u32(connection.userId).byte(blocked_.contains(connection.userId) ? 1 : 0);
        w.byte(static_cast<std::uint8_t>(options_.tailScores.size()));
        for (const auto [board, score] : options_.tailScores) w.u16(board).u32(score);
        return w.ok();
    }));
}

void GameServerPeer::dealDetails(FieldReader& read, INetPacking::PackList& out) {
    std::uint8_t count = 0;
    std::uint32_t ids[CS_GetPlayerDetail::kCapacity] = {};
    read.byte(count);
    for (std::uint32_t& id : ids) read.u32(id);
    std::vector<const PlayerDetail*> found;
    for (std::size_t i = 0; i < std::min<std::size_t>(count, std::size(ids)); ++i) {
        if (const auto player = players_.find(ids[i]); player != players_.end()) found.push_back(&player->second);
    }
    out.push_back(message(kPlayerDetails, [&](FieldWriter& w) {
        w.byte(static_cast<std::uint8_t>(found.size()));
        for (const PlayerDetail* detail : found) w.record(*detail);
        return w.ok();
    }));
}

void GameServerPeer::dealSave(Connection& connection, FieldReader& read, INetPacking::PackList& out) {
    std::string account;
    std::uint16_t clientType = 0;
    PlayerDetail detail;
    if (!read.text(account, PlayerDetail::kTextCap).u16(clientType).record(detail).ok()) return;
    detail.playerId = connection.userId;
    players_[connection.userId] = detail;
    ++boardVersion_;
    out.push_back(message(kSaveResult, [&](FieldWriter& w) { return w.u16(0).u32(connection.userId).ok(); }));
}

void GameServerPeer::dealTopPlayers(INetPacking::PackList& out) {
    std::vector<const PlayerDetail*> best;
    for (const auto& [id, detail] : players_) best.push_back(&detail);
    std::ranges::sort(best, [](const PlayerDetail* one, const PlayerDetail* other) {
        return std::pair(one->characterLevel, other->playerId) > std::pair(other->characterLevel, one->playerId);
    });
    for (std::size_t first = 0; first < best.size(); first += kRecordsPerMessage) {
        const std::size_t count = std::min(kRecordsPerMessage, best.size() - first);
        out.push_back(message(kTopPlayers, [&](FieldWriter& w) {
            w.byte(static_cast<std::uint8_t>(count));
            for (std::size_t i = first; i < first + count; ++i) w.record(*best[i]);
            return w.ok();
        }));
    }
    out.push_back(message(kTopPlayersEnd, [](FieldWriter&) { return true; }));
}

void GameServerPeer::dealControl(FieldReader& read, INetPacking::PackList& out) {
    std::uint8_t command = 0;
    std::uint32_t userId = 0;
    std::string nickName, password;
    std::uint16_t count = 0;
    read.byte(command).text(nickName, PlayerDetail::kTextCap).u32(userId).text(password, PlayerDetail::kTextCap);
    read.u16(count);
    std::vector<std::uint32_t> ids(count);
    for (std::uint32_t& id : ids) read.u32(id);
    const bool allowed = read.ok() && !options_.gameMasterPassword.empty() && password == options_.gameMasterPassword &&
                         command == kBlockCommand;
    if (allowed) blocked_.insert(ids.begin(), ids.end());
    const std::string text = allowed ? "Blocked " + std::to_string(ids.size()) + " players" : "Refused";
    out.push_back(message(kControlResult, [&](FieldWriter& w) { return w.text(text).ok(); }));
}

void GameServerPeer::dealBoard(Connection& connection, FieldReader& read, INetPacking::PackList& out) {
    std::uint32_t userId = 0, version = 0;
    std::uint16_t clientType = 0, board = 0;
    if (!read.u32(userId).u16(clientType).u16(board).u32(version).ok()) return;

    std::vector<PlayerOnBoard> rows;
    for (const auto& [id, detail] : players_) {
        if (const std::optional<std::uint32_t> score = scoreOn(board, detail))
            rows.push_back({id, detail.nickName, detail.iconURL, *score});
    }
    std::ranges::sort(rows, [](const PlayerOnBoard& one, const PlayerOnBoard& other) {
        return std::pair(one.score, other.playerId) > std::pair(other.score, one.playerId);
    });
    const auto own = std::ranges::find(rows, connection.userId, &PlayerOnBoard::playerId);
    const auto ownRank = static_cast<std::uint16_t>(own == rows.end() ? 0 : own - rows.begin() + 1);
    const bool unchanged = version == boardVersion_;
    out.push_back(message(kLeaderboardHead, [&](FieldWriter& w) {
        const std::uint16_t count = unchanged ? SC_GetLeaderboardHead::kUnchanged : rows.size();
        return w.u16(board).u16(ownRank).u16(count).u16(boardVersion_).ok();
    }));
    const std::size_t perMessage = std::clamp<std::size_t>(options_.rowsPerMessage, 1, kMostRowsPerMessage);
    for (std::size_t first = 0; !unchanged && first < rows.size(); first += perMessage) {
        const std::size_t count = std::min(perMessage, rows.size() - first);
        out.push_back(message(kLeaderboardRows, [&](FieldWriter& w) {
            w.u16(board).byte(static_cast<std::uint8_t>(count));
            for (std::size_t i = first; i < first + count; ++i)
                w.u32(rows[i].playerId).text(rows[i].nickName).text(rows[i].iconURL).u32(rows[i].score);
            return w.ok();
        }));
    }
}

// Steering and looking

void GameServerPeer::sendRaw(const std::vector<std::uint8_t>& bytes) {
    const std::scoped_lock lock(mutex_);
    if (connections_.empty()) return;
    Connection& newest = *connections_.back();
    newest.broken = newest.broken || newest.outgoing.size() + bytes.size() > kMostOutgoing;
    if (newest.broken) return;
    newest.outgoing.insert(newest.outgoing.end(), bytes.begin(), bytes.end());
    if (!flush(newest)) newest.broken = true;
}

void GameServerPeer::sendMessage(std::uint16_t id, const std::vector<std::uint8_t>& body) {
    const std::scoped_lock lock(mutex_);
    if (!connections_.empty()) answer(*connections_.back(), id, body);
}

void GameServerPeer::storePlayer(const PlayerDetail& detail) {
    const std::scoped_lock lock(mutex_);
    players_[detail.playerId] = detail;
    ++boardVersion_;
}

void GameServerPeer::setTailScore(std::uint8_t board, std::uint32_t score) {
    const std::scoped_lock lock(mutex_);
    options_.tailScores[board] = score;
}

std::vector<GameServerPeer::Received> GameServerPeer::takeReceived() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(received_, {});
}

std::size_t GameServerPeer::connectionsOpen() const {
    const std::scoped_lock lock(mutex_);
    return connections_.size();
}

std::optional<GameServerPeer::PlayerDetail> GameServerPeer::storedPlayer(std::uint32_t userId) const {
    const std::scoped_lock lock(mutex_);
    const auto found = players_.find(userId);
    return found == players_.end() ? std::nullopt : std::optional(found->second);
}

std::set<std::uint32_t> GameServerPeer::blockedPlayers() const {
    const std::scoped_lock lock(mutex_);
    return blocked_;
}
