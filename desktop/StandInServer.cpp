#include "desktop/StandInServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

/// How often a wait looks whether the server is stopping.
constexpr int kSliceMilliseconds = 100;
constexpr std::size_t kReadRoom = 4096;

/// Set on the thread that runs a connection which is not to be served.
thread_local bool refusing = false;

/// A connection's bytes, each read and write waiting no later than the deadline, nor once the server stops.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(int socket, Clock::time_point deadline, std::size_t mostRead, const std::atomic<bool>& stopping)
        : socket_(socket), deadline_(deadline), unread_(mostRead), stopping_(stopping) {}

    bool is_readable() const override { return held_ > taken_ || waitFor(POLLIN); }
    bool is_writable() const override { return waitFor(POLLOUT); }

    ssize_t read(char* bytes, std::size_t size) override {
        if (taken_ == held_) {
            if (unread_ == 0 || !waitFor(POLLIN)) return -1;
            const ssize_t got = ::recv(socket_, room_, std::min(sizeof room_, unread_), MSG_DONTWAIT);
            if (got <= 0) return got;
            taken_ = 0;
            held_ = static_cast<std::size_t>(got);
            unread_ -= held_;
        }
        const std::size_t given = std::min(size, held_ - taken_);
        std::copy_n(room_ + taken_, given, bytes);
        taken_ += given;
        return static_cast<ssize_t>(given);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        std::size_t sent = 0;
        while (sent < size) {
            if (!waitFor(POLLOUT)) return -1;
            const ssize_t taken = ::send(socket_, bytes + sent, size - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (taken < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return -1;
            if (taken > 0) sent += static_cast<std::size_t>(taken);
        }
        return static_cast<ssize_t>(sent);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(::getsockname, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    bool waitFor(short event) const {
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
            if (left.count() <= 0 || stopping_) return false;
            pollfd watched{socket_, event, 0};
            const int ready =
                ::poll(&watched, 1, static_cast<int>(std::min<long long>(left.count(), kSliceMilliseconds)));
            if (ready > 0) return true;
            if (ready < 0 && errno != EINTR) return false;
        }
    }

    void addressOf(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        char text[INET_ADDRSTRLEN] = {};
        if (name(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sin_family != AF_INET ||
            !::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text))
            return;
        ip = text;
        port = ntohs(address.sin_port);
    }

    int socket_;
    Clock::time_point deadline_;
    /// What the connection may still send.
    std::size_t unread_;
    const std::atomic<bool>& stopping_;
    char room_[kReadRoom];
    std::size_t held_ = 0;
    std::size_t taken_ = 0;
};

/// Workers that take connections in the order of their arrival. A connection beyond the waiting room, and every one
/// still waiting when the pool shuts down, runs at once on the calling thread with `refusing` set.
class BoundedPool : public httplib::TaskQueue {
public:
    BoundedPool(std::size_t workers, std::size_t waiting) : room_(waiting) {
        for (std::size_t i = 0; i < std::max<std::size_t>(workers, 1); ++i) threads_.emplace_back([this] { work(); });
    }

    void enqueue(std::function<void()> job) override {
        {
            const std::scoped_lock lock(mutex_);
            if (!closed_ && jobs_.size() < room_) {
                jobs_.push_back(std::move(job));
                wake_.notify_one();
                return;
            }
        }
        refuse(job);
    }

    void shutdown() override {
        std::deque<std::function<void()>> left;
        {
            const std::scoped_lock lock(mutex_);
            closed_ = true;
            left.swap(jobs_);
            wake_.notify_all();
        }
        for (auto& job : left) refuse(job);
        for (std::thread& thread : threads_) thread.join();
    }

private:
    static void refuse(const std::function<void()>& job) {
        refusing = true;
        job();
        refusing = false;
    }

    void work() {
        for (;;) {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return closed_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            const std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
        }
    }

    std::size_t room_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool closed_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace

StandInServer::StandInServer(Limits limits) : limits_(limits) {
    new_task_queue = [this] { return new BoundedPool(limits_.workers, limits_.waiting); };
    set_keep_alive_max_count(1);
    set_tcp_nodelay(true);
    set_payload_max_length(limits_.largestBody);
    set_socket_options([this](socket_t socket) {
        httplib::default_socket_options(socket);
        listening_ = socket;
    });
}

int StandInServer::bindToAnyPort(const char* host) {
    const int port = bind_to_any_port(host);
    // The server's own queue holds five; beyond them a handshake is dropped and tried again only a second later.
    if (port > 0) ::listen(listening_, SOMAXCONN);
    return port;
}

void StandInServer::stopServing() {
    stopping_ = true;
    stop();
}

bool StandInServer::process_and_close_socket(socket_t socket) {
    bool served = false;
    if (refusing) {
        // Best effort, without waiting: the client learns that it was not served rather than seeing a bare close.
        constexpr std::string_view kBusy =
            "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        ::send(socket, kBusy.data(), kBusy.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    } else {
        DeadlineStream stream(socket, Clock::now() + limits_.deadline, limits_.largestHead + limits_.largestBody,
                              stopping_);
        bool closed = false;
        served = process_request(stream, true, closed, nullptr);
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return served;
}

}  // namespace desktop
