/*
 * A plain blocking client for loopback that sends raw bytes and reads until the other side closes.
 * A failed connection does not throw: send then returns false and readUntilClosed an empty string.
 */
#include "tests/support/LoopbackClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

LoopbackClient::LoopbackClient(std::uint16_t port, int receiveRoom)
    : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Set before connecting, because the receive window is agreed on with the connection.
    if (receiveRoom > 0) ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveRoom, sizeof receiveRoom);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = socket_ >= 0 && ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

LoopbackClient::~LoopbackClient() {
    if (socket_ >= 0) ::close(socket_);
}

// Repeats after partial sends: if 4 of 10 bytes are taken, the other 6 go next.
bool LoopbackClient::send(std::string_view bytes) {
    while (connected_ && !bytes.empty()) {
        const ssize_t taken = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (taken <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(taken));
    }
    return connected_;
}

// The patience covers the whole read, not each piece. What came so far is returned either way, and
// closed_ is set only by an end or an error, not by running out of time.
std::string LoopbackClient::readUntilClosed(std::chrono::milliseconds patience) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + patience;
    std::string reply;
    while (connected_ && !closed_) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd watched{socket_, POLLIN, 0};
        if (left <= 0 || ::poll(&watched, 1, static_cast<int>(left)) <= 0) break;
        char bytes[4096];
        const ssize_t got = ::recv(socket_, bytes, sizeof bytes, 0);
        if (got > 0)
            reply.append(bytes, static_cast<std::size_t>(got));
        else if (got == 0 || (errno != EINTR && errno != EAGAIN))
            closed_ = true;
    }
    return reply;
}
