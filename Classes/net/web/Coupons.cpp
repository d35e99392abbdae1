#include "engine/core/Log.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/Text.h"
#include "net/web/WebClient.h"
#include "net/web/WebRequest.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kStoreZOrder = 1000;

/// Nothing before a role login: everyone without an id would share the balance of player 0.
std::optional<web::Request> balanceRequest() {
    const int userId = toInt(DataController::getWebUserID());
    if (userId == 0) return std::nullopt;
    return web::Request{.service = web::kFunctionService,
                        .path = "tolm/v1/client/coupon/pk/" + std::to_string(userId),
                        .headers = {web::kJsonContentType},
                        .connectSeconds = web::kPatientConnectSeconds};
}

/// A balance that is no count is refused, and the last one known stays on the banners. An answer that tells no
/// balance, or none at all, leaves the game not knowing what the service holds until it next tells a count: nothing
/// is decided on the number that the banners show meanwhile. A refusal of a change is an answer, and changes nothing.
void adoptBalance(const web::Envelope& answer) {
    GameController& state = *GameController::getInstance();
    if (answer.refused()) return;
    const std::optional<int> balance = answer.succeeded() && answer.data ? answer.data.asCount() : std::nullopt;
    if (answer.succeeded() && answer.data && !balance)
        logError("The coupon service gives a balance of {}, which is not a count: it is refused", answer.data.dump());
    state.isCouponNumberKnown = balance.has_value();
    if (!balance) return;
    state.couponNumber = *balance;
    events::postValue(SET_COUPON_EVENT, state.couponNumber);
}

void offerStore() {
    notices().ask(localText(kTooFewCouponsText), [] { screens().openStore(kStoreCouponTab, kStoreZOrder); });
}

using CouponAnswer = WebServices::CouponAnswer;

void sendChange(int change, const std::string& payId, const std::function<void(CouponAnswer)>& onAnswer) {
    const auto report = [onAnswer](CouponAnswer answer) {
        if (onAnswer) onAnswer(answer);
    };
    std::optional<web::Request> request = balanceRequest();
    if (!request) return report(CouponAnswer::Refused);

    JsonObject body;
    body.add("change", change);
    if (!payId.empty()) body.add("payId", payId).add("token", web::sign(payId));
    request->body = body.dump();
    request->screen = web::Screen::Locked;

    web::send(*request, [report](const web::Response& response) {
        const web::Envelope answer(response);
        if (answer.refused()) offerStore();
        adoptBalance(answer);
        report(answer.succeeded() ? CouponAnswer::Changed
               : answer.refused() ? CouponAnswer::Refused
                                  : CouponAnswer::Unanswered);
    });
}

}  // namespace

void WebClient::requestCouponBalance() {
    if (const auto request = balanceRequest()) {
        web::send(*request, [](const web::Response& response) { adoptBalance(web::Envelope(response)); });
    }
}

void WebClient::changeCoupons(int change, const std::string& payId, Result onResult, Then onCancel) {
    const auto send = [=] {
        sendChange(change, payId, [onResult](CouponAnswer answer) {
            if (onResult) onResult(answer == CouponAnswer::Changed);
        });
    };
    if (change >= 0) return send();
    notices().ask(localText(kSpendCouponsQuestion, -static_cast<long long>(change)), send, std::move(onCancel));
}

void WebClient::changeCouponsOnce(int change, const std::string& payId, std::function<void(CouponAnswer)> onAnswer) {
    sendChange(change, payId, onAnswer);
}
