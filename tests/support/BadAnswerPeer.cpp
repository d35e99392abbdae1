/*
 * Serves HTTP answers on loopback that each break a rule or a sensible limit in one chosen way, to
 * try out a client. One thread accepts connections and gives each its own thread, which reads a
 * request head, sends the answer for the breach and closes the socket. Every wait looks at
 * stopping_ at short intervals, so the destructor can join all the threads. The counts of requests
 * and body bytes are shared by the connection threads.
 */
#include "tests/support/BadAnswerPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <string_view>

namespace {

// Bounds how long a wait can overlook stopping_; it also sets the send timeout.
constexpr int kPollMilliseconds = 20;
/// More of a request than this is not waited for: the peer is there to answer, whatever it is asked.
constexpr std::size_t kMostHead = 64 << 10;
constexpr std::size_t kBlock = 64 << 10;
constexpr auto kTrickleGap = std::chrono::milliseconds(50);

// Each line passed in must bring its own line end, because the one added here is the blank line
// that closes the head.
std::string head(std::string_view lines) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + std::string(lines) + "\r\n";
}

std::string lengthLine(std::size_t length) { return "Content-Length: " + std::to_string(length) + "\r\n"; }

/// Waits for something to read; false when the client is gone or the peer stops meanwhile.
bool readable(int socket, const std::atomic<bool>& stopping) {
    while (!stopping) {
        pollfd watched{socket, POLLIN, 0};
        // Zero means that the time ran out, so the loop looks at stopping_ again. A hang-up also
        // counts as ready; the recv that follows then reports the end.
        const int ready = ::poll(&watched, 1, kPollMilliseconds);
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
    return false;
}

}  // namespace

BadAnswerPeer::BadAnswerPeer(Breach breach, std::string body) : breach_(breach), body_(std::move(body)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays zero, so the system picks a free one and getsockname reads it back. Peers
    // running side by side thus do not clash.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, SOMAXCONN) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // A constructor that throws gets no destructor call, so the socket has to be closed here.
        if (listener_ >= 0) ::close(listener_);
        throw std::runtime_error("the bad-answer peer cannot listen on loopback");
    }
    address_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    // The thread starts last, when the socket and the address are ready for it.
    listening_ = std::thread([this] { listen(); });
}

BadAnswerPeer::~BadAnswerPeer() {
    // The order matters: the flag ends the waits, joining the listener makes sure that no
    // connection is added any more, and only then are the remaining ones joined.
    stopping_ = true;
    listening_.join();
    waitForAnswers();
    ::close(listener_);
}

void BadAnswerPeer::waitForAnswers() {
    std::vector<std::thread> answering;
    {
        const std::scoped_lock lock(mutex_);
        // The threads are taken out under the lock and joined without it, so listen() can go on
        // adding connections meanwhile. One that is added after the swap is not waited for by this
        // call.
        answering.swap(connections_);
    }
    for (std::thread& connection : answering) connection.join();
}

const char* BadAnswerPeer::nameOf(Breach breach) {
    // The names are found by the enum's value, so they must stay in the order of Breach.
    constexpr const char* kNames[] = {"CutHead",        "CutBody",       "LongerLength",   "ShorterLength", "HugeBody",
                                      "HugeUndeclared", "EndlessChunks", "TrickledChunks", "BadChunkSize",  "DeepJson"};
    return kNames[static_cast<std::size_t>(breach)];
}

void BadAnswerPeer::listen() {
    while (!stopping_) {
        if (!readable(listener_, stopping_)) continue;
        const int socket = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) continue;
        const std::scoped_lock lock(mutex_);
        connections_.emplace_back([this, socket] { serve(socket); });
    }
}

void BadAnswerPeer::serve(int socket) {
    // Each wait is short, so that a client which stops reading cannot hold the peer's stop.
    const timeval patience{0, kPollMilliseconds * 1000};
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);

    std::string request;
    // The blank line may arrive split over two reads, so the whole text so far is searched and not
    // just the last piece.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMostHead && readable(socket, stopping_)) {
        char bytes[4096];
        const ssize_t got = ::recv(socket, bytes, sizeof bytes, 0);
        if (got <= 0) break;
        request.append(bytes, static_cast<std::size_t>(got));
    }
    if (request.find("\r\n\r\n") != std::string::npos) {
        // Counted before the answer goes out, so a client that holds an answer finds its request
        // already counted. A head that never became complete is neither counted nor answered.
        ++requests_;
        answer(socket);
    }
    ::shutdown(socket, SHUT_WR);
    ::close(socket);
}

void BadAnswerPeer::answer(int socket) {
    std::size_t sent = 0;
    const std::string_view half = std::string_view(body_).substr(0, body_.size() / 2);
    // Reads and drops what the client sends until it closes or the peer stops, which keeps the
    // connection open without a further byte.
    const auto holdUntilGone = [&] {
        char bytes[4096];
        while (readable(socket, stopping_) && ::recv(socket, bytes, sizeof bytes, 0) > 0) {
        }
    };
    const auto sendForEver = [&](std::string_view piece, std::chrono::milliseconds gap) {
        while (sendAll(socket, piece, sent)) std::this_thread::sleep_for(gap);
    };

    switch (breach_) {
        case Breach::CutHead: sendAll(socket, "HTTP/1.1 200 OK\r\nContent-Le", sent, false); break;
        case Breach::CutBody:
            // The full length is declared but only half the body follows before the socket closes;
            // a body of 5 bytes would send 2.
            sendAll(socket, head(lengthLine(body_.size())), sent, false) && sendAll(socket, half, sent);
            break;
        case Breach::LongerLength:
            // The head promises 65536 bytes more than the body has, and the open connection leaves
            // the client waiting for them.
            if (sendAll(socket, head(lengthLine(body_.size() + kBlock)), sent, false) && sendAll(socket, body_, sent))
                holdUntilGone();
            break;
        case Breach::ShorterLength:
            sendAll(socket, head(lengthLine(half.size())), sent, false) && sendAll(socket, body_, sent);
            break;
        case Breach::HugeBody:
        case Breach::HugeUndeclared: {
            // Without a declared length only the closing of the connection marks the end, so the
            // client cannot know the size beforehand.
            const bool declared = breach_ == Breach::HugeBody;
            if (!sendAll(socket, head(declared ? lengthLine(kHugeBody) : "Connection: close\r\n"), sent, false)) break;
            // One block is sent again and again, so the peer never holds the huge body in memory;
            // the last piece is cut to what is left.
            const std::string block(kBlock, ' ');
            for (std::size_t left = kHugeBody;
                 left > 0 && sendAll(socket, {block.data(), std::min(left, kBlock)}, sent);)
                left -= std::min(left, kBlock);
            break;
        }
        case Breach::EndlessChunks:
            if (sendAll(socket, head("Transfer-Encoding: chunked\r\n"), sent, false))
                sendForEver("10000\r\n" + std::string(0x10000, ' ') + "\r\n", std::chrono::milliseconds(0));
            break;
        case Breach::TrickledChunks:
            if (sendAll(socket, head("Transfer-Encoding: chunked\r\n"), sent, false))
                sendForEver("1\r\n \r\n", kTrickleGap);
            break;
        case Breach::BadChunkSize:
            sendAll(socket, head("Transfer-Encoding: chunked\r\n"), sent, false) &&
                sendAll(socket, "zz\r\n" + body_ + "\r\n0\r\n\r\n", sent);
            break;
        case Breach::DeepJson: {
            // The length is true and the HTTP is in order; only the JSON, with its brackets never
            // closed, is at fault.
            const std::string nested = R"({"status":0,"data":)" + std::string(kDeepNesting, '[');
            sendAll(socket, head(lengthLine(nested.size())), sent, false) && sendAll(socket, nested, sent);
            break;
        }
    }
    std::size_t most = mostSent_;
    // Keeps the largest count over all connections. A failed exchange reloads most, so if another
    // thread has stored 30 meanwhile, a thread with 10 leaves it alone.
    while (sent > most && !mostSent_.compare_exchange_weak(most, sent)) {
    }
}

// Sends everything or answers false when the client is gone or the peer stops. Bytes taken before
// a failure still count towards bodySent, and head bytes are left out through isBody.
bool BadAnswerPeer::sendAll(int socket, std::string_view bytes, std::size_t& bodySent, bool isBody) {
    while (!bytes.empty()) {
        if (stopping_) return false;
        // MSG_NOSIGNAL turns a write to a closed connection into an error; the default SIGPIPE
        // would end the test process.
        const ssize_t taken = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // A send that timed out on a client which does not read comes back here, and the loop
        // checks stopping_ before trying again.
        if (taken < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
        if (taken <= 0) return false;
        if (isBody) bodySent += static_cast<std::size_t>(taken);
        bytes.remove_prefix(static_cast<std::size_t>(taken));
    }
    return true;
}
