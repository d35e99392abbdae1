/*
 * Runs a poll loop on one thread over two loopback listeners and the connections they bring. Each
 * round copies the sockets into a watch list, polls without the lock, then takes it to read
 * frames, pass their packs to deal, flush waiting bytes, close finished connections, send late
 * answers and accept new clients. The steering and looking calls come from other threads and share
 * that state under mutex_. The mutex is not recursive, so nothing the loop calls under the lock
 * may use a public method that locks.
 */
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
#include "tests/support/GameServerConnection.h"

using namespace Orvane::Tolm;
using namespace Orvane::Tolm::Msg;
using Orvane::NetEngine::CPack;
using Orvane::NetEngine::FieldReader;
using Orvane::NetEngine::FieldWriter;
using Orvane::NetEngine::INetPacking;

namespace {

// Bounds how late an idle loop notices the stop flag, a passed deadline or a late answer that has
// come due.
constexpr int kPollMilliseconds = 10;
constexpr std::size_t kFrameRoom = 8192;
/// What may wait for a client that does not read, a good many answers of the largest size.
constexpr std::size_t kMostOutgoing = 1 << 20;
using Clock = std::chrono::steady_clock;

// The port in the address stays 0, so the system picks a free one, and getsockname then reads back
// which it was.
int listenOnLoopback(std::uint16_t& port) {
    // Non-blocking, as a client may vanish between the poll and accept4, which would otherwise
    // stall the only serving thread.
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

}  // namespace

GameServerPeer::GameServerPeer() : GameServerPeer(Options()) {}

// The keys are read among the initialisers, so a lack of them throws before any socket is opened.
// The thread starts last, because serve uses both listeners at once.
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

// The thread has to be joined before the sockets are closed, as it may still be polling them;
// after the join nothing else serves the connections, so no lock is taken.
GameServerPeer::~GameServerPeer() {
    stopping_ = true;
    thread_.join();
    for (const auto& connection : connections_) ::close(connection->socket);
    ::close(verifyListener_);
    ::close(gameListener_);
}

// Only the verification port is set, since clients learn the game port from the verification.
void GameServerPeer::pointSettings() const {
    engine::bridge::setSetting("gameServerHost", kHost);
    engine::bridge::setSetting("gameServerPort", std::to_string(verifyPort_));
}

// Serving

void GameServerPeer::serve() {
    while (!stopping_) {
        std::vector<pollfd> watched = {{verifyListener_, POLLIN, 0}, {gameListener_, POLLIN, 0}};
        {
            // The lock covers the copying only, so that other threads need not wait out the poll.
            // The sockets stay open meanwhile, as this same thread is the one that closes them.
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
            // Hang-ups and errors count as readable too: the recv in readFrom then meets the end
            // or the error and the connection goes.
            if (found != watched.end() && (found->revents & ~POLLOUT) != 0 && !readFrom(*connection))
                connection->broken = true;
            if (found != watched.end() && (found->revents & POLLOUT) != 0 && !flush(*connection))
                connection->broken = true;
            if (!isDone(*connection)) return false;
            ::close(connection->socket);
            return true;
        });
        // A connection that breaks here is closed by the next round's sweep.
        for (const auto& connection : connections_) sendLate(*connection);
        // Accepting has to follow the sweep: accept4 may reuse a descriptor number just closed,
        // and the old watch list would then lend the newcomer its predecessor's events.
        if (watched[0].revents & POLLIN) acceptFrom(verifyListener_, false);
        if (watched[1].revents & POLLIN) acceptFrom(gameListener_, true);
    }
}

// The frame's time runs from its first bytes and is not renewed by later ones, so with a deadline
// of 5000 ms a client that trickles one byte a second goes after about five seconds, though it is
// never silent.
bool GameServerPeer::isDone(const Connection& connection) const {
    const Clock::time_point now = Clock::now();
    return connection.broken || now - connection.lastHeard > options_.silenceDeadline ||
           (!connection.buffer.empty() && now - connection.frameBegun > options_.frameDeadline);
}

// Takes one client a round from each listener; others wait in the backlog. When all places are
// taken the newcomer is closed at once and does not count as accepted.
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

// Takes at most 8192 bytes a round, then unpacks every whole frame that the buffer holds. With 50
// bytes buffered and a frame of 30, one frame is dealt with and 20 bytes stay for the next read.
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
        // A length of zero would erase nothing below and the loop would not advance.
        if (length == 0) return false;
        if (connection.buffer.size() < length) break;
        INetPacking::PackList packs;
        if (!packer_.Unpacking(0, connection.chunk, connection.buffer.data(), packs, nullptr)) return false;
        connection.buffer.erase(connection.buffer.begin(), connection.buffer.begin() + length);
        // The bytes left over belong to another frame, whose time starts anew.
        connection.frameBegun = connection.lastHeard;
        for (const CPack& pack : packs) {
            // Kept before the silence is looked at, so a silent peer still records what it was
            // sent.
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

// Packs as many frames as the list needs, relying on Packing to take out of it what it puts into
// each frame.
void GameServerPeer::sendFrames(Connection& connection, INetPacking::PackList& packs) {
    while (!packs.empty() && !connection.broken) {
        std::uint8_t frame[kFrameRoom];
        std::uint16_t length = 0;
        packer_.Packing(connection.chunk, packs, frame, kFrameRoom, length, nullptr);
        // A frame of nothing but its head took no pack, so the front one is dropped; otherwise the
        // loop would never end.
        if (length == CTolmNetPacking::kHeadLen) packs.pop_front();
        // The room may be filled exactly: 1,048,576 bytes pass, while 1,048,000 waiting and a
        // frame of 600 break the connection.
        connection.broken = connection.outgoing.size() + length > kMostOutgoing;
        if (!connection.broken) connection.outgoing.insert(connection.outgoing.end(), frame, frame + length);
    }
    if (!flush(connection)) connection.broken = true;
}

// Looks at the front only, so an answer due sooner waits behind one due later. All that are due go
// out together, in their order.
void GameServerPeer::sendLate(Connection& connection) {
    INetPacking::PackList due;
    while (!connection.lateAnswers.empty() && connection.lateAnswers.front().first <= Clock::now()) {
        due.push_back(std::move(connection.lateAnswers.front().second));
        connection.lateAnswers.pop_front();
    }
    if (!due.empty()) sendFrames(connection, due);
}

// A full socket is no failure: the rest stays in outgoing, and the loop watches for POLLOUT until
// it is gone. MSG_NOSIGNAL turns a write to a closed connection into an error instead of a signal
// that would end the process.
bool GameServerPeer::flush(Connection& connection) {
    while (!connection.outgoing.empty()) {
        const ssize_t taken =
            ::send(connection.socket, connection.outgoing.data(), connection.outgoing.size(), MSG_NOSIGNAL);
        if (taken < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        connection.outgoing.erase(connection.outgoing.begin(), connection.outgoing.begin() + taken);
    }
    return true;
}

// Steering and looking

void GameServerPeer::sendRaw(const std::vector<std::uint8_t>& bytes) {
    const std::scoped_lock lock(mutex_);
    if (connections_.empty()) return;
    // New connections are appended and the sweep keeps their order, so the last is the newest.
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

// Replaces any profile with the same id, and raises the board version even when nothing in it
// differs.
void GameServerPeer::storePlayer(const PlayerDetail& detail) {
    const std::scoped_lock lock(mutex_);
    players_[detail.playerId] = detail;
    ++boardVersion_;
}

void GameServerPeer::setTailScore(std::uint8_t board, std::uint32_t score) {
    const std::scoped_lock lock(mutex_);
    options_.tailScores[board] = score;
}

// Leaves an empty list behind, so each message is handed out once.
std::vector<GameServerPeer::Received> GameServerPeer::takeReceived() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(received_, {});
}

std::size_t GameServerPeer::connectionsOpen() const {
    const std::scoped_lock lock(mutex_);
    return connections_.size();
}

// Gives a copy, which stays valid when the serving thread changes the profile later.
std::optional<GameServerPeer::PlayerDetail> GameServerPeer::storedPlayer(std::uint32_t userId) const {
    const std::scoped_lock lock(mutex_);
    const auto found = players_.find(userId);
    return found == players_.end() ? std::nullopt : std::optional(found->second);
}

std::set<std::uint32_t> GameServerPeer::blockedPlayers() const {
    const std::scoped_lock lock(mutex_);
    return blocked_;
}
