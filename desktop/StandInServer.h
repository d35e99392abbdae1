#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>

namespace desktop {

/// A web server for the stand-ins that no client can hold up: it serves a few connections at once, each one request
/// within a deadline counted from when a worker takes it up, and answers 503 at once to those that find every worker
/// busy and the waiting room full. A client that trickles its request, says nothing or never reads the answer loses its
/// connection at the deadline, one that sends more than a request can hold loses it at once, and the others are served
/// meanwhile.
///
/// The handlers may run side by side; those that share state must take turns themselves.
class StandInServer : public httplib::Server {
public:
    struct Limits {
        std::size_t workers = 4;
        /// Accepted connections that wait for a worker: room for every request that the game sends at once.
        std::size_t waiting = 64;
        std::chrono::milliseconds deadline{5000};
        /// A larger body is refused from its head; the game's forms are far smaller.
        std::size_t largestBody = 1 << 20;
        /// What the request line and the header lines may take together; a connection that sends more in all is cut.
        std::size_t largestHead = 64 << 10;
    };

    StandInServer() : StandInServer(Limits()) {}
    explicit StandInServer(Limits limits);

    const Limits& limits() const { return limits_; }

    /// Like `bind_to_any_port`, with room for a burst of connections that have not been accepted yet.
    int bindToAnyPort(const char* host);
    /// Cuts the connections being served and stops listening; returns at once, the listening thread ends soon after.
    void stopServing();

private:
    bool process_and_close_socket(socket_t socket) override;

    Limits limits_;
    std::atomic<bool> stopping_ = false;
    socket_t listening_ = INVALID_SOCKET;
};

}  // namespace desktop
