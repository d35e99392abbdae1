/*
 * Registers the listener, asks for the server's time without locking the screen, and reports back
 * whether it was stored.
 */
#include <algorithm>

#include "net/web/HttpRequestTimeServerListener.h"
#include "net/web/ServerTime.h"
#include "net/web/WebClient.h"
#include "state/GameController.h"

void WebClient::requestServerTime(HttpRequestTimeServerListener* listener) {
    if (listener) GameController::getInstance()->timeServerListeners.push_back(listener);
    web::requestServerTime(web::Screen::Free, [listener](bool stored) {
        const auto& listening = GameController::getInstance()->timeServerListeners;
        // The listener may have left the list while the request ran, so its pointer is looked up
        // before it is used.
        if (std::ranges::find(listening, listener) != listening.end()) listener->httpRequestTimeServerCallback(stored);
    });
}
