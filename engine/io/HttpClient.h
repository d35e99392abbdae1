#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    /// Whole lines, "Name: value".
    std::vector<std::string> headers;
    std::string body;
    std::string tag;
};

struct HttpResponse {
    /// An answer arrived and its status is 2xx.
    bool succeeded = false;
    /// 0 when no answer arrived.
    int status = 0;
    /// Empty unless a whole answer arrived.
    std::string body;
    /// Why no whole answer arrived: the transfer's failure, a time-out, or a body larger than the client takes.
    std::string error;
    std::string tag;
};

/// Speaks http and https, with verified certificates, on worker threads. A transfer ends at the read time-out however
/// much is still coming.
namespace http {
/// `callback` runs exactly once, on the engine thread, and never inside this call.
void send(HttpRequest request, std::function<void(const HttpResponse&)> callback);
/// Until a caller sets its own.
constexpr float kDefaultConnectSeconds = 30, kDefaultReadSeconds = 60;
/// For all requests sent from now on.
void setConnectTimeout(float seconds);
void setReadTimeout(float seconds);
/// Blocks until every answer waits for the next frame; keeps play on a virtual clock repeatable.
void waitUntilIdle();
}  // namespace http

}  // namespace engine
