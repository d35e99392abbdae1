#include "engine/io/HttpClient.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <list>
#include <memory>
#include <string_view>
#include <thread>

#include "engine/core/Scheduler.h"

namespace engine::http {
namespace {

/// Far above any answer or picture that a game fetches; a server that sends more is not followed, so that it cannot
/// fill the memory.
constexpr std::size_t kLargestBody = 8 << 20;

struct Timeouts {
    float connect = kDefaultConnectSeconds;
    float read = kDefaultReadSeconds;
} timeouts;

struct Body {
    std::string text;
    bool overflowed = false;
};

std::size_t appendToBody(char* data, std::size_t, std::size_t size, Body* body) {
    body->overflowed = body->text.size() + size > kLargestBody;
    if (body->overflowed) return 0;
    body->text.append(data, size);
    return size;
}

/// Whether the head of the last answer ended; a server may close in its middle, which curl takes for a whole answer.
std::size_t noteHeadLine(char* data, std::size_t, std::size_t size, bool* ended) {
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) *ended = false;
    if (line == "\r\n" || line == "\n") *ended = true;
    return size;
}

int isAbandoned(std::stop_token* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return stop->stop_requested();
}

/// A few redirects are followed, as a moved service needs; more are taken for a loop.
constexpr int kMostRedirects = 5;

/// Scheme, host and port, with the scheme's own port filled in; empty for an address that does not read.
std::string originOf(const std::string& url) {
    CURLU* parsed = curl_url();
    std::string origin;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
            char* piece = nullptr;
            if (curl_url_get(parsed, part, &piece, CURLU_DEFAULT_PORT) == CURLUE_OK)
                origin += fmt::format("{}|", piece);
            curl_free(piece);
        }
    }
    curl_url_cleanup(parsed);
    return origin;
}

/// Whether a redirect of this status asks for the same method and body again; the others go on as a plain GET.
bool repeatsTheRequest(long status) { return status == 307 || status == 308; }

HttpResponse perform(const HttpRequest& request, Timeouts limits, std::stop_token stop) {
    HttpResponse response{.tag = request.tag};
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    for (const std::string& line : request.headers) headers = curl_slist_append(headers, line.c_str());
    // Left to itself, curl would call even an empty body a form.
    if (request.body.empty() && request.headers.empty()) headers = curl_slist_append(headers, "Content-Type:");

    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    // Redirects are followed below, where it is known where a body would go.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::lround(limits.connect * 1000));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::lround(limits.read * 1000));
    // A declared length too large is refused from the head; an undeclared one once the body outgrows the limit.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kLargestBody));
    Body body;
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    bool headEnded = false;
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, noteHeadLine);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &headEnded);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, isAbandoned);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
    bool carriesBody = request.method == HttpRequest::Method::Post;
    if (carriesBody) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }

    const std::string origin = originOf(request.url);
    // The request's own headers may carry its signature, as its body may: another host or port is asked without them.
    curl_slist* elsewhereHeaders = curl_slist_append(nullptr, "Expect:");
    long status = 0;
    for (int redirects = 0;; ++redirects) {
        body = {};
        headEnded = false;
        status = 0;
        const CURLcode result = curl_easy_perform(curl);
        if (result == CURLE_OK && headEnded) {
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        } else if (result == CURLE_OK) {
            response.error = "the answer's head was cut off";
        } else if (result == CURLE_FILESIZE_EXCEEDED || body.overflowed) {
            response.error = fmt::format("the answer is larger than {} bytes", kLargestBody);
        } else {
            response.error = curl_easy_strerror(result);
        }
        char* location = nullptr;
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
        if (status / 100 != 3 || location == nullptr) break;

        const std::string next = location;
        carriesBody = carriesBody && repeatsTheRequest(status);
        if (redirects == kMostRedirects) {
            response.error = fmt::format("more than {} redirects", kMostRedirects);
        } else if (carriesBody && originOf(next) != origin) {
            response.error = "a redirect would send the request's body to another host or port";
        } else {
            if (!carriesBody) curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
            if (originOf(next) != origin) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, elsewhereHeaders);
            curl_easy_setopt(curl, CURLOPT_URL, next.c_str());
            continue;
        }
        status = 0;
        break;
    }
    if (status != 0) response.body = std::move(body.text);
    response.status = static_cast<int>(status);
    response.succeeded = status / 100 == 2;
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
    curl_slist_free_all(elsewhereHeaders);
    return response;
}

/// A request on its way. Only the engine thread touches its callback, which may hold nodes.
struct Transfer {
    std::function<void(const HttpResponse&)> callback;
    HttpResponse response;
    std::atomic<bool> done = false;
    std::jthread worker;
};

class Client {
public:
    Client() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    /// At exit the workers are abandoned; the callbacks are never released, as their captures may be gone already.
    ~Client() {
        for (Transfer& transfer : *transfers_) transfer.worker.request_stop();
        joinAll();
    }

    void send(HttpRequest request, std::function<void(const HttpResponse&)> callback) {
        Transfer& transfer = transfers_->emplace_back(std::move(callback));
        transfer.worker =
            std::jthread([this, &transfer, request = std::move(request), limits = timeouts](std::stop_token stop) {
                transfer.response = perform(request, limits, stop);
                transfer.done = true;
                scheduler::post([this] { deliverOldest(); });
            });
    }

    void joinAll() {
        for (Transfer& transfer : *transfers_) {
            if (transfer.worker.joinable()) transfer.worker.join();
        }
    }

private:
    /// Answers that wait together arrive in the order of their requests.
    void deliverOldest() {
        std::list<Transfer> taken;
        taken.splice(taken.end(), *transfers_,
                     std::ranges::find_if(*transfers_, [](Transfer& t) { return t.done.load(); }));
        if (taken.front().callback) taken.front().callback(taken.front().response);
    }

    std::list<Transfer>* transfers_ = new std::list<Transfer>;
};

Client& client() {
    static Client instance;
    return instance;
}

}  // namespace

void send(HttpRequest request, std::function<void(const HttpResponse&)> callback) {
    client().send(std::move(request), std::move(callback));
}

void setConnectTimeout(float seconds) { timeouts.connect = seconds; }
void setReadTimeout(float seconds) { timeouts.read = seconds; }
void waitUntilIdle() { client().joinAll(); }

}  // namespace engine::http
