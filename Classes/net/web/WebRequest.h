#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/HttpClient.h"
#include "foundation/Json.h"

/// The pattern that every request to the maker's and the publisher's services follows.
namespace web {

/// A service is reached through the base address in the host setting of this name.
struct Service {
    const char* setting;
};

inline constexpr Service kTimeService{"timeServiceUrl"};
inline constexpr Service kSwitchService{"switchServiceUrl"};
inline constexpr Service kManageService{"manageServiceUrl"};
inline constexpr Service kFunctionService{"functionServiceUrl"};
inline constexpr Service kPublisherDownloads{"publisherDownloadUrl"};
inline constexpr Service kPublisherAccountService{"publisherAccountServiceUrl"};
inline constexpr Service kPublisherLogService{"publisherLogServiceUrl"};
inline constexpr Service kGiftCodeService{"giftCodeServiceUrl"};
inline constexpr Service kServices[] = {kTimeService,         kSwitchService,      kManageService,
                                        kFunctionService,     kPublisherDownloads, kPublisherAccountService,
                                        kPublisherLogService, kGiftCodeService};

inline constexpr char kJsonContentType[] = "Content-Type: application/json; charset=utf-8";
inline constexpr float kConnectSeconds = 10;
inline constexpr float kPatientConnectSeconds = 30;

/// Whether the player's input is held until the answer arrives.
enum class Screen { Free, Locked };

struct Request {
    Service service;
    std::string path;
    std::optional<std::string> body;  ///< a POST when present, even if empty; else a GET
    std::vector<std::string> headers;
    /// None keeps the time-out that the shared client was last given.
    std::optional<float> connectSeconds = kConnectSeconds;
    Screen screen = Screen::Free;
};

using Response = engine::HttpResponse;

/// `onAnswer` runs exactly once, on the engine thread, after the screen has been unlocked. Nothing is retried.
void send(Request request, std::function<void(const Response&)> onAnswer);

/// The digest of the text followed by the host setting "requestSigningString".
std::string sign(std::string_view text);

inline bool isMissing(const Response& response) { return response.status == 0; }
inline bool isOk(const Response& response) { return response.succeeded && response.status == 200; }

/// The body when it is a JSON object, whatever the HTTP status; otherwise missing.
Json objectIn(const Response& response);

/// The answer form of the function service: {"status": 0, "data": ...}.
struct Envelope {
    explicit Envelope(const Response& response);

    bool succeeded() const { return status == 0; }
    bool refused() const { return status && !succeeded(); }

    std::optional<int> status;
    Json data;
};

}  // namespace web
