#include "net/socket/ODSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

bool ODSocket::Create(int domain, int type, int protocol) {
    const int family = domain == kIPv4 ? AF_INET : domain;
    const int kind = type == kStream ? SOCK_STREAM : type;
    descriptor_ = ::socket(family, kind | SOCK_CLOEXEC, protocol);
    return descriptor_ >= 0;
}

bool ODSocket::DnsParse(const char* host, char* out) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host, nullptr, &hints, &found) != 0 || !found) return false;
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&address->sin_addr.s_addr);
    std::snprintf(out, INET_ADDRSTRLEN, "%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
    ::freeaddrinfo(found);
    return true;
}

bool ODSocket::Connect(const char* address, std::uint16_t port) {
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    if (::inet_pton(AF_INET, address, &target.sin_addr) != 1) {
        engine::logError("socket: {} is not an IPv4 address", engine::printable(address));
        return false;
    }
    const int flags = ::fcntl(descriptor_, F_GETFL, 0);
    if (flags < 0 || ::fcntl(descriptor_, F_SETFL, flags | O_NONBLOCK) < 0) return false;

    if (::connect(descriptor_, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0) return true;
    if (errno != EINPROGRESS) {
        const int error = errno;
        engine::logError("socket: connecting to port {} failed: {} ({})", port, std::strerror(error), error);
        return false;
    }
    pollfd writable{descriptor_, POLLOUT, 0};
    int ready = 0;
    do {
        ready = ::poll(&writable, 1, kConnectSeconds * 1000);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) {
        const int error = ready == 0 ? ETIMEDOUT : errno;
        engine::logError("socket: waiting for port {} failed: {} ({})", port, std::strerror(error), error);
        return false;
    }
    int pending = 0;
    socklen_t length = sizeof pending;
    if (::getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &pending, &length) < 0) pending = errno;
    if (pending == 0) return true;
    engine::logError("socket: the connection to port {} failed: {} ({})", port, std::strerror(pending), pending);
    return false;
}

int ODSocket::Send(const char* bytes, int len, int flags) {
    if (len < 1) return 0;
    int sent = 0;
    while (sent < len) {
        // A peer that has gone must not end the process with a broken-pipe signal.
        const ssize_t taken = ::send(descriptor_, bytes + sent, len - sent, flags | MSG_NOSIGNAL);
        if (taken <= 0) break;
        sent += static_cast<int>(taken);
    }
    return sent > 0 ? sent : -1;
}

int ODSocket::Recv(char* bytes, int len, int flags) { return static_cast<int>(::recv(descriptor_, bytes, len, flags)); }

void ODSocket::Close() {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
}

void ODSocket::Shutdown() {
    if (descriptor_ >= 0) ::shutdown(descriptor_, SHUT_RDWR);
}
