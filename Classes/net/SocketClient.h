#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "net/socket/CycleQueue.h"
#include "net/socket/FrameReader.h"
#include "net/socket/NetPacking.h"
#include "net/socket/ODSocket.h"
#include "net/socket/Pack.h"

/// The connection to the leaderboard server, with a thread of its own that alone writes and reads the socket.
/// Packets cross between that thread and the engine thread only through the two rings.
class SocketClient {
public:
    enum class EState : std::uint8_t { Idle = 0, Connecting = 1, ConnectFailed = 2, Running = 3, WaitingClose = 4 };
    enum class ECloseReason : std::uint8_t { Local, Server, HeartbeatLost, BadFrame };
    using CPack = Orvane::NetEngine::CPack;
    using Packer = std::shared_ptr<const Orvane::NetEngine::INetPacking>;

    static constexpr std::uint16_t kRingCapacity = 1024;
    static constexpr std::uint16_t kBufferLen = 8192;
    /// The largest body that any frame can carry.
    static constexpr std::uint16_t kLargestBody = 8179;

    SocketClient();
    SocketClient(const SocketClient&) = delete;
    SocketClient& operator=(const SocketClient&) = delete;
    /// Closes a running connection first.
    ~SocketClient();

    // The connecting thread

    /// Opens the connection and starts the socket thread. May run on a thread other than the engine's.
    bool connect(const std::string& host, std::uint16_t port, Packer packer);

    // The engine thread

    /// Moves the packet into the send ring; false, and the packet stays, when the ring is full or the packet could
    /// never fit a frame.
    bool send(CPack& pack);
    /// The oldest received packet; an empty one when none waits.
    CPack recv();
    /// Asks the socket thread to stop and waits for it. Nothing unless running.
    void close();
    /// Drops the socket, the buffers and both rings. Only while no socket thread runs; the state stays.
    void reset();

    bool canConnect() const { return getState() == EState::Idle || getState() == EState::ConnectFailed; }
    bool isConnecting() const { return getState() == EState::Connecting; }
    bool isRunning() const { return getState() == EState::Running; }
    bool isWaitingClose() const { return getState() == EState::WaitingClose; }
    /// A received packet waits in the ring.
    bool hasReceived() const { return !recvRing_->empty(); }
    EState getState() const { return state_.load(std::memory_order_acquire); }
    void setState(EState state) { state_.store(state, std::memory_order_release); }
    /// The running connection has gone a heartbeat's interval without an answer: one is asked for or about to be.
    /// A game clock that runs ahead of the wall clock must wait for it here, or the server would seem dead.
    bool heartbeatDue() const;
    /// Grows with each heartbeat asked for.
    std::uint64_t heartbeatsAsked() const { return heartbeatsAsked_.load(std::memory_order_relaxed); }
    /// Why the last connection was lost, once; none after a close that the game asked for.
    std::optional<ECloseReason> takeLoss();

    // The socket thread

    void run();
    void heartCheck();
    void startSend();
    void onSend(std::uint32_t n);
    void onRecv(std::uint32_t n);
    void startRecv() {}  ///< The game never calls it.
    void dealLocalSystemMsg(const CPack& pack);
    void dealServerSystemMsg(const CPack& pack);
    void notifyShutDown(ECloseReason reason);

private:
    using Ring = Orvane::Algorithm::CCycleQueue_lf<CPack, kRingCapacity>;

    /// Moves a state of 3 to 4, keeping the reason of a loss for `takeLoss`.
    void markClosing(ECloseReason reason);
    void heartbeatAnswered();
    void joinThread();

    std::unique_ptr<ODSocket> socket_;
    std::unique_ptr<Ring> sendRing_;
    std::unique_ptr<Ring> recvRing_;
    Orvane::NetEngine::FrameReader received_;
    std::uint8_t sendBuffer_[kBufferLen]{};
    std::uint16_t sendLen_ = 0;
    std::atomic<EState> state_{EState::Idle};
    std::thread thread_;
    Packer packer_;
    Orvane::NetEngine::INetPacking::SConnectChunk chunk_;
    Orvane::NetEngine::CPackGarbage cache_;
    Orvane::NetEngine::INetPacking::PackList staging_;
    std::int64_t lastHeartChkReq_ = 0;
    /// The chunk's last heartbeat time and the packer's interval, for the engine thread.
    std::atomic<std::uint32_t> lastHeartbeat_ = 0;
    std::atomic<std::uint32_t> heartbeatInterval_ = 0;
    std::atomic<std::uint64_t> heartbeatsAsked_ = 0;
    /// The reason of a loss not yet taken, plus 1; 0 for none.
    std::atomic<std::uint8_t> loss_ = 0;
};
