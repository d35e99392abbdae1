#pragma once

#include <cstdint>

/// A thin wrapper of one socket descriptor of the system. It never closes the descriptor by itself.
class ODSocket {
public:
    static constexpr int kIPv4 = 2;
    static constexpr int kStream = 1;
    static constexpr int kConnectSeconds = 7;

    explicit ODSocket(int descriptor = -1) : descriptor_(descriptor) {}

    int Init() { return 0; }
    bool Create(int domain, int type, int protocol);
    /// Writes the first IPv4 address of `host` as "%u.%u.%u.%u" into `out`, which holds 16 bytes.
    static bool DnsParse(const char* host, char* out);
    /// Non-blocking from here on; waits at most `kConnectSeconds` for the connection.
    bool Connect(const char* address, std::uint16_t port);
    /// What the socket took: the number of bytes, or -1 when nothing.
    int Send(const char* bytes, int len, int flags);
    int Recv(char* bytes, int len, int flags);
    void Close();
    void Shutdown();
    int descriptor() const { return descriptor_; }  ///< The game never calls it.

private:
    int descriptor_;
};
