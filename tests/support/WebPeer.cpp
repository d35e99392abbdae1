/*
 * Serves HTTP on a loopback port from a thread of its own and points the setting of each web
 * service at it. The server's handler and the test meet in the answers and the recorded requests,
 * which one mutex guards. The constructor returns once the server runs, so a test can ask at once.
 */
#include "tests/support/WebPeer.h"

#include <httplib.h>

#include <algorithm>

#include "engine/io/Bridge.h"
#include "net/web/WebRequest.h"

WebPeer::WebPeer() : server_(std::make_unique<httplib::Server>()) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        // Placed after its equals, so requests for one target keep the order they arrived in,
        // while those for different targets compare the same whichever came first.
        requests_.insert(std::ranges::upper_bound(requests_, request.target, {}, &Request::target),
                         {request.method, request.target, request.get_header_value("Content-Type"),
                          request.get_header_value("Authorization"), request.body});
        // Copied, so that the lock need not outlast the choice. The "" entry is there from the
        // start, so `at` finds one for every path.
        const Answer answer = answers_.at(answers_.contains(request.path) ? request.path : "");
        lock.unlock();

        // Slept without the lock, or one delayed answer would hold up the others.
        std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMilliseconds));
        response.status = answer.status;
        response.body = answer.body;
        if (!answer.location.empty()) response.set_header("Location", answer.location);
    };
    server_->Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    address_ = "http://127.0.0.1:" + std::to_string(server_->bind_to_any_port("127.0.0.1")) + "/";
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();

    for (const web::Service service : web::kServices) engine::bridge::setSetting(service.setting, address_);
}

WebPeer::~WebPeer() { stop(); }

void WebPeer::stop() {
    server_->stop();
    // The destructor stops again after a test's own stop, when there is no thread left to join.
    if (listener_.joinable()) listener_.join();
}

void WebPeer::breakProtocol(BadAnswerPeer::Breach breach, std::string soundBody) {
    breaking_ = std::make_unique<BadAnswerPeer>(breach, std::move(soundBody));
    for (const web::Service service : web::kServices) engine::bridge::setSetting(service.setting, breaking_->address());
}

std::optional<std::size_t> WebPeer::brokenAnswers() const {
    return breaking_ ? std::optional(breaking_->requests()) : std::nullopt;
}

void WebPeer::answer(const std::string& path, Answer answer) {
    const std::scoped_lock lock(mutex_);
    answers_[path] = std::move(answer);
}

std::vector<WebPeer::Request> WebPeer::takeRequests() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(requests_, {});
}

std::ostream& operator<<(std::ostream& out, const WebPeer::Request& request) {
    return out << request.method << ' ' << request.target << " [" << request.contentType << "] ["
               << request.authorization << "] " << request.body;
}
