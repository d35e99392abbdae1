/*
 * Fetches the time from the time service, stores it together with the local clock's reading at
 * that moment, and tells the caller whether it was stored. A failed or unreadable answer leaves
 * both values untouched.
 */
#include "net/web/ServerTime.h"

#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "foundation/DateUtils.h"
#include "foundation/Text.h"
#include "state/GameController.h"

namespace {

bool storeServerTime(const web::Response& response) {
    if (!response.succeeded) {
        engine::logInfo("{}", web::isMissing(response) ? "no response!" : "response failed!");
        return false;
    }
    // A text without digits reads as 0, which would throw every daily timer back to 1970.
    const long long seconds = toLong(web::objectIn(response)["time"]["nlong"].asString().value_or(""));
    if (seconds <= 0) return false;

    DataController::setNetWorkTime(seconds);
    GameController::getInstance()->startNetworkTime = DateUtils::wholeSeconds();
    return true;
}

}  // namespace

void web::requestServerTime(Screen screen, std::function<void(bool)> onAnswer) {
    // The callback is called on every answer, with true or false, and without a test for being
    // empty, so callers must pass a real one.
    send({.service = kTimeService, .path = "MyTimeJSON_new/", .body = "", .screen = screen},
         [onAnswer = std::move(onAnswer)](const Response& response) { onAnswer(storeServerTime(response)); });
}
