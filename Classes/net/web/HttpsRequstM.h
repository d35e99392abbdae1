#pragma once

#include <string>

namespace engine {
struct HttpResponse;
}

/// Asks an outside login page with an empty post and keeps the text of its last answer. Nothing in the game calls it.
class HttpsRequstM {
public:
    static HttpsRequstM* getInstance();  ///< The game never calls it.

    void connectHttpsServer();                                          ///< The game never calls it.
    void onHttpRequestCompleted(const engine::HttpResponse& response);  ///< The game never calls it.

private:
    std::string lastAnswer_;
};
