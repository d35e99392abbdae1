#include <fmt/core.h>

#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Events.h"
#include "foundation/Answers.h"
#include "foundation/CommonTexts.h"
#include "foundation/CommonUtils.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "net/NetServices.h"
#include "net/web/MailEvents.h"
#include "net/web/MailManager.h"
#include "net/web/WebClient.h"
#include "net/web/WebRequest.h"
#include "state/GameController.h"
#include "state/OwedGoodsRecord.h"
#include "state/StoredManager.h"

namespace {

std::string stampText(const std::string& date) {
    if (date.empty()) return {};
    return std::to_string(static_cast<std::int32_t>(GameController::standardToStamp(date)));
}

/// A count below 1 is no count: such an entry is refused, so that nothing shows or grants a negative reward.
std::vector<MailRewardData> readRewards(const Json& rewards, int mailId) {
    std::vector<MailRewardData> read;
    for (const Json& reward : rewards.elements()) {
        if (!reward.isObject()) continue;
        const MailRewardData entry{reward["id"].asInt().value_or(0), reward["num"].asCount().value_or(0)};
        if (entry.num < 1) {
            engine::logError("Mail {} gives {} a count of {}, which is not a count: that reward is refused", mailId,
                             entry.id, reward["num"].dump());
            continue;
        }
        read.push_back(entry);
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
    mail->rewards = readRewards(entry["reward"], mail->id);
    return mail;
}

void onMailList(const web::Response& response) {
    if (web::isMissing(response)) return engine::logInfo("  ");
    const web::Envelope answer(response);
    if (!answer.succeeded()) return;
    // The list is replaced only by one that the service gave as a list: a server's error, or data that is no list, is a
    // failed request, which leaves the mails and the screen as they were.
    if (!web::isOk(response) || (answer.data && !answer.data.isArray())) {
        return engine::logError("The mail list's answer (HTTP {}) holds no list: the mails stay as they were",
                                response.status);
    }

    std::vector<std::unique_ptr<MailData>> mails;
    std::set<int> ids;
    for (const Json& entry : answer.data.elements()) {
        if (!entry.isObject()) continue;
        std::unique_ptr<MailData> mail = readMail(entry);
        // An id names one mail, so that a receipt never brings the goods of another.
        if (!ids.insert(mail->id).second) {
            engine::logError("Mail {} is listed twice: only the first is kept", mail->id);
            continue;
        }
        mails.push_back(std::move(mail));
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

constexpr char kRequestIdMember[] = "requestId";

int webUserNumber() { return toInt(DataController::getWebUserID()); }

void sendReceipt(int mailId, const std::string& askedId, std::size_t batchSize) {
    web::send({.service = web::kFunctionService,
               .path = fmt::format("tolm/v1/client/message/{}/reward/pk/{}", mailId, webUserNumber()),
               .body = JsonObject().add("channel", 1).add(kRequestIdMember, askedId).dump(),
               .headers = {web::kJsonContentType}},
              [askedId, batchSize](const web::Response& response) {
                  MailManager::getInstance()->onReceiptAnswer(response, askedId, batchSize);
              });
}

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

// Every answer counts, however it failed, so that the batch always ends and hands over what the service confirmed.
// A refused receipt is owed no more; one whose answer was lost stays asked, to be asked again with the same id. What
// the batch's answers confirmed is owed in one commit as its last answer comes. A receipt asked again alone is owed as
// its answer comes.
void MailManager::onReceiptAnswer(const web::Response& response, const std::string& askedId, std::size_t batchSize) {
    if (web::isMissing(response)) engine::logInfo("  ");
    const web::Envelope answer(response);
    if (answer.succeeded()) {
        if (const auto id = confirmedId(answer.data)) receivedMailIds.push_back(*id);
        if (batchSize == 0) {
            notActedOn(netServices().creditOwed({askedId}), "told");
            netServices().offerOwed();
        } else {
            confirmedRequests.push_back(askedId);
        }
    } else if (answer.refused()) {
        // A request that stays written down is asked for again.
        sql::Transaction forgetting;
        if (!owed::drop(askedId)) forgetting.abandon();
        notActedOn(forgetting.commit(), "retried");
    }
    if (batchSize == 0) return;
    ++receiveAnswerCount;
    if (receiveAnswerCount != static_cast<int>(batchSize)) return;

    canRequestReward = true;
    notActedOn(netServices().creditOwed(std::exchange(confirmedRequests, {})), "told");
    receiveMailPrizeByMailID(receivedMailIds);
    engine::events::post(kMailReceiveEndEvent);
    GameController::getInstance()->httpRequestMailData();
}

void WebClient::requestMailRewards(std::vector<int> ids) {
    MailManager& manager = *MailManager::getInstance();
    if (DataController::getWebUserID().empty() || !manager.canRequestReward || ids.empty()) return;
    // Each receipt is written down before it is asked for, with the rewards of its own mail; none is asked for while
    // another program holds the save, or when the save did not keep them.
    sql::Transaction receipts;
    if (!saveCycle::openedOrTold(receipts)) return;
    std::vector<std::pair<int, std::string>> asked;
    for (const int id : ids) {
        const MailData* mail = manager.getMailDataByMailID(id);
        const std::string askedId =
            owed::ask(owed::Source::Mail, std::to_string(id),
                      MailManager::rewardTextOf(mail ? mail->rewards : std::vector<MailRewardData>()));
        if (askedId.empty()) {
            receipts.abandon();
            break;
        }
        asked.emplace_back(id, askedId);
    }
    if (const sql::Commit kept = saveCycle::committed(receipts); !kept) {
        tellRefused(kept);
        return;
    }
    if (asked.empty()) return;
    manager.canRequestReward = false;
    manager.receiveAnswerCount = 0;
    manager.receivedMailIds.clear();
    manager.confirmedRequests.clear();
    for (const auto& [id, askedId] : asked) sendReceipt(id, askedId, asked.size());
}

void MailManager::askAgain() {
    if (DataController::getWebUserID().empty()) return;
    for (const owed::Entry& entry : owed::asked(owed::Source::Mail)) sendReceipt(toInt(entry.detail), entry.id, 0);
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
