#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/BadAnswerPeer.h"

namespace httplib {
class Server;
}

/// A loopback server that takes the place of every web service, records what it is asked and answers as told.
class WebPeer {
public:
    struct Request {
        std::string method;
        std::string target;  ///< path and query
        std::string contentType;
        std::string authorization;
        std::string body;
        bool operator==(const Request&) const = default;
    };
    struct Answer {
        std::string body;
        int status = 200;
        int delayMilliseconds = 0;
        /// Sent as the answer's "Location", as a redirect's.
        std::string location;
    };

    WebPeer();
    ~WebPeer();

    /// For the path, or for every path without an answer of its own. Until told, the peer answers 404.
    void answer(const std::string& path, Answer answer);
    void answerAll(Answer answer) { this->answer({}, std::move(answer)); }
    /// From now on connections are refused.
    void stop();
    /// From now on every service is a peer that answers each request with this breach of the protocol, whatever it
    /// was told; the requests that reach it are not recorded.
    void breakProtocol(BadAnswerPeer::Breach breach, std::string soundBody);
    /// The requests answered with a breach; none while the protocol is kept.
    std::optional<std::size_t> brokenAnswers() const;

    /// What has arrived since the last call, ordered by target.
    std::vector<Request> takeRequests();
    const std::string& address() const { return address_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread listener_;
    std::string address_;
    std::unique_ptr<BadAnswerPeer> breaking_;

    std::mutex mutex_;
    std::map<std::string, Answer> answers_{{"", {.status = 404}}};
    std::vector<Request> requests_;
};

std::ostream& operator<<(std::ostream& out, const WebPeer::Request& request);
