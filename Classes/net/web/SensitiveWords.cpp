/*
 * Downloads the list of sensitive words, keeps it in memory and in a file in the writable path,
 * and then runs the caller's callback. Only the two Chinese languages need the list; for any other
 * the callback runs at once and nothing is sent.
 */
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "foundation/FileUtil.h"
#include "foundation/SharedConstants.h"
#include "net/web/WebClient.h"
#include "net/web/WebRequest.h"
#include "state/GameController.h"

using namespace engine;

namespace {

bool storeWordList(const web::Response& response) {
    if (web::isMissing(response)) {
        logInfo("  ");
        return false;
    }
    if (!web::isOk(response)) {
        logInfo(" httpRequestDravestSensitive failed!\n{}", response.status);
        return false;
    }
    GameController::getInstance()->sensitiveWords = response.body;
    FileUtil::writeFile(files::getWritablePath() + kSensitiveWordsFile, response.body);
    return true;
}

}  // namespace

void WebClient::requestSensitiveWords(Then onDone) {
    // An empty callback becomes one that does nothing, so both paths below can call it without a
    // test.
    if (!onDone) onDone = [] {};
    const LanguageType language = GameController::getCurrentLanguage();
    if (language != LANGUAGE_CHINESE && language != LANGUAGE_CHINESE_TRADITIONAL) return onDone();

    web::send({.service = web::kPublisherDownloads,
               .path = "public/sensitive.txt",
               .connectSeconds = web::kPatientConnectSeconds,
               .screen = web::Screen::Locked},
              [onDone](const web::Response& response) {
                  // The callback runs only once the list is stored; a missing or failed answer
                  // ends with a log line.
                  if (storeWordList(response)) onDone();
              });
}
