/*
 * Turns a Request into one HTTP exchange: the service's host setting gives the base address, the
 * view is locked around the exchange when asked, and the answer goes to the caller's handler. The
 * handler can then read the body through objectIn(), or through Envelope, which builds on it,
 * while sign() serves callers that have to sign their text first.
 */
#include "net/web/WebRequest.h"

#include "engine/io/Bridge.h"
#include "foundation/MD5.h"
#include "state/GameController.h"

using namespace engine;

namespace web {
namespace {

/// One slash between the two, however the address was written. Without an address the request cannot go anywhere.
std::string addressOf(Service service, const std::string& path) {
    // The path is appended as it stands and so must not begin with a slash: bases "a" and "a/"
    // with path "b" both give "a/b".
    const std::string base = bridge::getSetting(service.setting);
    if (base.empty()) return {};
    return base + (base.ends_with('/') ? "" : "/") + path;
}

}  // namespace

void send(Request request, std::function<void(const Response&)> onAnswer) {
    // Kept as a plain bool because the answer handler outlives the request and must unlock only if
    // this call locked.
    const bool locked = request.screen == Screen::Locked;
    if (locked) GameController::getInstance()->lockView(true, true);

    // Tests whether a value is present, not its size, so an explicit 0 is passed on too.
    if (request.connectSeconds) http::setConnectTimeout(*request.connectSeconds);
    http::send({.method = request.body ? HttpRequest::Method::Post : HttpRequest::Method::Get,
                .url = addressOf(request.service, request.path),
                .headers = std::move(request.headers),
                .body = request.body.value_or("")},
               [locked, onAnswer = std::move(onAnswer)](const Response& response) {
                   // Unlocking comes first, so a handler that sends another locked request takes
                   // its own lock after this one is gone.
                   if (locked) GameController::getInstance()->unLockView();
                   onAnswer(response);
               });
}

std::string sign(std::string_view text) {
    // The setting follows the text with no separator, so the caller alone decides the exact bytes
    // and order that are signed.
    return TOLM::MD5(std::string(text) + bridge::getSetting("requestSigningString")).toString();
}

Json objectIn(const Response& response) {
    // An array, a number or other JSON that is no object ends up as an empty Json, so callers need
    // to look up fields only.
    const Json root = Json::parse(response.body);
    return root.isObject() ? root : Json();
}

Envelope::Envelope(const Response& response) {
    const Json root = objectIn(response);
    // An empty status counts as neither succeeded() nor refused(); 0 succeeds, and 5, for example,
    // is refused.
    status = root["status"].asInt();
    data = root["data"];
}

}  // namespace web
