/*
 * Keeps one stream connection going on a thread of its own. connect opens the socket and starts
 * run, which in passes checks the heartbeat, packs and sends what waits in the send ring, and
 * reads frames whose packets go to the receive ring. The atomic state ties the threads together:
 * run waits for Running, works while it lasts and sets Idle as it ends. A stop, asked for or
 * forced, goes through markClosing. The socket, buffers and staging_ have no lock, so other
 * threads may touch them only while no socket thread runs.
 */
#include "net/SocketClient.h"

#include <cerrno>
#include <chrono>
#include <cstring>

#include "engine/core/Clock.h"

using Orvane::NetEngine::CPack;
using Orvane::Tolm::kFirstAppMsg;
using Orvane::Tolm::kHeartChkAsw;
using Orvane::Tolm::kLocalClose;

namespace {

constexpr auto kPassGap = std::chrono::milliseconds(15);
constexpr std::uint16_t kCloseRequestBody = 44;

bool isTransport(const CPack& pack) { return pack.GetProto() < kFirstAppMsg; }

}  // namespace

SocketClient::SocketClient() : sendRing_(std::make_unique<Ring>()), recvRing_(std::make_unique<Ring>()) {}

SocketClient::~SocketClient() {
    close();
    // close returns at once for a connection that already broke down, so its thread is still to be
    // collected here: destroying a joinable std::thread ends the program.
    joinThread();
    if (socket_) socket_->Close();
}

void SocketClient::joinThread() {
    if (thread_.joinable()) thread_.join();
}

// Must not run while an earlier socket thread still works, since it replaces the socket. Bad
// arguments or a socket that cannot be made leave the state as it was; only a failed Connect sets
// ConnectFailed.
bool SocketClient::connect(const std::string& host, std::uint16_t port, Packer packer) {
    if (port == 0 || host.empty() || !packer) return false;
    if (socket_) socket_->Close();
    socket_ = std::make_unique<ODSocket>();
    if (socket_->Init() != 0 || !socket_->Create(ODSocket::kIPv4, ODSocket::kStream, 0)) return false;

    // Room for the longest dotted IPv4 address, 15 characters and the zero. If the lookup fails,
    // the host text itself is tried as the address.
    char address[16] = {};
    const bool found = ODSocket::DnsParse(host.c_str(), address);
    setState(EState::Connecting);
    if (!socket_->Connect(found ? address : host.c_str(), port)) {
        setState(EState::ConnectFailed);
        return false;
    }

    packer_ = std::move(packer);
    packer_->InitConnectChunk(chunk_);
    // Publishes the fresh chunk's times before the state turns Running, so that heartbeatDue does
    // not reckon with those of the last connection.
    heartbeatAnswered();
    // An earlier socket thread has ended by now: it leaves the state at 0 as its last step.
    joinThread();
    thread_ = std::thread(&SocketClient::run, this);
    // Only now that the handle is stored may the engine thread see the connection running and wait for its end.
    setState(EState::Running);
    return true;
}

bool SocketClient::send(CPack& pack) {
    if (pack.GetDataLen() > kLargestBody) return false;
    return sendRing_->push(pack);
}

CPack SocketClient::recv() {
    CPack pack;
    recvRing_->pop(pack);
    return pack;
}

void SocketClient::close() {
    if (!isRunning()) return;
    CPack request(kCloseRequestBody);
    request.SetProto(kLocalClose);
    for (;;) {
        CPack copy(request);
        if (sendRing_->push(copy) || !isRunning()) break;
        std::this_thread::yield();
    }
    joinThread();
}

void SocketClient::reset() {
    // The thread must be gone before its socket and buffers are cleared. A loss not yet taken
    // survives the reset, so takeLoss can still report it.
    joinThread();
    if (socket_) socket_->Close();
    socket_.reset();
    received_.clear();
    sendLen_ = 0;
    staging_.clear();
    for (CPack pack; sendRing_->pop(pack);) pack = CPack();
    for (CPack pack; recvRing_->pop(pack);) pack = CPack();
    lastHeartChkReq_ = 0;
}

void SocketClient::markClosing(ECloseReason reason) {
    // Only the first caller finds Running, so the first reason stands and later ones are dropped.
    // Server, with value 1, is stored as 2, since 0 means no loss.
    EState running = EState::Running;
    if (state_.compare_exchange_strong(running, EState::WaitingClose, std::memory_order_acq_rel) &&
        reason != ECloseReason::Local)
        loss_.store(static_cast<std::uint8_t>(reason) + 1, std::memory_order_release);
}

std::optional<SocketClient::ECloseReason> SocketClient::takeLoss() {
    const std::uint8_t loss = loss_.exchange(0, std::memory_order_acq_rel);
    if (loss == 0) return std::nullopt;
    return static_cast<ECloseReason>(loss - 1);
}

void SocketClient::heartbeatAnswered() {
    lastHeartbeat_.store(chunk_.lastHeartChk, std::memory_order_release);
    heartbeatInterval_.store(packer_->GetHeartChkDur(), std::memory_order_release);
}

bool SocketClient::heartbeatDue() const {
    // Reckoned as the heartbeat rule reckons, in the low 32 bits of the seconds.
    const auto since =
        static_cast<std::uint32_t>(engine::clock::nowSeconds()) - lastHeartbeat_.load(std::memory_order_acquire);
    // The unsigned subtraction stays right when the low 32 bits wrap: from 4294967290 to 4 is 10
    // seconds. An answer exactly one interval old is not yet due.
    return isRunning() && since > heartbeatInterval_.load(std::memory_order_acquire);
}

void SocketClient::run() {
    // The connecting thread publishes the running state once it has stored this thread's handle.
    while (isConnecting()) std::this_thread::yield();
    while (isRunning()) {
        heartCheck();
        if (!staging_.empty() || !sendRing_->empty()) startSend();
        if (sendLen_ != 0) {
            const int sent = socket_->Send(reinterpret_cast<const char*>(sendBuffer_), sendLen_, 0);
            if (sent >= 1) onSend(static_cast<std::uint32_t>(sent));
        }
        // With a full buffer the room is 0 and Recv may return 0 as well, which must not pass for
        // the end of the stream.
        const std::uint16_t room = received_.roomLen();
        const int received = socket_->Recv(reinterpret_cast<char*>(received_.room()), room, 0);
        if (received >= 1) onRecv(static_cast<std::uint32_t>(received));
        // The end of the stream, or a connection broken: nothing more can come, and what is sent would be lost.
        const bool ended = room > 0 && received == 0;
        if (ended || (received < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            notifyShutDown(ECloseReason::Server);
        std::this_thread::sleep_for(kPassGap);
    }
    socket_->Shutdown();
    // Has to come last: from Idle on, another thread may replace the socket.
    setState(EState::Idle);
}

void SocketClient::heartCheck() {
    if (!isRunning()) return;
    if (!packer_->HeartChk(chunk_)) return markClosing(ECloseReason::HeartbeatLost);
    const std::int64_t now = engine::clock::nowSeconds();
    // A 0 means none asked yet, so the first goes out at once. With an interval of 30, one asked
    // at second 1000 is followed at 1031 at the earliest.
    if (lastHeartChkReq_ != 0 && now <= lastHeartChkReq_ + packer_->GetHeartChkDur()) return;
    lastHeartChkReq_ = now;
    heartbeatsAsked_.fetch_add(1, std::memory_order_relaxed);
    staging_.push_front(packer_->MakeHeartChkReqPack(chunk_, &cache_));
}

void SocketClient::startSend() {
    for (CPack pack; sendRing_->pop(pack);) {
        if (isTransport(pack)) {
            dealLocalSystemMsg(pack);
            cache_.Push(std::move(pack));
            return;
        }
        staging_.push_back(std::move(pack));
    }
    constexpr std::uint16_t kFrameHead = 8;
    // 8184 held bytes leave 8 and packing goes on; 8185 leave 7, and the staged packets wait until
    // onSend frees room.
    if (kBufferLen - sendLen_ < kFrameHead) return;
    std::uint16_t frameLen = 0;
    packer_->Packing(chunk_, staging_, sendBuffer_ + sendLen_, kBufferLen - sendLen_, frameLen, &cache_);
    sendLen_ += frameLen;
}

void SocketClient::onSend(std::uint32_t n) {
    if (n >= sendLen_) {
        sendLen_ = 0;
        return;
    }
    std::memmove(sendBuffer_, sendBuffer_ + n, sendLen_ - n);
    sendLen_ -= static_cast<std::uint16_t>(n);
}

void SocketClient::onRecv(std::uint32_t n) {
    const bool readable = received_.onRecv(n, *packer_, chunk_, cache_, [this](CPack& pack) {
        if (isTransport(pack)) {
            dealServerSystemMsg(pack);
            cache_.Push(std::move(pack));
        } else if (!recvRing_->push(pack)) {
            // A full receive ring does not hold up the socket: the packet goes to cache_ and does
            // not reach recv.
            cache_.Push(std::move(pack));
        }
    });
    if (!readable) notifyShutDown(ECloseReason::BadFrame);
}

void SocketClient::dealLocalSystemMsg(const CPack& pack) {
    if (pack.GetProto() == kLocalClose) markClosing(ECloseReason::Local);
}

void SocketClient::dealServerSystemMsg(const CPack& pack) {
    if (pack.GetProto() != kHeartChkAsw) return;
    packer_->DealHeartChkAswPack(chunk_, pack);
    heartbeatAnswered();
}

void SocketClient::notifyShutDown(ECloseReason reason) { markClosing(reason); }
