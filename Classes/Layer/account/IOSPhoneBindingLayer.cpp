#include <fmt/format.h>

#include "Layer/account/PhoneBindingLayer.h"
#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "foundation/DataController.h"
#include "foundation/MD5.h"
#include "foundation/MyUtil.h"
#include "net/web/WebRequest.h"
#include "state/GameController.h"

using namespace engine;

namespace {

/// Shared with the publisher's account service.
constexpr char kSigningSetting[] = "phoneBindingSigningString";
constexpr int kPhoneReport = 3;

std::string signature(const std::string& pieces) {
    return TOLM::MD5(pieces + bridge::getSetting(kSigningSetting)).toString();
}

/// The values are sent percent-encoded, so that none can add a field of its own; the signature covers them as typed.
std::string field(const char* name, const std::string& value) {
    return fmt::format("{}={}", name, MyUtil::UrlEncode(value));
}

/// The answer's status when it is a JSON object that has one, and its message.
struct Answer {
    std::optional<std::string> status;
    std::optional<std::string> message;
};

std::optional<Answer> readAnswer(const web::Response& response) {
    if (web::isMissing(response)) {
        logInfo("  ");
        return std::nullopt;
    }
    if (!web::isOk(response)) {
        logInfo("sendIOSPhoneBindInfo response failed!\n{}", response.status);
        return std::nullopt;
    }
    const Json answer = web::objectIn(response);
    if (!answer.isObject()) return std::nullopt;
    Answer read{answer["status"].asString(), answer["message"].asString()};
    if (!read.status) return std::nullopt;
    return read;
}

void post(const char* path, std::string body, std::function<void(const Answer&)> onAnswer) {
    web::send({.service = web::kPublisherAccountService, .path = path, .body = std::move(body)},
              [onAnswer = std::move(onAnswer)](const web::Response& response) {
                  if (const auto answer = readAnswer(response)) onAnswer(*answer);
              });
}

}  // namespace

IOSPhoneBindingLayer* IOSPhoneBindingLayer::create() { return makeWithInit<IOSPhoneBindingLayer>(); }

void IOSPhoneBindingLayer::sendSMSVerification(const std::string& number) {
    post("tolmPhoneBinding/getVerifyCode.do", field("phoneNumber", number) + "&sign=" + signature(number),
         [](const Answer& answer) {
             if (*answer.status != "success" && answer.message) tip(*answer.message);
         });
}

void IOSPhoneBindingLayer::sendPhoneBinding(const std::string& number, const std::string& code) {
    const std::string user = DataController::getWebUserID();
    const std::string body = field("uid", user) + "&" + field("phoneNumber", number) + "&" + field("code", code) +
                             "&sign=" + signature(user + "%" + number + "%" + code);
    // The form may have been closed by the time the answer comes; the reward is still due then.
    post("tolmPhoneBinding/bindPhone.do", body, [form = RefPtr<IOSPhoneBindingLayer>(this)](const Answer& answer) {
        const bool open = form->getParent() != nullptr;
        if (*answer.status == "success") {
            grantReward(form.get());
            if (open) form->endSend();
            GameController::getInstance()->sendIOSPhoneBindInfo();
            GameController::getInstance()->statisticalPhoneBind(kPhoneReport, 1);
            return;
        }
        if (answer.message) tip(*answer.message);
        if (open) form->endSend();
    });
}
