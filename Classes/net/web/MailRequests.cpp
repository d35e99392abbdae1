#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/input/Events.h"
#include "foundation/CommonUtils.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "net/web/MailEvents.h"
#include "net/web/MailManager.h"
#include "net/web/WebClient.h"
#include "net/web/WebRequest.h"
#include "state/GameController.h"

namespace {

std::string stampText(const std::string& date) {
    if (date.empty()) return {};
    return std::to_string(static_cast<std::int32_t>(GameController::standardToStamp(date)));
}

std::vector<MailRewardData> readRewards(const Json& rewards) {
    std::vector<MailRewardData> read;
    for (const Json& reward : rewards.elements()) {
        if (reward.isObject()) read.push_back({reward["id"].asInt().value_or(0), reward["num"].asInt().value_or(0)});
    }
    return read;
}

std::unique_ptr<MailData> readMail(const Json& entry) {
    auto mail = std::make_unique<MailData>();
    if (const auto id = entry["id"].asInt()) mail->id = *id;
    if (const auto trigger = entry["triggerType"].asInt()) mail->triggerType = *trigger;
    if (const auto show = entry["showType"].asInt()) mail->showType = *show;
    if (const auto start = entry["startTime"].asString()) mail->startTime = stampText(*start);
    if (const auto end = entry["endTime"].asString()) mail->endTime = stampText(*end);
    if (const auto read = entry["hasRead"].asInt()) mail->hasRead = *read != 0;
    if (const auto received = entry["hasReceivedReward"].asInt()) mail->hasReceivedReward = *received != 0;
    if (const auto title = entry["title"].asString()) mail->titleFonts = readStyledLines<MailFontData>(*title);
    if (const auto content = entry["content"].asString()) mail->contentFonts = readStyledLines<MailFontData>(*content);
    mail->rewards = readRewards(entry["reward"]);
    return mail;
}

void onMailList(const web::Response& response) {
    if (web::isMissing(response)) return engine::logInfo("  ");
    const web::Envelope answer(response);
    if (!answer.succeeded()) return;

    std::vector<std::unique_ptr<MailData>> mails;
    for (const Json& entry : answer.data.elements()) {
        if (entry.isObject()) mails.push_back(readMail(entry));
    }
    MailManager& manager = *MailManager::getInstance();
    manager.replaceMails(std::move(mails));
    manager.updateMailsHasRead();
    engine::events::post(kMailBoxRefreshEvent);
}

/// The mail id that the service confirms, written as text.
std::optional<int> confirmedId(const Json& data) {
    if (const auto text = data.asString()) return toInt(*text);
    return data.asInt();
}

/// Every answer counts, however it failed, so that the batch always ends and grants what the service confirmed.
void onReceiveAnswer(const web::Response& response, std::size_t batchSize) {
    if (web::isMissing(response)) engine::logInfo("  ");
    MailManager& manager = *MailManager::getInstance();
    const web::Envelope answer(response);
    if (answer.succeeded()) {
        if (const auto id = confirmedId(answer.data)) manager.receivedMailIds.push_back(*id);
    }
    ++manager.receiveAnswerCount;
    if (manager.receiveAnswerCount != static_cast<int>(batchSize)) return;

    manager.canRequestReward = true;
    manager.receiveMailPrizeByMailID(manager.receivedMailIds);
    engine::events::post(kMailReceiveEndEvent);
    GameController::getInstance()->httpRequestMailData();
}

int webUserNumber() { return toInt(DataController::getWebUserID()); }

}  // namespace

void WebClient::requestMail() {
    const std::string query = fmt::format("?lang={}&pk={}&channel=1&version={}",
                                          GameController::transLanguageForStr(GameController::getCurrentLanguage()),
                                          DataController::getWebUserID(), CommonUtils::getMyVersion());
    web::send({.service = web::kFunctionService,
               .path = "tolm/v1/client/message" + query,
               .headers = {web::kJsonContentType}},
              onMailList);
}

void WebClient::requestMailRewards(std::vector<int> ids) {
    MailManager& manager = *MailManager::getInstance();
    if (DataController::getWebUserID().empty() || !manager.canRequestReward || ids.empty()) return;

    manager.canRequestReward = false;
    manager.receiveAnswerCount = 0;
    manager.receivedMailIds.clear();
    manager.requestedRewards.clear();
    for (const int id : ids) {
        const MailData* mail = manager.getMailDataByMailID(id);
        manager.requestedRewards.emplace_back(id, mail ? mail->rewards : std::vector<MailRewardData>());
        web::send({.service = web::kFunctionService,
                   .path = fmt::format("tolm/v1/client/message/{}/reward/pk/{}", id, webUserNumber()),
                   .body = JsonObject().add("channel", 1).dump(),
                   .headers = {web::kJsonContentType}},
                  [batchSize = ids.size()](const web::Response& response) { onReceiveAnswer(response, batchSize); });
    }
}

void WebClient::deleteMail(std::vector<int> ids) {
    std::string body;
    if (!ids.empty()) {
        std::string list;
        for (const int id : ids) list += (list.empty() ? "" : ",") + std::to_string(id);
        body = JsonObject().addRaw("id", "[" + list + "]").dump();
    }
    web::send({.service = web::kFunctionService,
               .path = fmt::format("tolm/v1/client/messagedel/pk/{}", webUserNumber()),
               .body = body,
               .headers = {web::kJsonContentType}},
              [](const web::Response& response) {
                  if (web::isMissing(response)) return engine::logInfo("  ");
                  if (web::Envelope(response).succeeded()) GameController::getInstance()->httpRequestMailData();
              });
}
