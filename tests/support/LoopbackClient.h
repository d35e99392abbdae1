#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

/// A bare connection to a port of 127.0.0.1, for playing a client that misbehaves: it sends what it is told, when it
/// is told, and reads what comes back within a patience of its own.
class LoopbackClient {
public:
    /// A `receiveRoom` other than 0 keeps the kernel from holding much of what comes unread.
    explicit LoopbackClient(std::uint16_t port, int receiveRoom = 0);
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;
    ~LoopbackClient();

    bool connected() const { return connected_; }
    /// False when not all of it could go.
    bool send(std::string_view bytes);
    /// What arrives until the peer closes or `patience` runs out, whichever is first.
    std::string readUntilClosed(std::chrono::milliseconds patience);
    /// Whether the peer closed within `patience`; what it sent before is dropped.
    bool closedWithin(std::chrono::milliseconds patience) { return readUntilClosed(patience), closed_; }
    /// The first line of what arrived, without its line end.
    static std::string firstLine(const std::string& reply) { return reply.substr(0, reply.find('\r')); }

private:
    int socket_ = -1;
    bool connected_ = false;
    bool closed_ = false;
};
