/*
 * Sends signed form posts to the publisher: one asks for the phone number bound to the user, the
 * others report a prompt shown, its result and an agreement. Each method fills a Report with the
 * form fields and, separately, the text to sign; send hashes that text, appends it as the sign
 * field and posts the form. The answer reaches the report's callback, where it has one, only when
 * the request succeeded.
 */
#include <fmt/chrono.h>
#include <fmt/core.h>

#include <ctime>

#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "foundation/CommonUtils.h"
#include "foundation/DataController.h"
#include "foundation/DateUtils.h"
#include "foundation/MD5.h"
#include "net/web/WebClient.h"
#include "net/web/WebRequest.h"
#include "state/GameController.h"

namespace {

constexpr int kAgreementType = 5;
/// Shared with the publisher's phone-binding service.
constexpr char kPhoneBindingSigningSetting[] = "phoneBindingSigningString";

/// One form post to the publisher, signed over `signedText`. Only a successful answer reaches `onBody`.
struct Report {
    web::Service service;
    const char* path;
    // Joined as "name=value" pairs with "&" and sent as it stands: nothing here escapes a value.
    std::string fields;  ///< without the sign
    std::string signedText;
    // Logged with the HTTP status when an answer came but was not a success; a missing answer does
    // not use it.
    const char* failureLine;
    std::function<void(const Json& answer)> onBody = {};
};

void send(Report report) {
    // The hash covers signedText, not the form. The two hold shared values in different orders, so
    // a value changed in one must be changed in the other as well.
    const std::string sign = TOLM::MD5(report.signedText).toString();
    web::send({.service = report.service, .path = report.path, .body = report.fields + "&sign=" + sign},
              [failure = report.failureLine, onBody = std::move(report.onBody)](const web::Response& response) {
                  if (web::isMissing(response)) return engine::logInfo("  ");
                  if (!web::isOk(response)) return engine::logInfo("{}\n{}", failure, response.status);
                  // The body is not checked for holding an object before the callback gets it, so
                  // each callback tests the members it needs.
                  if (onBody) onBody(web::objectIn(response));
              });
}

/// Now, as the publisher's logs keep it: UTC.
std::string operatorTime() {
    const std::time_t now = DateUtils::loggedSeconds();
    std::tm fields{};
    // gmtime_r fills the caller's own struct, where gmtime would return a buffer shared by the
    // whole process.
    gmtime_r(&now, &fields);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &fields);
    engine::logInfo("{}", text);
    return text;
}

/// The signed text of a report goes to the log.
std::string logged(std::string signedText) {
    engine::logInfo("{}", signedText);
    return signedText;
}

}  // namespace

void WebClient::requestBoundPhone() {
    const std::string user = DataController::getWebUserID();
    send({.service = web::kPublisherAccountService,
          .path = "tolmPhoneBinding/getBindPhone.do",
          .fields = "uid=" + user,
          .signedText = user + engine::bridge::getSetting(kPhoneBindingSigningSetting),
          .failureLine = "sendIOSPhoneBindInfo response failed!",
          .onBody = [](const Json& answer) {
              std::string& number = GameController::getInstance()->bindPhoneNumber;
              // There are three outcomes: "fail" empties the stored number, an answer with a phone
              // number replaces it, and anything else leaves it as it was.
              if (answer["status"].asString() == "fail") {
                  number.clear();
              } else if (const auto phone = answer["data"]["phoneNumber"].asString()) {
                  number = *phone;
              }
          }});
}

void WebClient::reportPhoneBindShown(int type) {
    const std::string user = DataController::getWebUserID();
    // The time is taken once and used in both the form and the signed text. Two calls could fall
    // in different seconds, and the signature would then no longer match the form.
    const std::string time = operatorTime();
    // The signed values follow one another without separators, in the order time, type, user: type
    // 2 and user 77 make a text that ends in "277".
    send({.service = web::kPublisherLogService,
          .path = "tolmShowReport",
          .fields = fmt::format("uid={}&type={}&operatorTime={}", user, type, time),
          .signedText = logged(fmt::format("{}{}{}", time, type, user)),
          .failureLine = "popPhoneBind response failed!"});
}

void WebClient::reportPhoneBindResult(int type, int bind) {
    const std::string user = DataController::getWebUserID();
    const std::string time = operatorTime();
    // Here bind stands first in the signed text, before time, type and user, though it comes third
    // in the form.
    send({.service = web::kPublisherLogService,
          .path = "tolmBindReport",
          .fields = fmt::format("uid={}&type={}&bind={}&operatorTime={}", user, type, bind, time),
          .signedText = logged(fmt::format("{}{}{}{}", bind, time, type, user)),
          .failureLine = "statisticalPhoneBind response failed!"});
}

// The agreement is stored as given only once the publisher answers "success"; after any other
// outcome the stored flag keeps its value. Account and channel go into the form but not into the
// signed text.
void WebClient::reportAgreement() {
    const std::string user = DataController::getWebUserID();
    const std::string time = operatorTime();
    send({.service = web::kPublisherLogService,
          .path = "tolmAgreeReport",
          .fields = fmt::format("account=ORVANE_ANDROID_{}&channel=1&uid={}&type={}&operatorTime={}",
                                CommonUtils::getIdentifier(), user, kAgreementType, time),
          .signedText = fmt::format("{}{}{}", time, kAgreementType, user),
          .failureLine = "UserAgreementLayer response failed!",
          .onBody = [](const Json& answer) {
              if (answer["status"].asString() == "success") DataController::setAgreeAgreement(true);
          }});
}
