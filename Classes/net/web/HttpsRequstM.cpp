/*
 * Posts to the address in the "outsideLoginUrl" setting through one shared instance and stores the
 * body that comes back; a failed request leaves the earlier text in place.
 */
#include "net/web/HttpsRequstM.h"

#include "engine/io/Bridge.h"
#include "engine/io/HttpClient.h"
#include "foundation/SoleInstance.h"

HttpsRequstM* HttpsRequstM::getInstance() {
    return soleInstance<HttpsRequstM>([](void* at) { new (at) HttpsRequstM; });
}

void HttpsRequstM::connectHttpsServer() {
    engine::http::send(
        {.method = engine::HttpRequest::Method::Post, .url = engine::bridge::getSetting("outsideLoginUrl")},
        [this](const engine::HttpResponse& response) { onHttpRequestCompleted(response); });
}

void HttpsRequstM::onHttpRequestCompleted(const engine::HttpResponse& response) {
    if (response.succeeded) lastAnswer_ = response.body;
}
